// The host's style records: line style, area fill, point symbol and text style. They are packed,
// copied whole between the host, its style dialogs, its display device and the pages, and stored
// in layout documents field by field. Offsets are fixed: pages prepare records by byte position.
#pragma once

#include <cstddef>

#include "host/HostApi.h"

#pragma pack(push, 1)

// A line style (43 bytes). Lengths are millimetres on the page; colours are colour numbers of the
// host's colour library.
struct LINSTYLE_INFOstruct {
    short lineClass;     // 0 plain line, 1 parallel line (drawn with the auxiliary line)
    LONG lineStyle;      // number of the line style (dash pattern) in the symbol library
    BYTE capStyle;       // 0 round, 1 flat, 2 square ends
    float width;         // line width
    float auxWidth;      // width of the auxiliary line of a parallel line
    LONG auxColor;       // colour of the auxiliary line
    LONG color;          // line colour
    float auxOffset;     // distance of the auxiliary line from the main line
    float patternPhase;  // offset into the dash pattern at the start of the line
    short joinStyle;     // 0 round, 1 mitre, 2 bevel joins
    short transparency;  // percent, 0 opaque
    float xCoef;         // length coefficient of the dash pattern ("X系数"; 10 is the pattern's own size)
    float yCoef;         // width coefficient of the pattern's decoration ("Y系数")
};

// An area fill (38 bytes).
struct PATTERN_INFOstruct {
    short fillMode;      // 0 solid fill, 1 no fill (pattern only)
    LONG pattern;        // number of the fill pattern (hatch) in the symbol library; 0 none
    LONG fillColor;      // colour of the area; 0 leaves the area unfilled
    BYTE overprint;      // 1 prints over what lies below
    LONG gradientColor;  // second colour of a gradient fill; 0 none
    short transparency;  // percent, 0 opaque
    float patHeight;     // pattern cell height
    float patWidth;      // pattern cell width
    float patAngle;      // pattern angle in degrees
    LONG patColor;       // colour of the pattern
    float penWidth;      // pen width of the pattern lines
    BYTE outline;        // 1 draws the area's outline in the pattern colour
};

// A point symbol (52 bytes).
struct POINTSTYLE_INFOstruct {
    short pointClass;  // 0 symbol, 1 picture symbol
    LONG symbol;       // number of the symbol in the symbol library
    float height;      // symbol height
    float width;       // symbol width
    float angle;       // degrees, anticlockwise
    float penWidth;    // pen width of the symbol's strokes
    LONG fillColor;    // colour of the symbol's filled parts
    LONG auxColor;     // second colour of two-coloured symbols
    LONG color;        // symbol colour
    float auxWidth;    // pen width of the second colour
    BYTE filled;       // 1 fills closed parts
    BYTE align;        // anchor of the symbol: 0 centre, 1 bottom centre
    float offsetX;     // offset of the symbol from its anchor
    float offsetY;
    LONG transparency;  // percent, 0 opaque
};

// A text style (26 bytes), as the text-style dialog edits it.
struct TEXT_INFO {
    short font;     // font number of Chinese characters in the font library
    short font2;    // font number of Latin characters
    short style;    // style code: bit 0 bold, bit 1 italic, bit 2 underline
    float height;   // character height
    float width;    // character width
    float spacing;  // character spacing
    float angle;    // degrees, anticlockwise
    LONG color;     // colour number
};

// The style record of a symbol of any kind, with the room of the largest.
union SYMBOL_STYLE {
    POINTSTYLE_INFOstruct point;
    LINSTYLE_INFOstruct line;
    PATTERN_INFOstruct area;
    LONG color;  // the colour cell of a list: a colour number only
    BYTE raw[52];
};

#pragma pack(pop)

static_assert(sizeof(LINSTYLE_INFOstruct) == 43);
static_assert(offsetof(LINSTYLE_INFOstruct, lineStyle) == 2);
static_assert(offsetof(LINSTYLE_INFOstruct, width) == 7);
static_assert(offsetof(LINSTYLE_INFOstruct, color) == 19);
static_assert(offsetof(LINSTYLE_INFOstruct, xCoef) == 35);
static_assert(offsetof(LINSTYLE_INFOstruct, yCoef) == 39);

static_assert(sizeof(PATTERN_INFOstruct) == 38);
static_assert(offsetof(PATTERN_INFOstruct, pattern) == 2);
static_assert(offsetof(PATTERN_INFOstruct, fillColor) == 6);
static_assert(offsetof(PATTERN_INFOstruct, patHeight) == 17);
static_assert(offsetof(PATTERN_INFOstruct, patWidth) == 21);
static_assert(offsetof(PATTERN_INFOstruct, patAngle) == 25);
static_assert(offsetof(PATTERN_INFOstruct, patColor) == 29);
static_assert(offsetof(PATTERN_INFOstruct, penWidth) == 33);

static_assert(sizeof(POINTSTYLE_INFOstruct) == 52);
static_assert(offsetof(POINTSTYLE_INFOstruct, symbol) == 2);
static_assert(offsetof(POINTSTYLE_INFOstruct, height) == 6);
static_assert(offsetof(POINTSTYLE_INFOstruct, width) == 10);
static_assert(offsetof(POINTSTYLE_INFOstruct, penWidth) == 18);
static_assert(offsetof(POINTSTYLE_INFOstruct, color) == 30);

static_assert(sizeof(TEXT_INFO) == 26);
static_assert(offsetof(TEXT_INFO, font) == 0);
static_assert(offsetof(TEXT_INFO, font2) == 2);
static_assert(offsetof(TEXT_INFO, style) == 4);
static_assert(offsetof(TEXT_INFO, height) == 6);
static_assert(offsetof(TEXT_INFO, width) == 10);
static_assert(offsetof(TEXT_INFO, spacing) == 14);
static_assert(offsetof(TEXT_INFO, angle) == 18);
static_assert(offsetof(TEXT_INFO, color) == 22);

static_assert(sizeof(SYMBOL_STYLE) == 52);
