// Draws a north-arrow template into a rectangle of a window with plain GDI calls: its items, given
// in a unit square centred on the origin (y up), are fitted into a drawing box inside the
// rectangle, turned by `angle` (radians, anticlockwise on screen) and painted in `colour`.
// `backColour` fills the inside of unfilled circles. The caller clears the background first.
#pragma once

#include "host/Host.h"
#include "platform/afx/Afx.h"

// The drawing box of `rect` for a height-to-width `ratio`; false for a negative ratio (no box).
bool NorthArrowDrawingBox(const RECT& rect, double ratio, RECT* box);

// False (nothing drawn) when the surface or the template is missing.
bool DrawNorthArrowTemplate(CDC* surface, const CNArrowTmpl* tmpl, const RECT& previewRect, double ratio,
                            double angle, COLORREF colour, COLORREF backColour);
