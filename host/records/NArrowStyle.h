// The style record of a north-arrow element: its colour and its angle.
#pragma once

#include <cstddef>

#include "host/HostApi.h"

struct NArrowStyle_Info {
    LONG color;   // colour number
    float angle;  // degrees, anticlockwise
};

static_assert(sizeof(NArrowStyle_Info) == 8);
static_assert(offsetof(NArrowStyle_Info, color) == 0 && offsetof(NArrowStyle_Info, angle) == 4);
