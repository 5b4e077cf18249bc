#include "refhost/view/ScaleBarPainter.h"

#include <algorithm>

#include "refhost/view/TextPainting.h"

namespace refhost::view {

namespace {

// A place along the bar that may get a tick line and a value.
struct Tick {
    double x;      // body millimetres
    double value;  // in the bar's unit
    bool main;     // a main tick (else a sub-tick of the first interval)
    int sub;       // 1 for the first sub-tick, 2 and up for the others, 0 for main ticks
    bool end;      // the first or the last main tick
};

std::vector<Tick> TicksOf(const CScaleBarTmpl& t, const CDrs_ScaleBar& b, double x0, double length) {
    std::vector<Tick> ticks;
    int n = t.m_tickCount;
    if (n <= 0) return ticks;
    double step = length / n;
    for (int i = 0; i <= n; ++i)
        ticks.push_back({x0 + i * step, i * b.m_unitDistance, true, 0, i == 0 || i == n});
    for (int k = 1; k < t.m_subTickCount; ++k)
        ticks.push_back(
            {x0 + k * step / t.m_subTickCount, k * b.m_unitDistance / t.m_subTickCount, false, k, false});
    return ticks;
}

// Whether a frequency code (SCALEBAR_FREQ_...) marks a tick.
bool Marks(BYTE frequency, const Tick& tick) {
    switch (frequency) {
        case SCALEBAR_FREQ_ENDS:
            return tick.end;
        case SCALEBAR_FREQ_MAIN:
            return tick.main;
        case SCALEBAR_FREQ_MAIN_FIRST_SUB:
            return tick.main || tick.sub == 1;
        case SCALEBAR_FREQ_ALL:
            return true;
        default:
            return false;  // SCALEBAR_FREQ_NONE and unknown codes
    }
}

class ScaleBarDrawing {
public:
    ScaleBarDrawing(PaintContext& pc, ScaleBarElement& bar)
        : pc_(pc), t_(bar.scaleBarTemplate()), b_(bar.body()), extent_(bar.extent()) {}

    void draw() {
        std::vector<Tick> ticks = TicksOf(t_, b_, extent_.xmin, extent_.xmax - extent_.xmin);
        if (ticks.empty()) return;
        drawBar(ticks);
        drawTicks(ticks);
        drawValues(ticks);
    }

private:
    double barTop() const { return extent_.ymin + t_.m_barHeight; }

    void line(const std::vector<D_DOT>& body, const LINSTYLE_INFOstruct& style) { pc_.line(body, style); }

    void block(double x0, double x1, bool filled) {
        double y0 = extent_.ymin, y1 = barTop();
        std::vector<D_DOT> ring = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
        if (filled) pc_.area(ring, SolidFill(b_.m_barFillColor));
        line(ring, SolidLine(b_.m_barLineColor, b_.m_barLineWidth));
    }

    // The segments of the bar: the sub-intervals of the first interval, then the main intervals.
    void drawBar(const std::vector<Tick>& ticks) {
        std::vector<double> cuts;
        for (const Tick& t : ticks)
            cuts.push_back(t.x);
        std::sort(cuts.begin(), cuts.end());
        LINSTYLE_INFOstruct outline = SolidLine(b_.m_barLineColor, b_.m_barLineWidth);
        double x0 = cuts.front(), x1 = cuts.back(), y0 = extent_.ymin, y1 = barTop();
        switch (t_.m_barStyle) {
            case 2:  // a single line the ticks stand on
                line({{x0, y1}, {x1, y1}}, outline);
                return;
            case 3:  // a double line, divided at every cut
                line({{x0, y0}, {x1, y0}}, outline);
                line({{x0, y1}, {x1, y1}}, outline);
                for (double x : cuts)
                    line({{x, y0}, {x, y1}}, outline);
                return;
            default:  // alternating blocks, the first one filled
                for (size_t i = 0; i + 1 < cuts.size(); ++i)
                    block(cuts[i], cuts[i + 1], i % 2 == 0);
                return;
        }
    }

    void drawTicks(const std::vector<Tick>& ticks) {
        LINSTYLE_INFOstruct style = SolidLine(b_.m_tickLineColor, b_.m_tickLineWidth);
        for (const Tick& t : ticks) {
            if (!Marks(t_.m_tickLineFreq, t)) continue;
            double height = t.main ? t_.m_tickHeight : t_.m_subTickHeight;
            if (height > 0) line({{t.x, barTop()}, {t.x, barTop() + height}}, style);
        }
    }

    void drawValues(const std::vector<Tick>& ticks) {
        TEXT_INFO style{b_.m_valueFont, b_.m_valueFont2, 0, b_.m_valueHeight, b_.m_valueWidth, 0, 0,
                        b_.m_valueColor};
        double top =
            barTop() + std::max(t_.m_tickHeight, t_.m_subTickHeight) + b_.m_valueToBar + b_.m_valueHeight;
        const Tick* last = nullptr;
        for (const Tick& t : ticks)
            if (Marks(t_.m_valueFreq, t) && (!last || t.x > last->x)) last = &t;
        for (const Tick& t : ticks) {
            if (!Marks(t_.m_valueFreq, t)) continue;
            std::string number = NumberText(t.value);
            // The number is centred on its tick; the unit follows the last one.
            std::string text = number;
            if (&t == last && t_.m_showUnit) text += ScaleBarUnitName(b_.m_unit);
            PaintTextLine(pc_, {t.x - TextWidth(number, style) / 2, top}, text, style);
        }
    }

    PaintContext& pc_;
    const CScaleBarTmpl& t_;
    const CDrs_ScaleBar& b_;
    D_RECT extent_;
};

}  // namespace

std::string ScaleBarUnitName(int unit) {
    static const char* const names[] = {"毫米", "厘米", "分米", "米",   "千米",
                                        "英寸", "英尺", "码",   "海里", "英里"};
    return unit >= 1 && unit <= 10 ? names[unit - 1] : "";
}

void PaintScaleBar(PaintContext& pc, ScaleBarElement& bar) {
    ScaleBarDrawing(pc, bar).draw();
}

}  // namespace refhost::view
