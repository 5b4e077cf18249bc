#include "platform/gdi/PaintProbe.h"

#include <algorithm>
#include <span>

namespace plat {

namespace {

// Buffers of one thread's merges: probes are made per paint, so they keep none of their own.
struct MergeBuffers {
    Region::Builder builder;
    std::vector<int> rows;
    std::vector<Region::Span> spans;
};

MergeBuffers& Buffers() {
    thread_local MergeBuffers buffers;
    return buffers;
}

// Adds [x0, x1) to spans sorted by their left edges, joining it to the last where they overlap or
// touch.
inline void Join(std::vector<Region::Span>& spans, int x0, int x1) {
    if (!spans.empty() && x0 <= spans.back().x1)
        spans.back().x1 = std::max(spans.back().x1, x1);
    else
        spans.push_back({x0, x1});
}

bool Contains(const RECT& outer, const RECT& r) {
    return outer.left <= r.left && outer.top <= r.top && outer.right >= r.right && outer.bottom >= r.bottom;
}

}  // namespace

void PaintProbe::opaque(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    // Most paints begin by filling their whole area; after that nothing needs noting. Before the
    // next merge that fill is the first rectangle noted.
    if (!newRects_.empty() && (Contains(newRects_.front(), r) || Contains(newRects_.back(), r))) return;
    if (!newRects_.empty() && newRects_.back().left == r.left && newRects_.back().right == r.right &&
        newRects_.back().bottom == r.top) {
        newRects_.back().bottom = r.bottom;  // a run of rows, as lines and ellipses make
        return;
    }
    if (newRects_.empty() && drawn_.covers(r)) return;
    newRects_.push_back(r);
    if (newRects_.size() >= 64) merge();
}

void PaintProbe::blend(const RECT& r) {
    if (r.left >= r.right || r.top >= r.bottom) return;
    merge();
    // Blending over pixels the paint set itself changes nothing it noted (text on its own fill).
    if (drawn_.covers(r)) return;
    cacheable_ = false;
    drawn_ = drawn_.combine(Region::rect(r), RGN_OR);
}

// The union of drawn_ and the new rectangles, built band by band in one pass: uniting them one at
// a time made a whole region per rectangle (the edges of a frame are a dozen). Each band's spans
// come sorted and joined where they overlap or touch, and the builder joins equal neighbouring
// bands, so the region is the one the unions give.
void PaintProbe::merge() {
    if (newRects_.empty()) return;
    if (newRects_.size() == 1 && drawn_.empty()) {
        drawn_ = Region::rect(newRects_.front());
        newRects_.clear();
        return;
    }
    MergeBuffers& buffers = Buffers();
    std::vector<int>& rows = buffers.rows;
    std::vector<Region::Span>& spans = buffers.spans;
    rows.clear();
    for (RECT& r : newRects_) {
        // Coordinates as Region::rect keeps them.
        r = {std::clamp<LONG>(r.left, -Region::kLimit, Region::kLimit),
             std::clamp<LONG>(r.top, -Region::kLimit, Region::kLimit),
             std::clamp<LONG>(r.right, -Region::kLimit, Region::kLimit),
             std::clamp<LONG>(r.bottom, -Region::kLimit, Region::kLimit)};
        rows.push_back(r.top);
        rows.push_back(r.bottom);
    }
    // By their left edges, so that each band meets its spans in order.
    std::sort(newRects_.begin(), newRects_.end(),
              [](const RECT& a, const RECT& c) { return a.left < c.left; });
    const auto bands = drawn_.bands();
    for (const Region::Band& band : bands) {
        rows.push_back(band.y0);
        rows.push_back(band.y1);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    auto band = bands.begin();
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        const int y0 = rows[k], y1 = rows[k + 1];
        while (band != bands.end() && band->y1 <= y0)
            ++band;
        std::span<const Region::Span> old;
        if (band != bands.end() && band->y0 <= y0) old = drawn_.spans(*band);
        // The band's old spans and the rectangles across it, both by left edge, joined as they come.
        spans.clear();
        auto next = old.begin();
        for (const RECT& r : newRects_) {
            if (r.top > y0 || r.bottom < y1 || r.left >= r.right) continue;
            for (; next != old.end() && next->x0 <= r.left; ++next)
                Join(spans, next->x0, next->x1);
            Join(spans, r.left, r.right);
        }
        for (; next != old.end(); ++next)
            Join(spans, next->x0, next->x1);
        buffers.builder.sortedBand(y0, y1, spans);
    }
    drawn_ = buffers.builder.finish();
    newRects_.clear();
}

const Region& PaintProbe::drawn() {
    merge();
    return drawn_;
}

}  // namespace plat
