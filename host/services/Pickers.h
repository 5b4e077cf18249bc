// The symbol library's pickers. Each returns 1 when the user confirmed and has then written the
// chosen number; any other result changes nothing.
#pragma once

#include "host/HostApi.h"

// Symbol types of PickSymbol.
inline constexpr LONG PICK_FILL_PATTERN = 512;
inline constexpr LONG PICK_LINE_STYLE = 1024;

HOST_API LONG PickColor(LONG* colorNo, LONG reserved);
HOST_API LONG PickSymbol(LONG symbolType, LONG* number, LONG reserved1, LONG reserved2);
// The chosen font number is in the low 16 bits of *fontNo.
HOST_API LONG PickFont(LONG* fontNo, LONG reserved1, LONG reserved2);
