/*
 * Draws colour cells and style samples onto a given context. Lines, areas and texts go through a
 * SampleDevice, which keeps the display device open on that context for the length of its scope,
 * while colour cells and point symbols use plain GDI. Areas are in pixels with y growing
 * downwards, and SampleDevice::px turns the millimetres of the records into the same unit. In the
 * GDI drawings a colour number is resolved by ScreenColor, and one without a colour gives a
 * struck-out cell, a hollow symbol or no centre mark.
 */
#include "refhost/dialogs/StyleSamples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "refhost/services/CallLog.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/DisplayDevice.h"

namespace refhost {

namespace {

// The host's display device drawing on a context in its pixels, kept out of the call log.
class SampleDevice {
public:
    // The block is read before it is written back, so the pixel flag is added and the device's
    // other settings stay as they were. Drawing begins here and ends in the destructor, so a
    // sample has to be finished within the scope of its device.
    explicit SampleDevice(HDC dc) {
        DISPLAY_PARAMS block{};
        device_.GetBlock(&block);
        block.flags |= DISPLAY_PIXEL_COORDS;
        device_.SetBlock(block);
        device_.BeginDraw(dc, 1);
    }
    ~SampleDevice() { device_.EndDraw(); }
    SampleDevice(const SampleDevice&) = delete;
    SampleDevice& operator=(const SampleDevice&) = delete;

    DisplayDevice* operator->() { return &device_; }
    static double px(double mm) { return mm * DisplayDevice::kPixelsPerMm; }

private:
    // Declared before the device so that it is constructed first and destroyed last; the pause
    // then also covers the device's own construction, EndDraw and destruction.
    CallLogPause pause_;
    DisplayDevice device_{"host dialog sample"};
};

// A colour mixed with white by a transparency in percent.
COLORREF Faded(COLORREF c, LONG transparency) {
    // Values outside 0 to 100 are clamped. At 50 percent a channel of 0 becomes 127.5, rounded to
    // 128, and at 100 the colour is plain white.
    double keep = 1.0 - std::clamp(transparency, 0, 100) / 100.0;
    auto mix = [keep](int v) { return static_cast<BYTE>(std::lround(v * keep + 255 * (1 - keep))); };
    return RGB(mix(GetRValue(c)), mix(GetGValue(c)), mix(GetBValue(c)));
}

// The outline of point symbol `symbol`: six shapes in turn, in a unit box (-1 to 1, y up).
std::vector<std::pair<double, double>> SymbolOutline(LONG symbol) {
    std::vector<std::pair<double, double>> shape;
    // With an inner radius the ring has twice as many points, alternating between radius 1 and
    // `inner`; without one it is a regular polygon. So (5, 0.4) gives 10 points 36 degrees apart
    // and (3, 0) gives 3 points 120 degrees apart. A turn of pi / 2 puts the first point at the
    // top.
    auto ring = [&](int corners, double inner, double turn) {
        for (int i = 0; i < corners * (inner > 0 ? 2 : 1); ++i) {
            double r = inner > 0 && i % 2 ? inner : 1.0;
            double a = turn + i * std::numbers::pi / (inner > 0 ? corners : corners / 2.0);
            shape.push_back({r * std::cos(a), r * std::sin(a)});
        }
    };
    // The remainder of a negative number is negative in C++, so 6 is added and the remainder taken
    // again: -1 gives 5, the diamond, and 7 gives 1, the square.
    switch (((symbol % 6) + 6) % 6) {
        case 0:
            ring(24, 0, 0);
            break;  // circle
        case 1:
            shape = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            break;  // square
        case 2:
            ring(3, 0, std::numbers::pi / 2);
            break;  // triangle
        case 3:
            ring(5, 0.4, std::numbers::pi / 2);
            break;  // star
        case 4:
            shape = {{-0.3, -1}, {0.3, -1}, {0.3, -0.3}, {1, -0.3}, {1, 0.3},   {0.3, 0.3},
                     {0.3, 1},   {-0.3, 1}, {-0.3, 0.3}, {-1, 0.3}, {-1, -0.3}, {-0.3, -0.3}};
            break;  // cross
        default:
            shape = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            break;  // diamond
    }
    return shape;
}

}  // namespace

std::string ColorLabel(LONG colorNo) {
    return ScreenColor(colorNo) ? std::to_string(colorNo) : std::string("无");
}

void FillColorCell(CDC& dc, const CRect& box, LONG colorNo) {
    std::optional<COLORREF> color = ScreenColor(colorNo);
    dc.FillSolidRect(&box, color.value_or(RGB(255, 255, 255)));
    if (!color) {
        CPen red(PS_SOLID, 1, RGB(220, 0, 0));
        CPen* old = dc.SelectObject(&red);
        // From the bottom left to the top right corner pixel. The frame is drawn afterwards and
        // covers both ends of the stroke.
        dc.MoveTo(box.left, box.bottom - 1);
        dc.LineTo(box.right - 1, box.top);
        dc.SelectObject(old);
    }
    CBrush frame(RGB(128, 128, 128));
    dc.FrameRect(&box, &frame);
}

void DrawLineSample(CDC& dc, const CRect& area, const LINSTYLE_INFOstruct& line) {
    double y = area.top + area.Height() / 2.0, left = area.left + 8, right = area.right - 8;
    // The bend is a quarter of the height up and down, at most 12 pixels: an area 40 high bends by
    // 10.
    double rise = std::min(area.Height() / 4.0, 12.0);
    std::vector<D_DOT> path = {{left, y + rise}, {(left + right) / 2, y - rise}, {right, y + rise}};
    if (area.Height() < 30) path = {{left, y}, {right, y}};  // a picker cell: straight
    SampleDevice device(dc);
    device->DrawLine(path.data(), static_cast<LONG>(path.size()), &line, 0);
    // The second line of a parallel style is drawn as a line of its own, from a copy with the
    // auxiliary width and colour. Its class is set to 0, the plain case, and since y grows
    // downwards a positive offset places it below the main line.
    if (line.lineClass == 1) {
        LINSTYLE_INFOstruct aux = line;
        aux.lineClass = 0;
        aux.width = line.auxWidth;
        aux.color = line.auxColor;
        double offset = SampleDevice::px(line.auxOffset);
        for (D_DOT& p : path)
            p.y += offset;
        device->DrawLine(path.data(), static_cast<LONG>(path.size()), &aux, 0);
    }
}

void DrawAreaSample(CDC& dc, const CRect& area, const PATTERN_INFOstruct& fill) {
    // The margin shrinks with low areas so that a picker cell keeps room for its pattern: a height
    // of 30 leaves 5 pixels, and 48 or more leaves 8.
    int inset = std::min(8, area.Height() / 6);
    double l = area.left + inset, t = area.top + inset, r = area.right - inset, b = area.bottom - inset;
    D_DOT ring[] = {{l, t}, {r, t}, {r, b}, {l, b}};
    LONG counts[] = {4};
    SampleDevice device(dc);
    device->DrawArea(ring, counts, 1, &fill, 0);
}

void DrawPointSample(CDC& dc, const CRect& area, const POINTSTYLE_INFOstruct& point) {
    CPoint centre = area.CenterPoint();
    CPen guide(PS_SOLID, 1, RGB(200, 200, 200));
    CPen* old = dc.SelectObject(&guide);
    dc.MoveTo(area.left, centre.y);
    dc.LineTo(area.right, centre.y);
    dc.MoveTo(centre.x, area.top);
    dc.LineTo(centre.x, area.bottom);
    dc.SelectObject(old);

    // Half sizes in pixels, kept inside the preview; the anchor is the centre or the bottom middle.
    double limit = std::min(area.Width(), area.Height()) / 2.0 - 4;
    // The half sizes stay between 2 pixels and the limit. std::clamp needs its lower bound not to
    // exceed the upper, so the smaller side of the area has to be at least 12 pixels, where the
    // limit is 12 / 2 - 4 = 2.
    double hx = std::clamp(SampleDevice::px(point.width) / 2, 2.0, limit);
    double hy = std::clamp(SampleDevice::px(point.height) / 2, 2.0, limit);
    // A positive vertical offset moves the symbol up, against the direction of screen y.
    double ax = centre.x + SampleDevice::px(point.offsetX), ay = centre.y - SampleDevice::px(point.offsetY);
    // Here the anchor is the bottom middle, so the centre moves up by half the height.
    if (point.align == 1) ay -= hy;
    double a = point.angle * std::numbers::pi / 180.0;

    std::vector<POINT> outline;
    std::vector<std::pair<double, double>> shape = SymbolOutline(point.symbol);
    if (point.pointClass == 1) shape = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // a picture: its frame
    for (auto [ux, uy] : shape) {
        // Scaling comes before the turn, so a symbol wider than high keeps its proportions at any
        // angle. The result is flipped to screen y last, which makes positive angles
        // anticlockwise.
        double x = ux * hx, y = uy * hy;
        outline.push_back({static_cast<LONG>(std::lround(ax + x * std::cos(a) - y * std::sin(a))),
                           static_cast<LONG>(std::lround(ay - (x * std::sin(a) + y * std::cos(a))))});
    }
    COLORREF stroke = Faded(ScreenColor(point.color).value_or(RGB(0, 0, 0)), point.transparency);
    std::optional<COLORREF> fillColor = ScreenColor(point.fillColor);
    CPen pen(PS_SOLID, std::max(1, static_cast<int>(std::lround(SampleDevice::px(point.penWidth) / 4))),
             stroke);
    // The white stand-by colour never shows: without a fill colour the empty stock brush is
    // selected below instead of this one.
    CBrush brush(Faded(fillColor.value_or(RGB(255, 255, 255)), point.transparency));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush =
        point.filled && fillColor ? dc.SelectObject(&brush) : dc.SelectStockObject(NULL_BRUSH);
    dc.Polygon(outline.data(), static_cast<int>(outline.size()));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);

    // The second colour marks the symbol's centre.
    if (std::optional<COLORREF> aux = ScreenColor(point.auxColor)) {
        // FillRect leaves out the right and bottom edges, so the mark is 2r + 1 pixels wide, at
        // least 5, and centred on its pixel.
        int r = std::max(2, static_cast<int>(std::lround(SampleDevice::px(point.auxWidth) / 2)));
        int cx = static_cast<int>(std::lround(ax)), cy = static_cast<int>(std::lround(ay));
        CBrush dot(Faded(*aux, point.transparency));
        CRect box(cx - r, cy - r, cx + r + 1, cy + r + 1);
        dc.FillRect(&box, &dot);
    }
}

void DrawFontSample(CDC& dc, const CRect& area, LONG fontNo) {
    SampleDevice device(dc);
    device->SetDrawColour(0.0, 1);
    // The height goes to the device in millimetres even though positions are in pixels; px is
    // needed just to centre the line.
    double height = 6.0;
    double y = area.top + (area.Height() - SampleDevice::px(height)) / 2;
    device->DrawTextLine(area.left + 8, y, height, 0, u"字体样例 AaBbCc 123", static_cast<short>(fontNo), 0,
                         0, 0, 0);
}

void DrawTextSample(CDC& dc, const CRect& area, const TEXT_INFO& text) {
    SampleDevice device(dc);
    device->SetDrawColour(0.0, text.color);
    // Two lines centred in height; a line longer than the area is cut at its edge.
    double lineHeight = SampleDevice::px(text.height) + 6;
    // The line height includes a gap of 6 pixels. In an area 100 high, lines of 30 start 20 below
    // the top; lines of 50 would start at 0, so the minimum of 6 takes over.
    double x = area.left + 8, y = area.top + std::max(6.0, (area.Height() - 2 * lineHeight) / 2);
    device->DrawTextLine(x, y, text.height, text.width, u"注释文字", text.font, text.style, text.angle,
                         text.spacing, 0);
    device->DrawTextLine(x, y + lineHeight, text.height, text.width, u"AaBb 123", text.font2, text.style,
                         text.angle, text.spacing, 0);
}

}  // namespace refhost
