/*
 * Carries body coordinates to the display device in two stages: the body's extent is stretched
 * onto its frame, and the page mapping then takes the frame to target pixels. The constructor
 * fixes the scales and begins drawing on the device, and the destructor ends it, so a context's
 * lifetime brackets its drawing.
 */
#include "refhost/view/PaintContext.h"

#include <algorithm>
#include <cmath>

#include "platform/win/Encoding.h"

namespace refhost::view {

namespace {

// The stretch of one side of the extent onto the frame; 1 for a side without length.
double Stretch(double from, double to) {
    // A line's extent can have no height; the factor 1 avoids dividing by zero and leaves that
    // side unstretched.
    return from > 1e-9 && to > 1e-9 ? to / from : 1.0;
}

}  // namespace

PaintContext::PaintContext(HDC dc, const PageMapping& page, const D_RECT& extent, const D_RECT& frame)
    : dc_(dc), page_(page), extent_(extent), frame_(frame) {
    sx_ = Stretch(extent.xmax - extent.xmin, frame.xmax - frame.xmin);
    sy_ = Stretch(extent.ymax - extent.ymin, frame.ymax - frame.ymin);
    // Lengths such as pen widths and text heights take the smaller stretch, so they are not
    // distorted. An extent of 100 by 50 on a frame of 200 by 50 has sx 2 and sy 1: positions
    // spread to double width, lengths stay as they were.
    lengthScale_ = page.scale * std::min(sx_, sy_);
    DISPLAY_PARAMS block{};
    device_.GetBlock(&block);
    // The block is read first so that its other settings survive. Points arrive already in pixels,
    // while the scale is still needed for the widths inside styles.
    block.flags |= DISPLAY_PIXEL_COORDS;
    block.pxPerMm = lengthScale_;
    device_.SetBlock(block);
    device_.BeginDraw(dc, 1);
}

PaintContext::~PaintContext() {
    device_.EndDraw();
}

D_DOT PaintContext::at(double x, double y) const {
    return page_.toTarget(frame_.xmin + (x - extent_.xmin) * sx_, frame_.ymin + (y - extent_.ymin) * sy_);
}

POINT PaintContext::pixel(double x, double y) const {
    D_DOT p = at(x, y);
    return {static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
}

RECT PaintContext::pixels(const D_RECT& r) const {
    // The page's y points up, so ymax gives the upper pixel row.
    POINT a = pixel(r.xmin, r.ymax), b = pixel(r.xmax, r.ymin);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void PaintContext::text(const D_DOT& topLeft, std::string_view gbk, const TEXT_INFO& style) {
    if (gbk.empty()) return;
    device_.SetDrawColour(0.0, style.color);
    std::u16string wide = plat::AnsiToUtf16(gbk);
    // topLeft is already in target pixels and is passed on as it is, unlike the points of line and
    // area, which go through at().
    device_.DrawTextLine(topLeft.x, topLeft.y, length(style.height), length(style.width), wide.c_str(),
                         style.font, style.style, style.angle, length(style.spacing), 0);
}

void PaintContext::line(const std::vector<D_DOT>& body, const LINSTYLE_INFOstruct& style) {
    std::vector<D_DOT> px;
    for (const D_DOT& p : body)
        px.push_back(at(p.x, p.y));
    device_.DrawLine(px.data(), static_cast<LONG>(px.size()), &style, 0);
}

void PaintContext::area(const std::vector<D_DOT>& ring, const PATTERN_INFOstruct& fill) {
    std::vector<D_DOT> px;
    for (const D_DOT& p : ring)
        px.push_back(at(p.x, p.y));
    // One ring, so a single count; the device takes a list of counts, one for each ring.
    LONG counts[] = {static_cast<LONG>(px.size())};
    device_.DrawArea(px.data(), counts, 1, &fill, 0);
}

LINSTYLE_INFOstruct SolidLine(LONG color, double width) {
    LINSTYLE_INFOstruct line{};
    line.lineStyle = 1;
    line.color = color;
    line.width = static_cast<float>(width);
    line.xCoef = line.yCoef = 10.0f;
    return line;
}

PATTERN_INFOstruct SolidFill(LONG color) {
    // Fields not set here stay zero; a caller wanting a pattern sets it on the result, as
    // PaintGroup does.
    PATTERN_INFOstruct fill{};
    fill.fillColor = color;
    return fill;
}

}  // namespace refhost::view
