// The host's own drawing of a north-arrow style: the items of its template in a square box, with
// plain GDI, in one colour. The library draws templates its own way; this one is for the style
// picker's samples.
#pragma once

#include "host/bodies/CNArrowTmpl.h"
#include "platform/afx/Afx.h"

namespace refhost {

// Draws `tmpl` into the largest square centred in `box`, turned anticlockwise by `angle` degrees
// about the square's centre.
void DrawNArrowTemplate(CDC& dc, const CRect& box, const CNArrowTmpl& tmpl, COLORREF color, double angle = 0);

}  // namespace refhost
