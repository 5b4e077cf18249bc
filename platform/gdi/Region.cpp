/*
 * Keeps a set of pixels as bands of rows from top to bottom, each with its spans from left to
 * right; both are half-open, so a limit on the right or bottom is outside. A lone rectangle is
 * held inline instead of in the vectors, and most operations have a short path for it. The rest
 * append bands in order to a builder shared per thread, which joins equal neighbours, and finish()
 * turns them into a region and empties the builder for the next operation. Comparison, containment
 * and covering rely on that joined form.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace plat {

namespace {

// Takes 64 bits so that a coordinate plus an offset can be summed without overflow before it is
// cut to the limits.
int Clamp(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -Region::kLimit, Region::kLimit));
}

int ClampReal(double v) {
    if (!(v > -Region::kLimit)) return -Region::kLimit;  // also catches NaN
    if (v > Region::kLimit) return Region::kLimit;
    return static_cast<int>(v);
}

// Sorts spans and joins the ones that touch or overlap, in place; empty spans go.
void Normalize(std::vector<Region::Span>& spans) {
    auto byStart = [](auto& a, auto& b) { return a.x0 < b.x0; };
    // Spans mostly made in order skip the sort; the check costs one pass.
    if (!std::is_sorted(spans.begin(), spans.end(), byStart)) std::sort(spans.begin(), spans.end(), byStart);
    size_t out = 0;
    for (const auto& s : spans) {
        if (s.x0 >= s.x1) continue;
        // `<=` also joins spans that only touch: {0,4} and {4,9} become {0,9}. `out` never passes
        // the span being read, so no unread span is overwritten.
        if (out > 0 && s.x0 <= spans[out - 1].x1)
            spans[out - 1].x1 = std::max(spans[out - 1].x1, s.x1);
        else
            spans[out++] = s;
    }
    spans.resize(out);
}

// Whether a point is in the result, given whether it is in each operand. An unknown mode keeps the
// first operand.
bool Apply(int mode, bool a, bool b) {
    switch (mode) {
        case RGN_AND:
            return a && b;
        case RGN_OR:
            return a || b;
        case RGN_XOR:
            return a != b;
        case RGN_DIFF:
            return a && !b;
        default:
            return a;
    }
}

// The boundaries of a sorted span list, walked left to right: x0, x1, x0, x1, ...
class Edges {
public:
    explicit Edges(std::span<const Region::Span> spans) : spans_(spans) {}
    int next() const {
        // INT_MAX marks the end, so the smaller of two cursors is the other list's boundary until
        // both have run out.
        if (i_ >= 2 * spans_.size()) return INT_MAX;
        const Region::Span& s = spans_[i_ / 2];
        return i_ % 2 == 0 ? s.x0 : s.x1;
    }
    // Passes every boundary at x; true while inside a span.
    bool passAt(int x) {
        // A loop, because spans that touch have two boundaries at one x; both are passed and the
        // state stays inside.
        while (next() == x) {
            inside_ = !inside_;
            ++i_;
        }
        return inside_;
    }

private:
    std::span<const Region::Span> spans_;
    size_t i_ = 0;
    bool inside_ = false;
};

// Appends the spans of (a mode b) to `out`, sorted, disjoint and not touching.
void CombineSpans(std::span<const Region::Span> a, std::span<const Region::Span> b, int mode,
                  std::vector<Region::Span>& out) {
    Edges ea(a), eb(b);
    bool was = false;
    int start = 0;
    for (;;) {
        int x = std::min(ea.next(), eb.next());
        if (x == INT_MAX) break;
        // Both cursors pass x before Apply runs, even where one operand alone decides the result.
        // For {0,10} RGN_DIFF {4,6}, the result turns on at 0, off at 4, on at 6 and off at 10,
        // giving {0,4} and {6,10}.
        bool now = Apply(mode, ea.passAt(x), eb.passAt(x));
        if (now && !was) start = x;
        if (!now && was) out.push_back({start, x});
        was = now;
    }
}

// The band of `bands` that holds row y, moving the cursor `i` forward; null when none does.
const Region::Band* BandAt(std::span<const Region::Band> bands, size_t& i, int y) {
    // The cursor never goes back, so calls have to come with y not decreasing; a whole walk then
    // passes each band once.
    while (i < bands.size() && bands[i].y1 <= y)
        ++i;
    return (i < bands.size() && bands[i].y0 <= y) ? &bands[i] : nullptr;
}

// Buffers shared by the region operations of one thread: after the first few regions, combining,
// moving and building regions allocates only the result.
struct Scratch {
    // One builder serves all operations of the thread, so an operation has to reach finish()
    // before another one starts adding bands.
    Region::Builder builder;
    std::vector<int> ys;
    std::vector<Region::Span> spans;
};

Scratch& Buffers() {
    thread_local Scratch scratch;
    return scratch;
}

}  // namespace

// ---- building --------------------------------------------------------------------------------

void Region::Builder::sortedBand(int y0, int y1, std::span<const Span> spans) {
    // Expects spans already sorted and apart, and bands arriving from top to bottom; neither is
    // checked. Rows without spans are left out, so a gap is simply a missing band.
    if (spans.empty() || y0 >= y1) return;
    if (!bands_.empty()) {
        Band& last = bands_.back();
        std::span<const Span> lastSpans(spans_.data() + last.first, last.count);
        // Rows 3..4 and 4..5 that both hold {2,7} become one band 3..5. Shapes built row by row
        // depend on this to stay small, and operator== to compare like with like.
        if (last.y1 == y0 && std::equal(lastSpans.begin(), lastSpans.end(), spans.begin(), spans.end())) {
            last.y1 = y1;
            return;
        }
    }
    bands_.push_back(
        {y0, y1, static_cast<std::uint32_t>(spans_.size()), static_cast<std::uint32_t>(spans.size())});
    spans_.insert(spans_.end(), spans.begin(), spans.end());
}

void Region::Builder::band(int y0, int y1, std::span<const Span> spans) {
    // Normalizing works in place, so it is done on a copy and the caller's spans stay as they are.
    scratch_.assign(spans.begin(), spans.end());
    Normalize(scratch_);
    sortedBand(y0, y1, scratch_);
}

Region Region::Builder::finish() {
    Region r;
    // One band with one span is a rectangle and takes the inline form, however many rows it was
    // built from.
    if (bands_.size() == 1 && spans_.size() == 1) {
        r.setSingle(spans_[0].x0, bands_[0].y0, spans_[0].x1, bands_[0].y1);
    } else if (!bands_.empty()) {
        // Copied, not moved, so the builder keeps its memory for the next region.
        r.bands_.assign(bands_.begin(), bands_.end());
        r.spans_.assign(spans_.begin(), spans_.end());
        // Left and right start crossed over, so the first band sets both. Spans are sorted, so a
        // band's first and last span give its extent.
        RECT b{kLimit, bands_.front().y0, -kLimit, bands_.back().y1};
        for (const Band& band : bands_) {
            b.left = std::min<LONG>(b.left, spans_[band.first].x0);
            b.right = std::max<LONG>(b.right, spans_[band.first + band.count - 1].x1);
        }
        r.bounds_ = b;
    }
    bands_.clear();
    spans_.clear();
    return r;
}

// ---- the region --------------------------------------------------------------------------------

void Region::setSingle(int left, int top, int right, int bottom) {
    // The limits must already be in order and not empty; the callers see to that.
    bands_.clear();
    spans_.clear();
    single_ = true;
    oneBand_ = {top, bottom, 0, 1};
    oneSpan_ = {left, right};
    bounds_ = {left, top, right, bottom};
}

std::span<const Region::Band> Region::bands() const {
    // The view points into this region and is good only while the region lives unchanged.
    if (single_) return {&oneBand_, 1};
    return bands_;
}

std::span<const Region::Span> Region::spans(const Band& band) const {
    if (single_) return {&oneSpan_, 1};
    return {spans_.data() + band.first, band.count};
}

Region Region::rect(int left, int top, int right, int bottom) {
    Region r;
    int l = Clamp(left), t = Clamp(top), rr = Clamp(right), b = Clamp(bottom);
    // Tested after clamping, so a rectangle wholly beyond a limit collapses to nothing. Crossed
    // sides also give an empty region; they are not swapped.
    if (l < rr && t < b) r.setSingle(l, t, rr, b);
    return r;
}

Region Region::ellipse(int left, int top, int right, int bottom) {
    if (left == right || top == bottom) return Region();
    Builder& builder = Buffers().builder;
    const EllipseRows rows(left, top, right, bottom);
    int yEnd = ClampReal(std::max(top, bottom));
    for (int y = ClampReal(std::min(top, bottom)); y < yEnd; ++y) {
        Span s{};
        // Each row goes in alone and the builder joins equal ones; a row the ellipse misses adds
        // nothing.
        if (rows.row(y, &s)) builder.sortedBand(y, y + 1, {&s, 1});
    }
    return builder.finish();
}

// ---- polygons --------------------------------------------------------------------------------

PolygonScanner::Scratch& PolygonScanner::Buffers() {
    // The scanner keeps a reference to these buffers, so a thread can run one scanner at a time:
    // building a second clears the edges of the first.
    thread_local Scratch scratch;
    return scratch;
}

PolygonScanner::PolygonScanner(const POINT* points, int count, int fillMode, const RECT& rows)
    : s_(Buffers()), fillMode_(fillMode) {
    s_.edges.clear();
    s_.active.clear();
    if (!points || count < 3) return;
    LONG minY = points[0].y, maxY = points[0].y;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        // The last point is joined to the first, so the outline is closed whether or not the
        // caller repeats the first point.
        const POINT& b = points[i + 1 < count ? i + 1 : 0];
        minY = std::min(minY, a.y);
        maxY = std::max(maxY, a.y);
        // Horizontal edges are dropped, as they cannot cross from one row to the next.
        if (a.y != b.y) s_.edges.emplace_back(a, b);
    }
    // In order of top, so a walk down the rows can take up new edges from the front.
    std::sort(s_.edges.begin(), s_.edges.end(), [](const Edge& e, const Edge& f) { return e.top < f.top; });
    // A row has at most one crossing per edge and one span per two crossings: sized once here, the
    // rows write them without growing.
    s_.crossings.resize(s_.edges.size());
    s_.spans.resize(s_.edges.size() / 2 + 1);
    // Only rows shared by the polygon's height and `rows` are walked, so a tall polygon costs no
    // more than the part asked for.
    y_ = std::max({Clamp(minY), Clamp(rows.top), -Region::kLimit});
    yEnd_ = std::min({Clamp(maxY), Clamp(rows.bottom), Region::kLimit});
}

Region Region::polygon(const POINT* points, int count, int fillMode, const RECT& rows) {
    Builder& builder = Buffers().builder;
    PolygonScanner(points, count, fillMode, rows).forEachRow([&](int y, std::span<const Span> spans) {
        builder.sortedBand(y, y + 1, spans);
    });
    return builder.finish();
}

// ---- operations ------------------------------------------------------------------------------

Region Region::intersect(const RECT& r) const {
    if (single_) {
        // Without an overlap the limits cross, and rect() makes that an empty region.
        return rect(std::max<LONG>(oneSpan_.x0, r.left), std::max<LONG>(oneBand_.y0, r.top),
                    std::min<LONG>(oneSpan_.x1, r.right), std::min<LONG>(oneBand_.y1, r.bottom));
    }
    if (r.left <= bounds_.left && r.top <= bounds_.top && r.right >= bounds_.right &&
        r.bottom >= bounds_.bottom)
        return *this;
    Scratch& s = Buffers();
    for (const Band& b : bands()) {
        // Cutting the sides can make neighbouring bands equal: {0,4} above {0,9}, cut at 4, are
        // both {0,4}, and sortedBand joins them.
        int y0 = std::max<int>(b.y0, r.top), y1 = std::min<int>(b.y1, r.bottom);
        if (y0 >= y1) continue;
        s.spans.clear();
        for (const Span& sp : spans(b)) {
            int x0 = std::max<int>(sp.x0, r.left), x1 = std::min<int>(sp.x1, r.right);
            if (x0 < x1) s.spans.push_back({x0, x1});
        }
        s.builder.sortedBand(y0, y1, s.spans);
    }
    return s.builder.finish();
}

Region Region::combine(const Region& other, int mode) const {
    if (mode == RGN_COPY) return *this;
    if (mode == RGN_AND) {
        if (empty() || other.empty()) return Region();
        // A single rectangle equals its bounds, so cutting by them is the whole operation.
        if (other.single_) return intersect(other.bounds_);
        if (single_) return other.intersect(bounds_);
    }
    if ((mode == RGN_OR || mode == RGN_XOR) && (empty() || other.empty())) return empty() ? other : *this;
    if (mode == RGN_DIFF && (empty() || other.empty())) return *this;

    Scratch& s = Buffers();
    std::vector<int>& ys = s.ys;
    ys.clear();
    // Both band lists are sorted, so their boundaries merge in one pass.
    auto mine = bands(), theirs = other.bands();
    size_t i = 0, j = 0;
    // Numbers the band limits as y0, y1, y0, y1, so even k is a top and odd k a bottom.
    auto edgeOf = [](std::span<const Band> b, size_t k) { return k % 2 == 0 ? b[k / 2].y0 : b[k / 2].y1; };
    while (i < 2 * mine.size() || j < 2 * theirs.size()) {
        int y = j >= 2 * theirs.size() || (i < 2 * mine.size() && edgeOf(mine, i) <= edgeOf(theirs, j))
                    ? edgeOf(mine, i++)
                    : edgeOf(theirs, j++);
        // Limits that both regions share, or that touching bands repeat, are kept once, so no
        // strip has zero height.
        if (ys.empty() || ys.back() != y) ys.push_back(y);
    }
    size_t ia = 0, ib = 0;
    // Between neighbouring limits neither region changes, so one band describes the strip. Bands
    // 0..10 and 4..6 give the strips 0..4, 4..6 and 6..10.
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const Band* a = BandAt(mine, ia, ys[k]);
        const Band* b = BandAt(theirs, ib, ys[k]);
        if (!a && !b) continue;
        s.spans.clear();
        CombineSpans(a ? spans(*a) : std::span<const Span>(), b ? other.spans(*b) : std::span<const Span>(),
                     mode, s.spans);
        s.builder.sortedBand(ys[k], ys[k + 1], s.spans);
    }
    return s.builder.finish();
}

Region Region::offset(int dx, int dy) const {
    if (empty()) return Region();
    if (single_)
        return rect(Clamp(std::int64_t(oneSpan_.x0) + dx), Clamp(std::int64_t(oneBand_.y0) + dy),
                    Clamp(std::int64_t(oneSpan_.x1) + dx), Clamp(std::int64_t(oneBand_.y1) + dy));
    auto inside = [](std::int64_t v) { return v >= -kLimit && v <= kLimit; };
    // All bands and spans lie within the bounds, so testing those is enough. A plain shift then
    // keeps the order and the gaps, and nothing needs rebuilding.
    if (inside(std::int64_t(bounds_.left) + dx) && inside(std::int64_t(bounds_.right) + dx) &&
        inside(std::int64_t(bounds_.top) + dy) && inside(std::int64_t(bounds_.bottom) + dy)) {
        Region r = *this;
        for (Band& b : r.bands_) {
            b.y0 += dy;
            b.y1 += dy;
        }
        for (Span& sp : r.spans_) {
            sp.x0 += dx;
            sp.x1 += dx;
        }
        r.bounds_ = {r.bounds_.left + dx, r.bounds_.top + dy, r.bounds_.right + dx, r.bounds_.bottom + dy};
        return r;
    }
    // Moved against the limits: spans and bands may squeeze together, so the region is rebuilt.
    Scratch& s = Buffers();
    for (const Band& b : bands()) {
        s.spans.clear();
        for (const Span& sp : spans(b))
            s.spans.push_back({Clamp(std::int64_t(sp.x0) + dx), Clamp(std::int64_t(sp.x1) + dx)});
        // band() and not sortedBand(), since clamping can empty spans or make them touch. With
        // limit L, {L-10,L-5} and {L-3,L} moved by 7 become {L-3,L} and {L,L}, and the second is
        // dropped.
        s.builder.band(Clamp(std::int64_t(b.y0) + dy), Clamp(std::int64_t(b.y1) + dy), s.spans);
    }
    return s.builder.finish();
}

Region Region::eroded(int w, int h) const {
    Region r = *this;
    // A pixel stays if the pixels w to its left and right are in the region too: {0,10} with w = 2
    // is cut to {2,10}, then to {2,8}. The shifted copies come from the original region, not from
    // the partly cut r.
    if (w > 0) r = r.intersect(offset(w, 0)).intersect(offset(-w, 0));
    if (h > 0) r = r.intersect(offset(0, h)).intersect(offset(0, -h));
    return r;
}

bool Region::contains(int x, int y) const {
    auto all = bands();
    // Finds the first band ending below y; the band may still start below y, when y falls in a
    // gap.
    auto band = std::upper_bound(all.begin(), all.end(), y, [](int v, const Band& b) { return v < b.y1; });
    if (band == all.end() || band->y0 > y) return false;
    auto row = spans(*band);
    auto span = std::upper_bound(row.begin(), row.end(), x, [](int v, const Span& s) { return v < s.x1; });
    return span != row.end() && span->x0 <= x;
}

bool Region::covers(const RECT& r) const {
    // An empty rectangle counts as covered, even by an empty region.
    if (r.left >= r.right || r.top >= r.bottom) return true;
    if (r.left < bounds_.left || r.right > bounds_.right || r.top < bounds_.top || r.bottom > bounds_.bottom)
        return false;
    if (single_) return true;
    auto all = bands();
    auto band =
        std::upper_bound(all.begin(), all.end(), int(r.top), [](int v, const Band& b) { return v < b.y1; });
    // The first row not yet known to be covered; a band starting below it leaves a gap.
    int y = r.top;
    for (; band != all.end() && y < r.bottom; ++band) {
        if (band->y0 > y) return false;  // a gap between bands
        auto row = spans(*band);
        auto span = std::upper_bound(row.begin(), row.end(), int(r.left),
                                     [](int v, const Span& s) { return v < s.x1; });
        // One span must hold the full width: spans of a band never touch, so two of them always
        // leave pixels out between them.
        if (span == row.end() || span->x0 > r.left || span->x1 < r.right) return false;
        y = band->y1;
    }
    return y >= r.bottom;
}

int Region::kind() const {
    if (empty()) return NULLREGION;
    return single_ ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::operator==(const Region& other) const {
    auto a = bands(), b = other.bands();
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // `first` is not compared, as it only says where the spans are stored. Position and spans
        // are enough because equal shapes are split into the same bands.
        if (a[i].y0 != b[i].y0 || a[i].y1 != b[i].y1) return false;
        auto sa = spans(a[i]), sb = other.spans(b[i]);
        if (!std::equal(sa.begin(), sa.end(), sb.begin(), sb.end())) return false;
    }
    return true;
}

}  // namespace plat
