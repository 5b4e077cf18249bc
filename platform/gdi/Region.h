// A set of pixels kept as horizontal bands of spans, as a desktop region is: pixel (x, y) is the
// square [x, x+1) x [y, y+1), and a shape holds the pixels whose centres lie inside it. Regions back
// region objects, clipping, and the fills of rectangles, ellipses and polygons, so all of them
// agree on which pixels a shape covers.
//
// Storage is flat: one array of bands, each naming a run of one array of spans. A single rectangle
// (clips, fills) is kept inline and costs no allocation; other regions cost two.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace plat {

class Region {
public:
    struct Span {
        int x0, x1;  // [x0, x1)
        bool operator==(const Span&) const = default;
    };
    struct Band {
        int y0, y1;                  // [y0, y1)
        std::uint32_t first, count;  // its spans: sorted, disjoint and not touching
    };

    // Coordinates are kept inside +-kLimit so that bad input cannot make huge regions.
    static constexpr int kLimit = 1 << 16;

    Region() = default;

    static Region rect(int left, int top, int right, int bottom);
    static Region rect(const RECT& r) { return rect(r.left, r.top, r.right, r.bottom); }
    static Region ellipse(int left, int top, int right, int bottom);
    // fillMode: ALTERNATE (even-odd) or WINDING. Only rows inside `rows` are computed.
    static Region polygon(const POINT* points, int count, int fillMode, const RECT& rows = Everything());
    static RECT Everything() { return RECT{-kLimit, -kLimit, kLimit, kLimit}; }

    // mode: RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY.
    Region combine(const Region& other, int mode) const;
    Region intersect(const Region& other) const { return combine(other, RGN_AND); }
    Region intersect(const RECT& r) const;
    Region offset(int dx, int dy) const;
    // The pixels at least `w` pixels horizontally and `h` vertically inside the region.
    Region eroded(int w, int h) const;

    bool empty() const { return bands().empty(); }
    bool contains(int x, int y) const;
    // True when every pixel of `r` is in the region (an empty `r` always is).
    bool covers(const RECT& r) const;
    RECT bounds() const { return bounds_; }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int kind() const;
    std::span<const Band> bands() const;
    std::span<const Span> spans(const Band& band) const;
    bool operator==(const Region& other) const;

    // Calls f(left, top, right, bottom) for every rectangle of the region, band by band.
    template <class F>
    void forEachRect(F&& f) const {
        for (const Band& b : bands())
            for (const Span& s : spans(b))
                f(s.x0, b.y0, s.x1, b.y1);
    }

    // Builds a region band by band, top to bottom. Its buffers are kept between regions, so a
    // builder reused for many shapes stops allocating.
    class Builder {
    public:
        // Adds the band [y0, y1) (below every band added so far). Spans may be unsorted and overlap.
        void band(int y0, int y1, std::span<const Span> spans);
        // Adds the band with spans that are already sorted, disjoint and not touching.
        void sortedBand(int y0, int y1, std::span<const Span> spans);
        // The region built so far; the builder starts again empty.
        Region finish();

    private:
        std::vector<Band> bands_;
        std::vector<Span> spans_;
        std::vector<Span> scratch_;
    };

private:
    void setSingle(int left, int top, int right, int bottom);

    std::vector<Band> bands_;
    std::vector<Span> spans_;
    Band oneBand_{0, 0, 0, 0};
    Span oneSpan_{0, 0};
    bool single_ = false;
    RECT bounds_{};
};

// Walks the rows of a polygon as Region::polygon fills it, top to bottom, so a fill can go straight
// to the pixels without building a region. Its buffers are borrowed from the thread, so only one
// scanner runs at a time.
class PolygonScanner {
public:
    // fillMode: ALTERNATE or WINDING; only rows inside `rows` are walked.
    PolygonScanner(const POINT* points, int count, int fillMode, const RECT& rows = Region::Everything());
    // The next row with pixels: its y and its spans (sorted, disjoint, not touching), valid until the
    // next call. False after the last row.
    bool next(int* y, std::span<const Region::Span>* spans);

private:
    struct Edge;
    struct Crossing {
        int x, dir;
    };
    struct Scratch;
    Scratch& s_;
    int fillMode_;
    int y_ = 0, yEnd_ = 0;
    size_t nextEdge_ = 0;
};

// The rows of the ellipse filling [left, right) x [top, bottom) as Region::ellipse has them, with
// what does not change from row to row worked out once for the box.
class EllipseRows {
public:
    EllipseRows(int left, int top, int right, int bottom)
        : l_(std::min(left, right)),
          rt_(std::max(left, right)),
          t_(std::min(top, bottom)),
          b_(std::max(top, bottom)),
          cx_((l_ + rt_) / 2),
          cy_((t_ + b_) / 2),
          rx_((rt_ - l_) / 2),
          ry_((b_ - t_) / 2),
          none_(!(rx_ > 0 && ry_ > 0)) {}

    // The span of row `y`; false when the row has no pixels.
    bool row(int y, Region::Span* span) const {
        if (none_ || y < t_ || y >= b_) return false;
        double dy = (y + 0.5 - cy_) / ry_;
        if (dy * dy >= 1) return false;
        double half = rx_ * std::sqrt(1 - dy * dy);
        // Pixel centres strictly inside: x + 0.5 in (cx - half, cx + half).
        span->x0 = Clamped(std::floor(cx_ - half - 0.5) + 1);
        span->x1 = Clamped(std::ceil(cx_ + half - 0.5));
        return span->x0 < span->x1;
    }

private:
    static int Clamped(double v) {
        if (!(v > -Region::kLimit)) return -Region::kLimit;  // also catches NaN
        if (v > Region::kLimit) return Region::kLimit;
        return static_cast<int>(v);
    }

    double l_, rt_, t_, b_, cx_, cy_, rx_, ry_;
    bool none_;
};

}  // namespace plat
