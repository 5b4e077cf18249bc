// The text record of a title element's body (CStringGraphy).
#pragma once

#include <cstddef>

#include "host/HostApi.h"

#pragma pack(push, 1)

struct TEXT_GENERAL_INFO {
    float height;       // character height, millimetres
    float width;        // character width of a full-width character, millimetres
    float spacing;      // extra space after each character, millimetres
    float angle;        // degrees, anticlockwise, about the start point
    float lineGap;      // extra space between the lines of a multi-line text, millimetres
    short font;         // font number of Chinese characters
    short font2;        // font number of Latin characters
    BYTE align;         // lines within the block: 0 left, 1 centred, 2 right
    LONG color;         // colour number
    signed char style;  // style code: bit 0 bold, bit 1 italic, bit 2 underline
};

#pragma pack(pop)

static_assert(sizeof(TEXT_GENERAL_INFO) == 30);
static_assert(offsetof(TEXT_GENERAL_INFO, height) == 0);
static_assert(offsetof(TEXT_GENERAL_INFO, width) == 4);
static_assert(offsetof(TEXT_GENERAL_INFO, spacing) == 8);
static_assert(offsetof(TEXT_GENERAL_INFO, angle) == 12);
static_assert(offsetof(TEXT_GENERAL_INFO, font) == 20);
static_assert(offsetof(TEXT_GENERAL_INFO, font2) == 22);
static_assert(offsetof(TEXT_GENERAL_INFO, color) == 25);
static_assert(offsetof(TEXT_GENERAL_INFO, style) == 29);
