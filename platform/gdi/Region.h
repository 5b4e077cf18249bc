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
// scanner runs at a time. The walk is inline, so the caller's work on each row runs in it.
class PolygonScanner {
public:
    // fillMode: ALTERNATE or WINDING; only rows inside `rows` are walked.
    PolygonScanner(const POINT* points, int count, int fillMode, const RECT& rows = Region::Everything());

    // Calls row(y, spans) for every row with pixels, top to bottom; the spans are sorted, disjoint
    // and not touching, valid during the call.
    template <class F>
    void forEachRow(F&& row);

private:
    // Coordinates up to this size let an edge's crossings be stepped exactly in whole numbers.
    static constexpr LONG kExactLimit = 1 << 20;
    static int Held(std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -Region::kLimit, Region::kLimit));
    }
    static int Held(double v) {
        if (!(v > -Region::kLimit)) return -Region::kLimit;  // also catches NaN
        if (v > Region::kLimit) return Region::kLimit;
        return static_cast<int>(v);
    }

    // An edge from a to b crossing the pixel centres of rows [top, bottom). A row's crossing is
    // kept as the first pixel whose centre lies at or right of the edge: ceil(x - 0.5) at the row's
    // centre. Edges of coordinates that are not huge step it row by row as a quotient and
    // remainder, exactly; the doubles of the others give the same whole numbers for them.
    struct Edge {
        Edge(const POINT& from, const POINT& to)
            : a(from), b(to), top(std::min(a.y, b.y)), bottom(std::max(a.y, b.y)), dir(b.y > a.y ? 1 : -1) {}

        // Starts the stepping at row y, the first the edge is used in.
        void start(int y) {
            exact = Small(a) && Small(b);
            if (!exact) return;
            const POINT& t = a.y < b.y ? a : b;
            const POINT& u = a.y < b.y ? b : a;
            const std::int64_t dx = std::int64_t(u.x) - t.x, dy = std::int64_t(u.y) - t.y;
            d = 2 * dy;
            // (x - 0.5) at the row's centre is n / d.
            const std::int64_t n =
                (2 * std::int64_t(t.x) - 1) * dy + (2 * std::int64_t(y) + 1 - 2 * t.y) * dx;
            c = n >= 0 ? (n + d - 1) / d : -(-n / d);
            r = c * d - n;
            stepQ = dx >= 0 ? 2 * dx / d : -((-2 * dx + d - 1) / d);
            stepR = 2 * dx - stepQ * d;
        }
        // The crossing of row y, then steps to the next row.
        int crossing(int y) {
            if (!exact)
                return Held(
                    std::ceil(a.x + (y + 0.5 - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y) - 0.5));
            const int at = Held(c);
            c += stepQ;
            r -= stepR;
            if (r < 0) {
                r += d;
                ++c;
            }
            return at;
        }
        static bool Small(const POINT& p) {
            return p.x >= -kExactLimit && p.x <= kExactLimit && p.y >= -kExactLimit && p.y <= kExactLimit;
        }

        POINT a, b;  // as given
        int top, bottom, dir;
        bool exact = false;
        std::int64_t d = 0, c = 0, r = 0, stepQ = 0, stepR = 0;  // d: twice the height
    };
    struct Crossing {
        int x, dir;
    };
    struct Scratch {
        std::vector<Edge> edges;
        std::vector<Edge*> active;
        std::vector<Crossing> crossings;
        std::vector<Region::Span> spans;
    };
    static Scratch& Buffers();

    Scratch& s_;
    int fillMode_;
    int y_ = 0, yEnd_ = 0;
};

template <class F>
void PolygonScanner::forEachRow(F&& row) {
    Crossing* const crossings = s_.crossings.data();
    Region::Span* const out = s_.spans.data();
    const bool winding = fillMode_ == WINDING;
    size_t nextEdge = 0;
    for (int y = y_; y < yEnd_; ++y) {
        while (nextEdge < s_.edges.size() && s_.edges[nextEdge].top <= y) {
            Edge& e = s_.edges[nextEdge++];
            e.start(y);
            s_.active.push_back(&e);
        }
        // Ended edges go and the crossings are made in one pass. A row has few crossings, mostly in
        // the order of the row before: an insertion sort as they come is cheaper than a sort. Among
        // equal crossings the order does not matter: the spans between them are empty.
        size_t count = 0, kept = 0;
        for (Edge* e : s_.active) {
            if (e->bottom <= y) continue;
            s_.active[kept++] = e;
            const Crossing c{e->crossing(y), e->dir};
            size_t k = count++;
            for (; k > 0 && c.x < crossings[k - 1].x; --k)
                crossings[k] = crossings[k - 1];
            crossings[k] = c;
        }
        s_.active.resize(kept);
        size_t made = 0;
        if (count == 2) {
            // The usual row of a simple shape: one span, in either fill mode.
            if (crossings[0].x < crossings[1].x) {
                out[0] = {crossings[0].x, crossings[1].x};
                row(y, std::span<const Region::Span>(out, 1));
            }
            continue;
        }
        int turns = 0;
        for (size_t k = 0; k + 1 < count; ++k) {
            turns += winding ? crossings[k].dir : 1;
            // Pixel centres in [xa, xb): a centre on the left edge is in, on the right edge out.
            if (winding ? turns == 0 : (turns & 1) == 0) continue;
            const Region::Span span{crossings[k].x, crossings[k + 1].x};
            // The crossings are sorted, so the spans come sorted: joined to the last where they
            // touch it, empty ones left out.
            if (span.x0 >= span.x1) continue;
            if (made > 0 && span.x0 <= out[made - 1].x1)
                out[made - 1].x1 = std::max(out[made - 1].x1, span.x1);
            else
                out[made++] = span;
        }
        if (made > 0) row(y, std::span<const Region::Span>(out, made));
    }
}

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
