// The reference host's colour library: 256 numbered colours. 1 to 16 are the standard colours
// (1 black, 2 white, 3 red, 4 green, 5 blue, 6 yellow, 7 magenta, 8 cyan, 9 to 14 their dark
// forms, 15 grey, 16 light grey), 17 to 232 a 6 x 6 x 6 colour cube (17 + 36 r + 6 g + b, each
// step 51), 233 to 256 greys from dark to light.
#pragma once

#include <optional>

#include "host/services/ColorLib.h"

namespace refhost {

inline constexpr LONG kColorCount = 256;

// The screen colour of a colour number, none for numbers outside 1 to kColorCount.
std::optional<COLORREF> ScreenColor(LONG colorNo);
// A host whose colour library is missing, for callers that must cope with none.
void SetColorLibraryAvailable(bool available);

}  // namespace refhost
