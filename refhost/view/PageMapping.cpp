/*
 * Converts between page millimetres and target pixels by a shift, a scale and a flip of y. With
 * scale 2, left and top 0 and a page up to ymax 297, the point 10 mm right of xmin at y = 287
 * lands on (20, 20).
 */
#include "refhost/view/PageMapping.h"

#include <algorithm>
#include <cmath>

namespace refhost::view {

PageMapping PageMapping::Whole(const D_RECT& page, double pixelsPerMm) {
    return PageMapping{pixelsPerMm, 0, 0, page};
}

D_DOT PageMapping::toTarget(double x, double y) const {
    return {left + (x - page.xmin) * scale, top + (page.ymax - y) * scale};
}

POINT PageMapping::toClient(double x, double y) const {
    D_DOT p = toTarget(x, y);
    return POINT{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
}

RECT PageMapping::toClient(const D_RECT& rect) const {
    // The flip makes ymax the upper edge; min and max then also order a rectangle given with its
    // sides swapped.
    POINT a = toClient(rect.xmin, rect.ymax);
    POINT b = toClient(rect.xmax, rect.ymin);
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

D_DOT PageMapping::toPage(double x, double y) const {
    // Exact inverse of toTarget, so scale must not be zero.
    return {page.xmin + (x - left) / scale, page.ymax - (y - top) / scale};
}

}  // namespace refhost::view
