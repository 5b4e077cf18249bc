#include "platform/gdi/Raster.h"

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

namespace plat::gdi {

namespace {

// cairo keeps coordinates in 24.8 fixed point; stay well inside it.
constexpr double kCairoLimit = 1 << 22;

double CairoCoord(long long v) {
    return std::clamp<double>(double(v), -kCairoLimit, kCairoLimit);
}

std::uint32_t Argb(COLORREF c) {
    return 0xFF000000u | (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) |
           GetBValue(c);
}

bool HatchOn(int hatch, int x, int y) {
    switch (hatch) {
        case HS_HORIZONTAL:
            return y == 0;
        case HS_VERTICAL:
            return x == 0;
        case HS_FDIAGONAL:
            return x == y;
        case HS_BDIAGONAL:
            return x + y == 7;
        case HS_CROSS:
            return x == 0 || y == 0;
        default:
            return x == y || x + y == 7;
    }
}

cairo_pattern_t* HatchPattern(const DcObject& dc, const BrushData& brush) {
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    unsigned char* data = cairo_image_surface_get_data(tile);
    int stride = cairo_image_surface_get_stride(tile);
    std::uint32_t gap = dc.state.bkMode == OPAQUE ? Argb(dc.state.bkColor) : 0;
    for (int y = 0; y < 8; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < 8; ++x)
            row[x] = HatchOn(brush.hatch, x, y) ? Argb(brush.color) : gap;
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -dc.origin().x, -dc.origin().y);
    cairo_pattern_set_matrix(pattern, &m);
    return pattern;
}

// On/off lengths of the dash patterns of one-pixel pens; empty for solid.
std::span<const int> DashPattern(int style) {
    static constexpr int dash[] = {18, 6}, dot[] = {3, 3}, dashDot[] = {9, 6, 3, 6},
                         dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
        case PS_DASH:
            return dash;
        case PS_DOT:
            return dot;
        case PS_DASHDOT:
            return dashDot;
        case PS_DASHDOTDOT:
            return dashDotDot;
        default:
            return {};
    }
}

// Walks a dash pattern pixel by pixel: on() tells whether the current pixel is drawn.
class DashCursor {
public:
    DashCursor(std::span<const int> pattern, long long step) : pattern_(pattern) {
        if (pattern.empty()) return;
        int total = 0;
        for (int n : pattern)
            total += n;
        long long k = step % total;
        while (k >= pattern_[index_]) {
            k -= pattern_[index_];
            index_ = (index_ + 1) % pattern_.size();
        }
        left_ = pattern_[index_] - static_cast<int>(k);
    }
    bool on() const { return pattern_.empty() || index_ % 2 == 0; }
    void advance() {
        if (pattern_.empty() || --left_ > 0) return;
        index_ = (index_ + 1) % pattern_.size();
        left_ = pattern_[index_];
    }

private:
    std::span<const int> pattern_;
    size_t index_ = 0;
    int left_ = 0;
};

// The pixels a stroke of width w through the points can reach.
RECT StrokeBounds(const std::vector<POINT>& points, int w) {
    long long l = LLONG_MAX, t = LLONG_MAX, r = LLONG_MIN, b = LLONG_MIN;
    for (const POINT& p : points) {
        l = std::min<long long>(l, p.x);
        t = std::min<long long>(t, p.y);
        r = std::max<long long>(r, p.x);
        b = std::max<long long>(b, p.y);
    }
    auto clamp = [](long long v) {
        return static_cast<LONG>(std::clamp<long long>(v, -kCairoLimit, kCairoLimit));
    };
    return {clamp(l - w), clamp(t - w), clamp(r + w + 2), clamp(b + w + 2)};
}

void StrokeWide(DcObject& dc, const std::vector<POINT>& points, bool closed, const PenData& pen,
                cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND) {
    Hash64 op('W');
    op.mix2(std::uint32_t(PenWidth(pen)) << 8 | std::uint32_t(closed) << 4 | std::uint32_t(join), pen.color);
    op.mixBytes(points.data(), points.size() * sizeof(POINT));
    if (dc.signs(op.value())) return;
    cairo_t* cr = dc.drawing(StrokeBounds(points, PenWidth(pen)), op.value());
    if (!cr) return;
    cairo_new_path(cr);
    for (const POINT& p : points)
        cairo_line_to(cr, CairoCoord(p.x) + 0.5, CairoCoord(p.y) + 0.5);
    if (closed) cairo_close_path(cr);
    cairo_set_line_width(cr, PenWidth(pen));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, join);
    SetSource(cr, pen.color);
    cairo_stroke(cr);
}

// Collects the pixels of one line into horizontal or vertical runs, split by dash state, and fills
// them as they close: drawn runs in the pen's colour, gaps in the background colour when opaque.
class RunCollector {
public:
    // `op`: a hash of everything that decides the line's pixels. `dashed`: the pen leaves gaps,
    // which an opaque background fills; other gaps are not drawn.
    RunCollector(DcObject& dc, bool xMajor, COLORREF color, bool dashed, std::uint64_t op)
        : xMajor_(xMajor), on_(dc, BrushData{BS_SOLID, color, 0}, false) {
        on_.describe(Hash64::Of(op, 1));
        if (!dashed || dc.state.bkMode != OPAQUE) return;
        off_.emplace(dc, BrushData{BS_SOLID, dc.state.bkColor, 0}, false);
        off_->describe(Hash64::Of(op, 2));
    }
    ~RunCollector() { flush(); }
    void pixel(long long major, long long minor, bool on) {
        if (open_ && minor == minor_ && on == drawn_ && (major == last_ + 1 || major == last_ - 1)) {
            last_ = major;
            return;
        }
        flush();
        open_ = true;
        first_ = last_ = major;
        minor_ = minor;
        drawn_ = on;
    }
    void flush() {
        if (!open_) return;
        if (drawn_ || off_)
            add(drawn_ ? on_ : *off_, std::min(first_, last_), std::max(first_, last_) + 1, minor_);
        open_ = false;
    }
    // A drawn run [lo, hi) along the major axis at `minor` (not empty, inside the bounds of the
    // clip), straight from a caller that finds runs itself.
    [[gnu::always_inline]] void drawn(long long lo, long long hi, long long minor) {
        if (xMajor_)
            on_.addInClip(int(lo), int(minor), int(hi), int(minor + 1));
        else
            on_.addInClip(int(minor), int(lo), int(minor + 1), int(hi));
    }

private:
    void add(SpanFill& fill, long long lo, long long hi, long long minor) const {
        fill.add(xMajor_ ? RECT{LONG(lo), LONG(minor), LONG(hi), LONG(minor + 1)}
                         : RECT{LONG(minor), LONG(lo), LONG(minor + 1), LONG(hi)});
    }

    bool xMajor_;
    SpanFill on_;
    std::optional<SpanFill> off_;
    bool open_ = false, drawn_ = true;
    long long first_ = 0, last_ = 0, minor_ = 0;
};

}  // namespace

void SetSource(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

SpanFill::SpanFill(DcObject& dc, const BrushData& brush, bool sign) : dc_(dc), brush_(brush) {
    active_ = dc.canDraw() && brush.style != BS_NULL && (sign || !dc.signing());
    if (!active_) return;
    if (PaintProbe* probe = sign ? dc.probe() : nullptr) {
        sign_ = &probe->sign();
        sign_->mix('F').mix2(brush.style, brush.color);
        if (brush.style == BS_HATCHED) {
            sign_->mix2(std::uint32_t(brush.hatch) << 8 | std::uint32_t(dc.state.bkMode), dc.state.bkColor);
            sign_->mix2(std::uint32_t(dc.origin().x), std::uint32_t(dc.origin().y));
        }
        if (probe->signing()) {
            signOnly_ = true;
            return;
        }
    }
    capture_ = dc.capturing();
    if (brush.style == BS_HATCHED) return;
    // Solid fills go straight into the image: the same pixels cairo sets without antialiasing,
    // without building and clipping a path for each rectangle.
    direct_ = true;
    pixel_ = Argb(brush.color);
    tilesAcross_ = dc.surface()->tilesAcross();
    const Region& clip = dc.clip();
    if (clip.kind() == SIMPLEREGION) {
        simpleClip_ = clip.bounds();
        simple_ = true;
    }
    plain_ = simple_ && !sign_ && !capture_;
}

SpanFill::~SpanFill() {
    if (direct_) flushSmall();
    if (!active_ || signOnly_ || direct_ || hatched_.empty()) return;
    Hash64 op('H');
    op.mix2(std::uint32_t(brush_.hatch) << 8 | std::uint32_t(dc_.state.bkMode), dc_.state.bkColor);
    op.mix2(brush_.color, 0).mix2(std::uint32_t(dc_.origin().x), std::uint32_t(dc_.origin().y));
    op.mixBytes(hatched_.data(), hatched_.size() * sizeof(RECT));
    cairo_t* cr = dc_.drawing(bounds_, op.value());
    if (!cr) return;
    cairo_new_path(cr);
    for (const RECT& r : hatched_)
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_pattern_t* pattern = HatchPattern(dc_, brush_);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_fill(cr);
}

void SpanFill::addWatched(int left, int top, int right, int bottom) {
    if (!active_ || left >= right || top >= bottom) return;
    if (sign_) {
        sign_->mixRect(RECT{left, top, right, bottom});
        if (signOnly_) return;
    }
    if (!direct_) {
        RECT r{left, top, right, bottom};
        bounds_ = hatched_.empty() ? r : Union(bounds_, r);
        hatched_.push_back(r);
        return;
    }
    if (simple_) {
        // The usual case, a rectangular clip: no bands to walk.
        put(std::max<int>(left, simpleClip_.left), std::max<int>(top, simpleClip_.top),
            std::min<int>(right, simpleClip_.right), std::min<int>(bottom, simpleClip_.bottom));
        return;
    }
    const Region& clip = dc_.clip();
    RECT cb = clip.bounds();
    int y0 = std::max<int>(top, cb.top), y1 = std::min<int>(bottom, cb.bottom);
    if (y0 >= y1 || std::max<int>(left, cb.left) >= std::min<int>(right, cb.right)) return;
    for (const auto& band : clip.bands()) {
        int by0 = std::max(y0, band.y0), by1 = std::min(y1, band.y1);
        if (by0 >= by1) continue;
        for (const auto& span : clip.spans(band))
            put(std::max(left, span.x0), by0, std::min(right, span.x1), by1);
    }
}

void SpanFill::put(int x0, int y0, int x1, int y1) {
    if (x0 >= x1 || y0 >= y1) return;
    if (capture_) capture_->opaque(RECT{x0, y0, x1, y1});
    if (gather(x0, y0, x1, y1)) keep(x0, y0, x1, y1);
}

bool SpanFill::gatherAcross(int x0, int y0, int x1, int y1) {
    const RECT r{x0, y0, x1, y1};
    if (op_ == 0 || (y1 - y0 != 1 && x1 - x0 != 1)) {
        putLarge(r);
        return false;
    }
    if (dc_.surface()->waits(r)) {
        kept_.mixRect(r);  // the gathered rectangles are the described ones less these
        putLarge(r);
        return false;
    }
    constexpr int kTile = Surface::kTile;
    const int tx0 = x0 / kTile, tx1 = (x1 - 1) / kTile, ty0 = y0 / kTile, ty1 = (y1 - 1) / kTile;
    const auto tiles = static_cast<size_t>((tx1 - tx0 + 1) * (ty1 - ty0 + 1));
    if (partCount_ + tiles > kMaxParts) flushSmall();
    if (tiles > kMaxParts) {
        // Wider than the parts can hold: written alone, the surface finding its tiles.
        small_[smallCount_++] = r;
        flushSmall(false);
        return false;
    }
    // One pixel thick: one row or one column of tiles.
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int left = tx * kTile, top = ty * kTile;
            touch(ty * tilesAcross_ + tx, std::max(x0, left) - left, std::max(y0, top) - top,
                  std::min(x1, left + kTile) - left, std::min(y1, top + kTile) - top);
        }
    return true;
}

void SpanFill::putLarge(const RECT& r) {
    flushSmall();
    dc_.surface()->fillRect(r, pixel_);
}

void SpanFill::describe(std::uint64_t op) {
    if (direct_) op_ = Hash64::Of(op, dc_.clipHash());
}

void SpanFill::flushSmall(bool partsKnown) {
    if (smallCount_ > 0) {
        const std::uint64_t op = op_ ? Hash64(Hash64::Of(op_, ++flushes_)).mix(kept_.value()).value() : 0;
        if (partsKnown) {
            // Left uninitialized: only the first partCount_ are set and read.
            union Parts {
                Parts() {}
                Surface::TilePart at[kMaxParts];
            } parts;
            for (size_t k = 0; k < partCount_; ++k) {
                const Part& p = parts_[k];
                parts.at[k] = {
                    p.index,
                    TileBox{static_cast<std::uint8_t>(p.left), static_cast<std::uint8_t>(p.top),
                            static_cast<std::uint8_t>(p.right), static_cast<std::uint8_t>(p.bottom)}};
            }
            dc_.surface()->fillGathered({small_, smallCount_}, {parts.at, partCount_}, pixel_, op);
        } else
            dc_.surface()->fillRects({small_, smallCount_}, pixel_, op);
    }
    smallCount_ = 0;
    partCount_ = 0;
    lastPart_ = 0;
}

void FillRegion(DcObject& dc, const Region& region, const BrushData& brush) {
    SpanFill fill(dc, brush);
    region.forEachRect([&](int l, int t, int r, int b) { fill.add(l, t, r, b); });
}

void FillRegionColor(DcObject& dc, const Region& region, COLORREF color) {
    FillRegion(dc, region, BrushData{BS_SOLID, color, 0});
}

namespace {

// The steps [begin, end) of a line `len` steps long whose minor offset grows by `minorAbs` over
// them: step i's offset is floor((2 i A + L) / 2L) (A the minor length, L the major one), kept as a
// quotient and remainder. Solid lines call runs(first, last, q) for each run of steps at offset q:
// a run ends where the offset steps, at most one step per major step, so no pixel is looked at.
class LineSteps {
public:
    LineSteps(long long begin, long long len, long long minorAbs)
        : twoLen_(2 * len), twoMinor_(2 * minorAbs), begin_(begin) {
        // Coordinates near the limits need more than 64 bits for the first step's product.
        if (begin < (1LL << 30) && minorAbs < (1LL << 30)) {
            const long long start = 2 * begin * minorAbs + len;
            q_ = start / twoLen_;
            r_ = start % twoLen_;
            return;
        }
        const __int128 start = __int128{2} * begin * minorAbs + len;
        q_ = static_cast<long long>(start / twoLen_);
        r_ = static_cast<long long>(start % twoLen_);
    }
    long long offset() const { return q_; }
    long long remainder() const { return r_; }
    long long twoLen() const { return twoLen_; }
    long long twoMinor() const { return twoMinor_; }
    void step() {
        r_ += twoMinor_;
        if (r_ >= twoLen_) {
            r_ -= twoLen_;
            ++q_;
        }
    }
    // Kept in locals while it runs: the callback writes memory, which members could alias.
    template <class F>
    [[gnu::always_inline]] void runs(long long end, F&& run) {
        const long long twoLen = twoLen_, twoMinor = twoMinor_;
        long long q = q_, r = r_, first = begin_;
        for (long long i = begin_; i < end; ++i) {
            r += twoMinor;
            if (r >= twoLen) {
                r -= twoLen;
                run(first, i, q);
                ++q;
                first = i + 1;
            }
        }
        if (first < end) run(first, end - 1, q);
        q_ = q;
        r_ = r;
    }

private:
    long long twoLen_, twoMinor_, begin_, q_ = 0, r_ = 0;
};

// True when the pixels of a solid line can go straight into the surface's gathered fill: a
// rectangular clip nothing watches, and no work waiting, which the line's tiles would otherwise
// have to do first. Where work waits (a paint that erased first) the line goes the usual way
// without looking where.
bool GathersDirectly(const DcObject& dc) {
    return !dc.probe() && !dc.surface()->waitsAnywhere() && dc.clip().kind() == SIMPLEREGION;
}

// The first step of a line (`len` steps, minor length `minorAbs`) whose minor offset
// floor((2 i A + L) / 2L) is at least q: ceil((2q - 1) L / 2A), or len when none is.
long long FirstStepAtOffset(long long q, long long len, long long minorAbs) {
    if (q <= 0) return 0;
    if (minorAbs == 0) return len;
    if (q < (1LL << 31) && len < (1LL << 31))
        return std::min(((2 * q - 1) * len + 2 * minorAbs - 1) / (2 * minorAbs), len);
    const __int128 num = (__int128{2} * q - 1) * len, den = __int128{2} * minorAbs;
    return static_cast<long long>(std::min<__int128>((num + den - 1) / den, len));
}

}  // namespace

void PenSegment(DcObject& dc, POINT a, POINT b, const PenData& pen, long long& phase) {
    if (pen.style == PS_NULL || !dc.canDraw()) return;
    if (PenWidth(pen) > 1) {
        StrokeWide(dc, {a, b}, false, pen);
        return;
    }
    long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    long long len = std::max(std::llabs(dx), std::llabs(dy));
    // The pixels follow from the end points and the pen, and for styled pens from the pattern's
    // phase and the background.
    const std::span<const int> pattern = DashPattern(pen.style);
    Hash64 op('L');
    op.mixRect(RECT{a.x, a.y, b.x, b.y}).mix2(pen.style, pen.color);
    if (!pattern.empty()) op.mix2(dc.state.bkMode, dc.state.bkColor).mix(static_cast<std::uint64_t>(phase));
    if (dc.signs(op.value())) {
        phase += len;
        return;
    }
    if (len == 0) return;
    bool xMajor = std::llabs(dx) >= std::llabs(dy);
    int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    long long minorDelta = xMajor ? dy : dx;
    long long minorAbs = std::llabs(minorDelta);
    int minorStep = minorDelta >= 0 ? 1 : -1;
    long long m0 = xMajor ? a.x : a.y, n0 = xMajor ? a.y : a.x;

    // Only the steps whose major coordinate lies inside the clip are walked: a line far longer
    // than the surface costs no more than one across it.
    RECT cb = dc.clip().bounds();
    long long lo = xMajor ? cb.left : cb.top, hi = xMajor ? cb.right : cb.bottom;
    long long nlo = xMajor ? cb.top : cb.left, nhi = xMajor ? cb.bottom : cb.right;
    long long begin = majorStep > 0 ? lo - m0 : m0 - hi + 1;
    long long end = majorStep > 0 ? hi - m0 : m0 - lo + 1;
    begin = std::max(begin, 0LL);
    end = std::min(end, len);
    phase += len;
    if (begin >= end) return;

    if (pattern.empty() && GathersDirectly(dc)) {
        // The steps whose minor coordinate lies inside the clip too: one stretch, as it only grows
        // or only shrinks.
        const long long inLow = minorStep > 0 ? nlo - n0 : n0 - nhi + 1;
        const long long inHigh = minorStep > 0 ? nhi - n0 : n0 - nlo + 1;
        begin = std::max(begin, FirstStepAtOffset(inLow, len, minorAbs));
        end = std::min(end, FirstStepAtOffset(inHigh, len, minorAbs));
        if (begin >= end) return;
        const LineSteps first(begin, len, minorAbs);
        const long long major = m0 + majorStep * begin, minor = n0 + minorStep * first.offset();
        Surface& surface = *dc.surface();
        surface.addGatheredLine(
            Argb(pen.color), Hash64::Of(op.value(), dc.clipHash()),
            {static_cast<int>(xMajor ? major : minor), static_cast<int>(xMajor ? minor : major),
             static_cast<int>(end - begin), xMajor, majorStep, minorStep, first.remainder(), first.twoLen(),
             first.twoMinor()});
        return;
    }
    // Steps [first, last] at minor offset q as a run [p0, p1) along the major axis at `minor`;
    // false when the run lies outside the clip. The values are copied so that they stay in
    // registers while runs are written.
    auto place = [=](long long first, long long last, long long q, long long* p0, long long* p1,
                     long long* minor) __attribute__((always_inline)) {
        *minor = n0 + minorStep * q;
        if (*minor < nlo || *minor >= nhi) return false;
        const long long s0 = m0 + majorStep * first, s1 = m0 + majorStep * last;
        *p0 = std::min(s0, s1);
        *p1 = std::max(s0, s1) + 1;
        return true;
    };
    LineSteps steps(begin, len, minorAbs);
    RunCollector runs(dc, xMajor, pen.color, !pattern.empty(), op.value());
    if (pattern.empty()) {
        steps.runs(end, [&](long long first, long long last, long long q) {
            long long p0, p1, minor;
            if (place(first, last, q, &p0, &p1, &minor)) runs.drawn(p0, p1, minor);
        });
        return;
    }
    DashCursor dash(pattern, phase - len + begin);
    for (long long i = begin; i < end; ++i) {
        long long minor = n0 + minorStep * steps.offset();
        if (minor < nlo || minor >= nhi)
            runs.flush();
        else
            runs.pixel(m0 + majorStep * i, minor, dash.on());
        dash.advance();
        steps.step();
    }
}

void PenPolyline(DcObject& dc, const std::vector<POINT>& points, bool closed, const PenData& pen) {
    if (pen.style == PS_NULL || !dc.canDraw() || points.size() < 2) return;
    if (PenWidth(pen) > 1) {
        StrokeWide(dc, points, closed, pen);
        return;
    }
    long long phase = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i)
        PenSegment(dc, points[i], points[i + 1], pen, phase);
    if (closed) PenSegment(dc, points.back(), points.front(), pen, phase);
}

void PenEllipse(DcObject& dc, const RECT& box, const PenData& pen) {
    if (pen.style == PS_NULL || !dc.canDraw()) return;
    int w = PenWidth(pen);
    double inset = pen.style == PS_INSIDEFRAME ? (w - 1) / 2.0 : 0;
    double rx = (box.right - box.left - 1) / 2.0 - inset, ry = (box.bottom - box.top - 1) / 2.0 - inset;
    if (rx <= 0 || ry <= 0) return;
    Hash64 op('E');
    op.mixRect(box).mix2(std::uint32_t(pen.style) << 16 | std::uint32_t(w), pen.color);
    if (dc.signs(op.value())) return;
    cairo_t* cr = dc.drawing(RECT{box.left - w, box.top - w, box.right + w, box.bottom + w}, op.value());
    if (!cr) return;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, CairoCoord(box.left) + (box.right - box.left) / 2.0,
                    CairoCoord(box.top) + (box.bottom - box.top) / 2.0);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_line_width(cr, w);
    SetSource(cr, pen.color);
    cairo_stroke(cr);
}

}  // namespace plat::gdi
