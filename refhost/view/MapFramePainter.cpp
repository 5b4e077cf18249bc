#include "refhost/view/MapFramePainter.h"

#include <algorithm>
#include <cmath>

#include "platform/win/Encoding.h"
#include "refhost/view/TextPainting.h"

namespace refhost::view {

namespace {

constexpr LONG kGridColor = 16;   // light grey
constexpr LONG kLabelColor = 15;  // grey
constexpr LONG kLandColor = 195;  // the pale green of the data area
constexpr double kGridWidth = 0.1;
constexpr double kLabelHeight = 2.5;
constexpr double kNameHeight = 3.5;
constexpr double kInset = 1.5;  // between the frame's edge and the name

TEXT_INFO LabelStyle(double height, LONG color) {
    return TEXT_INFO{0, 7, 0, static_cast<float>(height), static_cast<float>(height), 0, 0, color};
}

// Data units to body millimetres: the data rectangle fitted into the extent.
struct DataPlacement {
    D_RECT data;
    double scale = 0;  // millimetres per data unit
    double x0 = 0, y0 = 0;
    D_DOT at(double x, double y) const {
        return {x0 + (x - data.xmin) * scale, y0 + (y - data.ymin) * scale};
    }
};

// One scale serves both axes, so the map keeps its proportions and the spare room is halved on
// either side. Data of 200 by 100 in an extent of 100 by 100 gives min(0.5, 1) = 0.5; the map is
// 50 high and y0 lies 25 above the extent's ymin.
bool Place(const D_RECT& data, const D_RECT& extent, DataPlacement* out) {
    double dw = data.xmax - data.xmin, dh = data.ymax - data.ymin;
    double ew = extent.xmax - extent.xmin, eh = extent.ymax - extent.ymin;
    // Written as negated comparisons so that NaN sides are refused along with zero and negative
    // ones.
    if (!(dw > 0) || !(dh > 0) || !(ew > 0) || !(eh > 0)) return false;
    out->data = data;
    out->scale = std::min(ew / dw, eh / dh);
    out->x0 = extent.xmin + (ew - dw * out->scale) / 2;
    out->y0 = extent.ymin + (eh - dh * out->scale) / 2;
    // Extreme sides can still make the quotient infinite or zero, which at() could not use.
    return std::isfinite(out->scale) && out->scale > 0;
}

class MapDrawing {
public:
    MapDrawing(PaintContext& pc, const DataPlacement& place) : pc_(pc), place_(place) {}

    void land() {
        D_DOT a = place_.at(place_.data.xmin, place_.data.ymin),
              b = place_.at(place_.data.xmax, place_.data.ymax);
        std::vector<D_DOT> ring = {a, {b.x, a.y}, b, {a.x, b.y}, a};
        pc_.area(ring, SolidFill(kLandColor));
        pc_.line(ring, SolidLine(kLabelColor, kGridWidth));
    }

    // Lines at every multiple of the step inside the data, each labelled at its lower or left end.
    void graticule() {
        const D_RECT& d = place_.data;
        // The longer side sets one step for both directions. For x from -180 to 180 the step is
        // 100, and the ceil below starts the lines at -100, followed by 0 and 100.
        double step = GraticuleStep(std::max(d.xmax - d.xmin, d.ymax - d.ymin), 5);
        TEXT_INFO label = LabelStyle(kLabelHeight, kLabelColor);
        for (double x = std::ceil(d.xmin / step) * step; x <= d.xmax; x += step) {
            D_DOT a = place_.at(x, d.ymin), b = place_.at(x, d.ymax);
            pc_.line({a, b}, SolidLine(kGridColor, kGridWidth));
            PaintTextLine(pc_, {a.x + 0.5, a.y + kLabelHeight + 0.5}, NumberText(x), label);
        }
        for (double y = std::ceil(d.ymin / step) * step; y <= d.ymax; y += step) {
            D_DOT a = place_.at(d.xmin, y), b = place_.at(d.xmax, y);
            pc_.line({a, b}, SolidLine(kGridColor, kGridWidth));
            // A line on the lower edge leaves the corner to the first label across.
            if (y > d.ymin) PaintTextLine(pc_, {a.x + 0.5, a.y + kLabelHeight + 0.5}, NumberText(y), label);
        }
    }

private:
    PaintContext& pc_;
    // Held by reference, so the placement must outlive the drawing; PaintMapFrame keeps both on
    // its stack.
    const DataPlacement& place_;
};

}  // namespace

double GraticuleStep(double span, int parts) {
    if (!(span > 0) || parts <= 0 || !std::isfinite(span)) return 1;
    // The power of ten at or below the raw step. A span of 360 in 5 parts gives raw 72 and power
    // 10; 72 exceeds 10, 20 and 50, so the result is 100. A span of 0.15 gives raw 0.03 and power
    // 0.01, hence 0.05.
    double raw = span / parts, power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    return 10 * power;
}

void PaintMapFrame(PaintContext& pc, MapFrameElement& map) {
    const D_RECT& extent = pc.frameRect();
    DataPlacement place;
    if (map.hasData && Place(map.dataRect, extent, &place)) {
        MapDrawing drawing(pc, place);
        drawing.land();
        drawing.graticule();
    }
    if (!map.mapName.empty()) {
        std::string name = plat::Utf16ToAnsi(map.mapName);
        PaintTextLine(pc, {extent.xmin + kInset, extent.ymax - kInset}, name, LabelStyle(kNameHeight, 1));
    }
}

}  // namespace refhost::view
