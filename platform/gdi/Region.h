// A set of pixels kept as horizontal bands of spans, as a desktop region is: pixel (x, y) is the
// square [x, x+1) x [y, y+1), and a shape holds the pixels whose centres lie inside it. Regions back
// region objects, clipping, and the fills of rectangles, ellipses and polygons, so all of them
// agree on which pixels a shape covers.
#pragma once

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
        int y0, y1;  // [y0, y1)
        std::vector<Span> spans;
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
    Region offset(int dx, int dy) const;
    // The pixels at least `w` pixels horizontally and `h` vertically inside the region.
    Region eroded(int w, int h) const;

    bool empty() const { return bands_.empty(); }
    bool contains(int x, int y) const;
    RECT bounds() const;
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int kind() const;
    const std::vector<Band>& bands() const { return bands_; }
    bool operator==(const Region& other) const;

private:
    void append(int y0, int y1, std::vector<Span> spans);
    std::vector<Band> bands_;
};

}  // namespace plat
