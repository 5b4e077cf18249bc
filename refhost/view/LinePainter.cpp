#include "refhost/view/LinePainter.h"

#include <algorithm>
#include <cmath>

namespace refhost::view {

namespace {

// The unit normal to the left of a -> b, or none for a segment without length.
bool LeftNormal(const D_DOT& a, const D_DOT& b, D_DOT* n) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < 1e-12) return false;
    *n = {-dy / len, dx / len};
    return true;
}

}  // namespace

std::vector<D_DOT> OffsetPolyline(const std::vector<D_DOT>& points, double offset) {
    std::vector<D_DOT> out;
    for (size_t i = 0; i < points.size(); ++i) {
        D_DOT in{}, on{};
        bool hasIn = i > 0 && LeftNormal(points[i - 1], points[i], &in);
        bool hasOut = i + 1 < points.size() && LeftNormal(points[i], points[i + 1], &on);
        if (!hasIn) in = on;
        if (!hasOut) on = in;
        // The mitre: the mean of the two normals, lengthened so both sides keep the offset; very
        // sharp corners are capped instead of shooting far out.
        D_DOT m{in.x + on.x, in.y + on.y};
        double dot = m.x * in.x + m.y * in.y;
        double k = dot > 0.25 ? offset / dot : offset;
        if (dot <= 0.25) m = in;
        out.push_back({points[i].x + m.x * k, points[i].y + m.y * k});
    }
    return out;
}

void PaintLine(PaintContext& pc, const CWireGraphy& wire) {
    LINSTYLE_INFOstruct style = wire.GetLinInfo();
    const std::vector<D_DOT>& points = wire.GetPoints();
    pc.line(points, style);
    if (style.lineClass == 1) {
        LINSTYLE_INFOstruct aux = style;
        aux.lineClass = 0;
        aux.width = style.auxWidth;
        aux.color = style.auxColor;
        pc.line(OffsetPolyline(points, style.auxOffset), aux);
    }
}

}  // namespace refhost::view
