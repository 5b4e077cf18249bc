// The screen colour of a colour number, and the swatch an owner-drawn colour button shows.
#pragma once

#include "host/Host.h"
#include "platform/afx/Afx.h"

namespace plenaro {

// The screen colour of a colour number of the host's colour table; `none` (white unless said)
// when the number has no colour.
COLORREF ScreenColour(LONG colorNo, COLORREF none = RGB(255, 255, 255));

// Fills an owner-drawn colour button with `colour`, outlined with the context's current pen,
// `insetX` and `insetY` pixels inside the button's rectangle.
void DrawSwatch(const DRAWITEMSTRUCT& item, COLORREF colour, int insetX = 0, int insetY = 0);

}  // namespace plenaro
