// The raster back end's primitives on cairo, in surface pixels. Lines of one-pixel pens are
// stepped here pixel by pixel (the final pixel left out, dash patterns continued from segment to
// segment); fills go through regions, so shapes cover the pixels whose centres they contain.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/gdi/DcObject.h"
#include "platform/gdi/Surface.h"

namespace plat::gdi {

void SetSource(cairo_t* cr, COLORREF color);

inline RECT Intersection(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}
inline RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A fill of many pixel rectangles (surface pixels) with one brush, cut by the context's clip. Solid
// brushes go straight into the image: rectangles inside one tile (line runs, rows of small shapes)
// gathered and written together, larger ones as surface fills; hatches are aligned to the
// context's origin, their gaps take the background colour when the background mode is OPAQUE, and
// are painted when the fill ends. Rectangles of one fill never need an order among themselves,
// and the fill ends before anything else draws.
class SpanFill {
public:
    // `sign`: false for fills inside a call that signs itself (the runs of a line).
    SpanFill(DcObject& dc, const BrushData& brush, bool sign = true);
    ~SpanFill();
    SpanFill(const SpanFill&) = delete;
    SpanFill& operator=(const SpanFill&) = delete;
    void add(int left, int top, int right, int bottom) {
        if (!plain_) {
            addWatched(left, top, right, bottom);
            return;
        }
        // The usual case, kept short: a solid fill under a rectangular clip that no probe watches.
        left = std::max<int>(left, simpleClip_.left);
        top = std::max<int>(top, simpleClip_.top);
        right = std::min<int>(right, simpleClip_.right);
        bottom = std::min<int>(bottom, simpleClip_.bottom);
        if (left >= right || top >= bottom) return;
        if (!gathered(left, top, right, bottom)) {
            putLarge(RECT{left, top, right, bottom});
            return;
        }
        if (smallCount_ > 0) {
            // The row below the last one with the same span (the sides of a circle): one taller
            // rectangle.
            RECT& last = small_[smallCount_ - 1];
            if (last.bottom == top && last.left == left && last.right == right && bottom - top == 1) {
                last.bottom = bottom;
                return;
            }
        }
        small_[smallCount_++] = RECT{left, top, right, bottom};
        if (smallCount_ == kMaxSmall) flushSmall();
    }
    void add(const RECT& r) { add(r.left, r.top, r.right, r.bottom); }
    // Names what decides the rectangles that will be added (a hash of the shape, the clip aside),
    // so that the surface need not hash each of them.
    void describe(std::uint64_t op);

private:
    // Rectangles inside one tile (a run of a line, a row of a small shape) are gathered and written
    // at once. Other rectangles are surface fills, which wait in their tiles, where a later fill
    // can hide them and a repaint that brings back what is there drops them; but the one pixel
    // thick ones of fills that describe themselves (the rows of shapes, which are many) are
    // gathered too where no work waits in their tiles, so there is nothing to keep waiting.
    bool gathered(int x0, int y0, int x1, int y1) {
        // Inside one tile: the coordinates are inside the clip, so not negative.
        if (((x0 ^ (x1 - 1)) | (y0 ^ (y1 - 1))) < Surface::kTile) return true;
        if (op_ == 0 || (y1 - y0 != 1 && x1 - x0 != 1)) return false;
        const RECT r{x0, y0, x1, y1};
        if (!dc_.surface()->waits(r)) return true;
        kept_.mixRect(r);  // the gathered rectangles are the described ones less these
        return false;
    }
    void addWatched(int left, int top, int right, int bottom);
    void put(int x0, int y0, int x1, int y1);  // inside the clip
    void putLarge(const RECT& r);
    void flushSmall();

    DcObject& dc_;
    BrushData brush_;
    bool active_ = false;
    bool plain_ = false;             // solid, straight into the image, simple clip, no probe
    Hash64* sign_ = nullptr;         // a probe watches: rectangles are signed
    bool signOnly_ = false;          // and only signed
    PaintProbe* capture_ = nullptr;  // capturing: rectangles set are noted
    bool direct_ = false;            // solid: straight into the image
    std::uint32_t pixel_ = 0;
    bool simple_ = false;  // the clip is one rectangle, simpleClip_
    RECT simpleClip_{};
    std::vector<RECT> hatched_;  // hatched: painted through cairo when the fill ends
    // Solid: small rectangles not yet written, kept in the fill itself (fills are many and short);
    // in a union, so that making a fill does not clear them.
    static constexpr size_t kMaxSmall = 64;
    union {
        RECT small_[kMaxSmall];
    };
    size_t smallCount_ = 0;
    std::uint64_t op_ = 0;  // describe's hash with the clip's, 0 none
    Hash64 kept_;           // the described rectangles left to wait in their tiles
    std::uint32_t flushes_ = 0;
    RECT bounds_{};
};

// Fills `region` (surface pixels) with a brush.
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
