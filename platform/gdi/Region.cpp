#include "platform/gdi/Region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat {

namespace {

int Clamp(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -Region::kLimit, Region::kLimit));
}

int ClampReal(double v) {
    if (!(v > -Region::kLimit)) return -Region::kLimit;  // also catches NaN
    if (v > Region::kLimit) return Region::kLimit;
    return static_cast<int>(v);
}

// Sorts spans and joins the ones that touch or overlap.
std::vector<Region::Span> Normalized(std::vector<Region::Span> spans) {
    std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.x0 < b.x0; });
    std::vector<Region::Span> out;
    for (const auto& s : spans) {
        if (s.x0 >= s.x1) continue;
        if (!out.empty() && s.x0 <= out.back().x1)
            out.back().x1 = std::max(out.back().x1, s.x1);
        else
            out.push_back(s);
    }
    return out;
}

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

// Inside-ness of x in a sorted span list, walked left to right with a cursor.
bool Inside(const std::vector<Region::Span>& spans, size_t& i, int x) {
    while (i < spans.size() && spans[i].x1 <= x)
        ++i;
    return i < spans.size() && spans[i].x0 <= x;
}

std::vector<Region::Span> CombineSpans(const std::vector<Region::Span>& a, const std::vector<Region::Span>& b,
                                       int mode) {
    std::vector<int> xs;
    xs.reserve((a.size() + b.size()) * 2);
    for (const auto& s : a)
        xs.insert(xs.end(), {s.x0, s.x1});
    for (const auto& s : b)
        xs.insert(xs.end(), {s.x0, s.x1});
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<Region::Span> out;
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < xs.size(); ++k) {
        if (!Apply(mode, Inside(a, ia, xs[k]), Inside(b, ib, xs[k]))) continue;
        if (!out.empty() && out.back().x1 == xs[k])
            out.back().x1 = xs[k + 1];
        else
            out.push_back({xs[k], xs[k + 1]});
    }
    return out;
}

const std::vector<Region::Span>* SpansAt(const std::vector<Region::Band>& bands, size_t& i, int y) {
    while (i < bands.size() && bands[i].y1 <= y)
        ++i;
    return (i < bands.size() && bands[i].y0 <= y) ? &bands[i].spans : nullptr;
}

struct Edge {
    double x0, y0, x1, y1;
    int dir;
    double xAt(double y) const { return x0 + (y - y0) * (x1 - x0) / (y1 - y0); }
};

}  // namespace

void Region::append(int y0, int y1, std::vector<Span> spans) {
    if (spans.empty() || y0 >= y1) return;
    if (!bands_.empty() && bands_.back().y1 == y0 && bands_.back().spans == spans)
        bands_.back().y1 = y1;
    else
        bands_.push_back({y0, y1, std::move(spans)});
}

Region Region::rect(int left, int top, int right, int bottom) {
    Region r;
    int l = Clamp(left), t = Clamp(top), rr = Clamp(right), b = Clamp(bottom);
    if (l < rr && t < b) r.append(t, b, {{l, rr}});
    return r;
}

Region Region::ellipse(int left, int top, int right, int bottom) {
    Region r;
    double l = std::min(left, right), rt = std::max(left, right);
    double t = std::min(top, bottom), b = std::max(top, bottom);
    double cx = (l + rt) / 2, cy = (t + b) / 2, rx = (rt - l) / 2, ry = (b - t) / 2;
    if (rx <= 0 || ry <= 0) return r;
    int yEnd = ClampReal(b);
    for (int y = ClampReal(t); y < yEnd; ++y) {
        double dy = (y + 0.5 - cy) / ry;
        if (dy * dy >= 1) continue;
        double half = rx * std::sqrt(1 - dy * dy);
        // Pixel centres strictly inside: x + 0.5 in (cx - half, cx + half).
        int x0 = ClampReal(std::floor(cx - half - 0.5) + 1);
        int x1 = ClampReal(std::ceil(cx + half - 0.5));
        if (x0 < x1) r.append(y, y + 1, {{x0, x1}});
    }
    return r;
}

Region Region::polygon(const POINT* points, int count, int fillMode, const RECT& rows) {
    Region r;
    if (!points || count < 3) return r;
    std::vector<Edge> edges;
    double minY = 1e300, maxY = -1e300;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        minY = std::min(minY, double(a.y));
        maxY = std::max(maxY, double(a.y));
        if (a.y == b.y) continue;
        edges.push_back({double(a.x), double(a.y), double(b.x), double(b.y), b.y > a.y ? 1 : -1});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& e, const Edge& f) { return std::min(e.y0, e.y1) < std::min(f.y0, f.y1); });
    int yBegin = std::max({ClampReal(std::floor(minY)), Clamp(rows.top), -kLimit});
    int yEnd = std::min({ClampReal(std::ceil(maxY)), Clamp(rows.bottom), kLimit});
    std::vector<const Edge*> active;
    std::vector<std::pair<double, int>> crossings;
    size_t next = 0;
    for (int y = yBegin; y < yEnd; ++y) {
        double py = y + 0.5;
        while (next < edges.size() && std::min(edges[next].y0, edges[next].y1) <= py)
            active.push_back(&edges[next++]);
        std::erase_if(active, [py](const Edge* e) { return std::max(e->y0, e->y1) <= py; });
        crossings.clear();
        for (const Edge* e : active)
            crossings.emplace_back(e->xAt(py), e->dir);
        std::sort(crossings.begin(), crossings.end());
        std::vector<Span> spans;
        int winding = 0;
        for (size_t k = 0; k + 1 < crossings.size(); ++k) {
            winding += fillMode == WINDING ? crossings[k].second : 1;
            bool inside = fillMode == WINDING ? winding != 0 : (winding & 1) != 0;
            // Pixel centres in [xa, xb): a centre on the left edge is in, on the right edge out.
            if (inside)
                spans.push_back({ClampReal(std::ceil(crossings[k].first - 0.5)),
                                 ClampReal(std::ceil(crossings[k + 1].first - 0.5))});
        }
        r.append(y, y + 1, Normalized(std::move(spans)));
    }
    return r;
}

Region Region::combine(const Region& other, int mode) const {
    if (mode == RGN_COPY) return *this;
    std::vector<int> ys;
    for (const auto* set : {&bands_, &other.bands_})
        for (const auto& b : *set)
            ys.insert(ys.end(), {b.y0, b.y1});
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    static const std::vector<Span> kNone;
    Region r;
    size_t ia = 0, ib = 0;
    for (size_t k = 0; k + 1 < ys.size(); ++k) {
        const auto* a = SpansAt(bands_, ia, ys[k]);
        const auto* b = SpansAt(other.bands_, ib, ys[k]);
        if (!a && !b) continue;
        r.append(ys[k], ys[k + 1], CombineSpans(a ? *a : kNone, b ? *b : kNone, mode));
    }
    return r;
}

Region Region::offset(int dx, int dy) const {
    Region r;
    for (const auto& band : bands_) {
        std::vector<Span> spans;
        for (const auto& s : band.spans)
            spans.push_back({Clamp(std::int64_t(s.x0) + dx), Clamp(std::int64_t(s.x1) + dx)});
        r.append(Clamp(std::int64_t(band.y0) + dy), Clamp(std::int64_t(band.y1) + dy), Normalized(spans));
    }
    return r;
}

Region Region::eroded(int w, int h) const {
    Region r = *this;
    if (w > 0) r = r.intersect(offset(w, 0)).intersect(offset(-w, 0));
    if (h > 0) r = r.intersect(offset(0, h)).intersect(offset(0, -h));
    return r;
}

bool Region::contains(int x, int y) const {
    auto band =
        std::upper_bound(bands_.begin(), bands_.end(), y, [](int v, const Band& b) { return v < b.y1; });
    if (band == bands_.end() || band->y0 > y) return false;
    auto span = std::upper_bound(band->spans.begin(), band->spans.end(), x,
                                 [](int v, const Span& s) { return v < s.x1; });
    return span != band->spans.end() && span->x0 <= x;
}

RECT Region::bounds() const {
    if (bands_.empty()) return RECT{};
    RECT r{kLimit, bands_.front().y0, -kLimit, bands_.back().y1};
    for (const auto& b : bands_) {
        r.left = std::min<LONG>(r.left, b.spans.front().x0);
        r.right = std::max<LONG>(r.right, b.spans.back().x1);
    }
    return r;
}

int Region::kind() const {
    if (bands_.empty()) return NULLREGION;
    return bands_.size() == 1 && bands_[0].spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::operator==(const Region& other) const {
    if (bands_.size() != other.bands_.size()) return false;
    for (size_t i = 0; i < bands_.size(); ++i) {
        const Band &a = bands_[i], &b = other.bands_[i];
        if (a.y0 != b.y0 || a.y1 != b.y1 || a.spans != b.spans) return false;
    }
    return true;
}

}  // namespace plat
