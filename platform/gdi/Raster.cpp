#include "platform/gdi/Raster.h"

#include <cairo.h>

#include "platform/gdi/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace plat::gdi {

namespace {

constexpr int kMaxPenWidth = 4096;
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

void AddRegionPath(cairo_t* cr, const Region& region) {
    cairo_new_path(cr);
    for (const auto& band : region.bands())
        for (const auto& s : band.spans)
            cairo_rectangle(cr, s.x0, band.y0, s.x1 - s.x0, band.y1 - band.y0);
}

// Solid fills of pixel rectangles go straight into the image, cut by the clip's spans: the same
// pixels cairo sets without antialiasing, without building and clipping a path for each one.
// Rectangles are in surface pixels.
class DirectFill {
public:
    explicit DirectFill(DcObject& dc) : dc_(dc) {
        Surface* s = dc.surface();
        cairo_surface_t* cs = s ? s->cairo() : nullptr;
        if (!cs || cairo_surface_get_type(cs) != CAIRO_SURFACE_TYPE_IMAGE) return;
        cairo_format_t format = cairo_image_surface_get_format(cs);
        if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return;
        cairo_surface_flush(cs);
        surface_ = cs;
        data_ = cairo_image_surface_get_data(cs);
        stride_ = cairo_image_surface_get_stride(cs);
        width_ = cairo_image_surface_get_width(cs);
        height_ = cairo_image_surface_get_height(cs);
    }
    ~DirectFill() {
        if (surface_ && dirty_) cairo_surface_mark_dirty(surface_);
    }
    bool usable() const { return data_ != nullptr; }

    void fill(const RECT& r, COLORREF color) {
        std::uint32_t pixel = Argb(color);
        int top = std::max<int>(r.top, 0), bottom = std::min<int>(r.bottom, height_);
        for (const auto& band : dc_.clip().bands()) {
            int y0 = std::max(top, band.y0), y1 = std::min(bottom, band.y1);
            if (y0 >= y1) continue;
            for (const auto& span : band.spans) {
                int x0 = std::max({r.left, span.x0, 0}), x1 = std::min({r.right, span.x1, width_});
                if (x0 >= x1) continue;
                for (int y = y0; y < y1; ++y) {
                    auto* row = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
                    std::fill(row + x0, row + x1, pixel);
                }
                dirty_ = true;
            }
        }
    }

private:
    DcObject& dc_;
    cairo_surface_t* surface_ = nullptr;
    unsigned char* data_ = nullptr;
    int stride_ = 0, width_ = 0, height_ = 0;
    bool dirty_ = false;
};

void FillRects(DcObject& dc, const std::vector<RECT>& rects, COLORREF color) {
    if (rects.empty()) return;
    DirectFill direct(dc);
    if (direct.usable()) {
        for (const RECT& r : rects) direct.fill(r, color);
        return;
    }
    cairo_t* cr = dc.cr();
    cairo_new_path(cr);
    for (const RECT& r : rects)
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    SetSource(cr, color);
    cairo_fill(cr);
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

bool DashOn(std::span<const int> pattern, long long step) {
    if (pattern.empty()) return true;
    int total = 0;
    for (int n : pattern)
        total += n;
    long long k = step % total;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (k < pattern[i]) return i % 2 == 0;
        k -= pattern[i];
    }
    return true;
}

void StrokeWide(DcObject& dc, const std::vector<POINT>& points, bool closed, const PenData& pen,
                cairo_line_join_t join = CAIRO_LINE_JOIN_ROUND) {
    cairo_t* cr = dc.cr();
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

// Collects the pixels of one line into horizontal or vertical runs, split by dash state.
class RunCollector {
public:
    explicit RunCollector(bool xMajor) : xMajor_(xMajor) {}
    void pixel(long long major, long long minor, bool on) {
        if (open_ && minor == minor_ && on == on_ && (major == last_ + 1 || major == last_ - 1)) {
            last_ = major;
            return;
        }
        flush();
        open_ = true;
        first_ = last_ = major;
        minor_ = minor;
        on_ = on;
    }
    void flush() {
        if (!open_) return;
        long long lo = std::min(first_, last_), hi = std::max(first_, last_) + 1;
        RECT r = xMajor_ ? RECT{LONG(lo), LONG(minor_), LONG(hi), LONG(minor_ + 1)}
                         : RECT{LONG(minor_), LONG(lo), LONG(minor_ + 1), LONG(hi)};
        (on_ ? on : off).push_back(r);
        open_ = false;
    }
    std::vector<RECT> on, off;

private:
    bool xMajor_;
    bool open_ = false, on_ = true;
    long long first_ = 0, last_ = 0, minor_ = 0;
};

}  // namespace

void SetSource(cairo_t* cr, COLORREF c) {
    cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void FillRegion(DcObject& dc, const Region& region, const BrushData& brush) {
    if (!dc.canDraw() || brush.style == BS_NULL || region.empty()) return;
    if (brush.style != BS_HATCHED) {
        DirectFill direct(dc);
        if (direct.usable()) {
            for (const auto& band : region.bands())
                for (const auto& s : band.spans) direct.fill(RECT{s.x0, band.y0, s.x1, band.y1}, brush.color);
            return;
        }
    }
    cairo_t* cr = dc.cr();
    AddRegionPath(cr, region);
    if (brush.style == BS_HATCHED) {
        cairo_pattern_t* pattern = HatchPattern(dc, brush);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
    } else {
        SetSource(cr, brush.color);
    }
    cairo_fill(cr);
}

void FillRegionColor(DcObject& dc, const Region& region, COLORREF color) {
    FillRegion(dc, region, BrushData{BS_SOLID, color, 0});
}

int PenWidth(const PenData& pen) {
    return std::clamp(pen.width, 1, kMaxPenWidth);
}

void PenSegment(DcObject& dc, POINT a, POINT b, const PenData& pen, long long& phase) {
    if (pen.style == PS_NULL || !dc.canDraw()) return;
    if (PenWidth(pen) > 1) {
        StrokeWide(dc, {a, b}, false, pen);
        return;
    }
    long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    long long len = std::max(std::llabs(dx), std::llabs(dy));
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

    std::span<const int> pattern = DashPattern(pen.style);
    RunCollector runs(xMajor);
    for (long long i = begin; i < end; ++i) {
        // 128-bit: with coordinates near the limits the product needs more than 64 bits.
        long long minor =
            n0 + minorStep * static_cast<long long>((__int128{2} * i * minorAbs + len) / (2 * len));
        if (minor < nlo || minor >= nhi) {
            runs.flush();
            continue;
        }
        runs.pixel(m0 + majorStep * i, minor, DashOn(pattern, phase + i));
    }
    runs.flush();
    phase += len;
    FillRects(dc, runs.on, pen.color);
    if (dc.state.bkMode == OPAQUE) FillRects(dc, runs.off, dc.state.bkColor);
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
    cairo_t* cr = dc.cr();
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
