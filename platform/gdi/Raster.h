// The raster back end's primitives on cairo, in surface pixels. Lines of one-pixel pens are
// stepped here pixel by pixel (the final pixel left out, dash patterns continued from segment to
// segment); fills go through regions, so shapes cover the pixels whose centres they contain.
#pragma once

#include <vector>

#include "platform/gdi/DcObject.h"

namespace plat::gdi {

void SetSource(cairo_t* cr, COLORREF color);
// Fills `region` (surface pixels) with a brush; hatches are aligned to the context's origin and
// their gaps take the background colour when the background mode is OPAQUE.
void FillRegion(DcObject& dc, const Region& region, const BrushData& brush);
void FillRegionColor(DcObject& dc, const Region& region, COLORREF color);

// Width in pixels a pen draws with (at least 1); styled pens wider than one pixel draw solid.
int PenWidth(const PenData& pen);

// Draws the segment a->b (surface pixels) with a pen, leaving out b's pixel. `phase` counts the
// pixels of the pen's dash pattern already used, so a polyline continues the pattern.
void PenSegment(DcObject& dc, POINT a, POINT b, const PenData& pen, long long& phase);
// Draws a polyline through the points with a pen (closed: back to the first point).
void PenPolyline(DcObject& dc, const std::vector<POINT>& points, bool closed, const PenData& pen);
// Strokes the ellipse through the pixel centres of the box's edge pixels with a wide pen.
void PenEllipse(DcObject& dc, const RECT& box, const PenData& pen);

}  // namespace plat::gdi
