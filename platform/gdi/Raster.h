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
    // Inlined where rows and runs are made: it is called for every one of them.
    [[gnu::always_inline]] void add(int left, int top, int right, int bottom) {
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
        if (!gather(left, top, right, bottom)) return;
        if (smallCount_ > 0) {
            // The row below the last one with the same span (the sides of a circle): one taller
            // rectangle.
            RECT& last = small_[smallCount_ - 1];
            if (last.bottom == top && last.left == left && last.right == right && bottom - top == 1) {
                last.bottom = bottom;
                return;
            }
        }
        keep(left, top, right, bottom);
    }
    void add(const RECT& r) { add(r.left, r.top, r.right, r.bottom); }
    // A rectangle inside the bounds of the clip and not empty (the runs of a line, found inside it).
    [[gnu::always_inline]] void addInClip(int left, int top, int right, int bottom) {
        if (!plain_) {
            addWatched(left, top, right, bottom);
            return;
        }
        if (gather(left, top, right, bottom)) keep(left, top, right, bottom);
    }
    // Names what decides the rectangles that will be added (a hash of the shape, the clip aside),
    // so that the surface need not hash each of them.
    void describe(std::uint64_t op);

private:
    // Rectangles inside one tile (a run of a line, a row of a small shape) are gathered and written
    // at once. Other rectangles are surface fills, which wait in their tiles, where a later fill
    // can hide them and a repaint that brings back what is there drops them; but the one pixel
    // thick ones of fills that describe themselves (the rows of shapes, which are many) are
    // gathered too where no work waits in their tiles, so there is nothing to keep waiting.
    // A gathered rectangle's tiles learn of it here, so the surface need not look for them; the
    // caller then keeps the rectangle. False when the rectangle went another way.
    [[gnu::always_inline]] bool gather(int x0, int y0, int x1, int y1) {
        // The coordinates are inside the clip, so not negative.
        const auto tx = static_cast<unsigned>(x0) / Surface::kTile,
                   ty = static_cast<unsigned>(y0) / Surface::kTile;
        const auto tx1 = static_cast<unsigned>(x1 - 1) / Surface::kTile;
        const int left = static_cast<int>(tx) * Surface::kTile, top = static_cast<int>(ty) * Surface::kTile;
        const int i = static_cast<int>(ty) * tilesAcross_ + static_cast<int>(tx);
        if (ty != static_cast<unsigned>(y1 - 1) / Surface::kTile) return gatherAcross(x0, y0, x1, y1);
        if (tx1 == tx) {
            touch(i, x0 - left, y0 - top, x1 - left, y1 - top);
            return true;
        }
        // A row across one tile edge (the middle rows of a small shape) is gathered as a row inside
        // one tile is, over both tiles, waiting work or not.
        if (tx1 != tx + 1 || y1 - y0 != 1 || op_ == 0) return gatherAcross(x0, y0, x1, y1);
        if (partCount_ + 2 > kMaxParts) flushSmall();
        touch(i, x0 - left, y0 - top, Surface::kTile, y1 - top);
        touch(i + 1, 0, y0 - top, x1 - left - Surface::kTile, y1 - top);
        return true;
    }
    bool gatherAcross(int x0, int y0, int x1, int y1);
    // Unites a box (not empty, in the tile's coordinates) into the part of tile i, made on first
    // use; the last part used is tried first. Room for a new part is made by writing what is kept.
    [[gnu::always_inline]] void touch(int i, int left, int top, int right, int bottom) {
        if (partCount_ == 0 || parts_[lastPart_].index != i) {
            // Rows across a tile edge go from one tile to its neighbour and back, whose parts were
            // made one after the other: those are tried before the walk.
            if (lastPart_ + 1 < partCount_ && parts_[lastPart_ + 1].index == i)
                ++lastPart_;
            else if (lastPart_ > 0 && parts_[lastPart_ - 1].index == i)
                --lastPart_;
            else
                lastPart_ = findPart(i);
            if (lastPart_ == partCount_) {
                if (partCount_ == kMaxParts) flushSmall();  // then lastPart_ is 0, as partCount_
                parts_[partCount_++] = {i, left, top, right, bottom};
                return;
            }
        }
        Part& p = parts_[lastPart_];
        p.left = std::min(p.left, left);
        p.top = std::min(p.top, top);
        p.right = std::max(p.right, right);
        p.bottom = std::max(p.bottom, bottom);
    }
    // The index of tile i's part, or partCount_ when it has none.
    size_t findPart(int i) const {
        size_t k = 0;
        while (k < partCount_ && parts_[k].index != i)
            ++k;
        return k;
    }
    void keep(int x0, int y0, int x1, int y1) {
        small_[smallCount_++] = RECT{x0, y0, x1, y1};
        if (smallCount_ == kMaxSmall) flushSmall();
    }
    void addWatched(int left, int top, int right, int bottom);
    void put(int x0, int y0, int x1, int y1);  // inside the clip
    void putLarge(const RECT& r);
    // Writes the small rectangles; `partsKnown`: with the parts found for them.
    void flushSmall(bool partsKnown = true);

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
    // The tiles the small rectangles touch, each once, with their bounds there.
    static constexpr size_t kMaxParts = 32;
    struct Part {
        int index, left, top, right, bottom;  // the bounds in the tile's coordinates
    };
    union {
        Part parts_[kMaxParts];
    };
    size_t partCount_ = 0, lastPart_ = 0;
    int tilesAcross_ = 0;
    std::uint64_t op_ = 0;  // describe's hash with the clip's, 0 none
    Hash64 kept_;           // the described rectangles left to wait in their tiles
    std::uint32_t flushes_ = 0;
    RECT bounds_{};
};

// Fills `region` (surface pixels) with a brush.
void FillRegion(DcObject& dc, const Region& region, const BrushData& brush);
void FillRegionColor(DcObject& dc, const Region& region, COLORREF color);

// Width in pixels a pen draws with (at least 1); styled pens wider than one pixel draw solid.
inline int PenWidth(const PenData& pen) {
    constexpr int kMaxPenWidth = 4096;
    return std::clamp(pen.width, 1, kMaxPenWidth);
}

// Draws the segment a->b (surface pixels) with a pen, leaving out b's pixel. `phase` counts the
// pixels of the pen's dash pattern already used, so a polyline continues the pattern.
void PenSegment(DcObject& dc, POINT a, POINT b, const PenData& pen, long long& phase);
// Draws a polyline through the points with a pen (closed: back to the first point).
void PenPolyline(DcObject& dc, const std::vector<POINT>& points, bool closed, const PenData& pen);
// Strokes the ellipse through the pixel centres of the box's edge pixels with a wide pen.
void PenEllipse(DcObject& dc, const RECT& box, const PenData& pen);

}  // namespace plat::gdi
