// Records of legend items: the item record a legend group stores, and the symbol-cell record
// behind a symbol or colour cell of a list control.
#pragma once

#include "host/records/StyleRecords.h"

#pragma pack(push, 1)

// Kinds of legend items and the symbol types of symbol cells.
enum : BYTE { LEGENDITEM_POINT = 1, LEGENDITEM_LINE = 2, LEGENDITEM_AREA = 3 };
// SYMBOL_NONE marks a cell with no symbol to draw.
enum : short {
    SYMBOL_NONE = -1,
    SYMBOL_COLOR = 0,
    SYMBOL_POINT = 256,
    SYMBOL_AREA = 512,
    SYMBOL_LINE = 1024
};

// One legend item (182 bytes). The style's first 52 (point), 43 (line) or 38 (area) bytes are
// meaningful by kind.
struct LEGENDITEM {
    BYTE kind;       // LEGENDITEM_POINT, _LINE or _AREA
    BYTE reserved;   // unused
    char name[128];  // GBK, NUL-terminated: at most 127 bytes of text
    SYMBOL_STYLE style;
};

// The record behind a symbol cell of a list (56 bytes).
struct display_Info {
    short type;        // SYMBOL_POINT, SYMBOL_AREA, SYMBOL_LINE; SYMBOL_COLOR for a colour cell
    BYTE reserved[2];  // the list control ignores them
    SYMBOL_STYLE style;
};

#pragma pack(pop)

static_assert(sizeof(LEGENDITEM) == 182);
static_assert(offsetof(LEGENDITEM, kind) == 0);
static_assert(offsetof(LEGENDITEM, name) == 2);
static_assert(offsetof(LEGENDITEM, style) == 130);

static_assert(sizeof(display_Info) == 56);
static_assert(offsetof(display_Info, type) == 0);
static_assert(offsetof(display_Info, style) == 4);
