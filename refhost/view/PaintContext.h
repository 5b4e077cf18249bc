// What an element's painter draws with: the target context, where the page lands on it, and where
// the element lands on the page. An element is drawn inside its frame: its own extent (the
// rectangle its body computes) is mapped onto the frame's rectangle, so moving or resizing the
// frame moves or resizes the drawing. Styles are drawn by the host's display device, in target
// pixels, so the page looks like the previews of the style dialogs.
#pragma once

#include <string>
#include <vector>

#include "refhost/services/CallLog.h"
#include "refhost/services/DisplayDevice.h"
#include "refhost/view/PageMapping.h"

namespace refhost::view {

class PaintContext {
public:
    // `extent` is the element's own rectangle, `frame` the frame's, both in page millimetres.
    PaintContext(HDC dc, const PageMapping& page, const D_RECT& extent, const D_RECT& frame);
    ~PaintContext();
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    HDC dc() const { return dc_; }
    // A point of the element's body (page millimetres) on the target, unrounded and rounded.
    D_DOT at(double x, double y) const;
    POINT pixel(double x, double y) const;
    // A length of the body (a width, a text height) in target pixels. Sizes follow the smaller of
    // the frame's two stretches, so a drawing never outgrows its frame.
    double length(double mm) const { return mm * lengthScale_; }
    // A rectangle of the body on the target, normalised.
    RECT pixels(const D_RECT& rect) const;
    RECT frame() const { return page_.toClient(frame_); }
    const D_RECT& frameRect() const { return frame_; }

    // The display device drawing on the target in its pixels, lengths at length(1) per mm.
    DisplayDevice& device() { return device_; }
    // A text of GBK characters at `topLeft` (target pixels) in a style: one DrawTextLine.
    void text(const D_DOT& topLeft, std::string_view gbk, const TEXT_INFO& style);
    // A polyline and a filled ring of the body (page millimetres) in a style.
    void line(const std::vector<D_DOT>& body, const LINSTYLE_INFOstruct& style);
    void area(const std::vector<D_DOT>& ring, const PATTERN_INFOstruct& fill);

private:
    HDC dc_;
    PageMapping page_;
    D_RECT extent_;
    D_RECT frame_;
    double sx_ = 1, sy_ = 1, lengthScale_ = 1;
    CallLogPause pause_;  // drawing the page is the host's own business, not the library's
    DisplayDevice device_{"page view device"};
};

// A plain solid line of a colour number and a width in millimetres.
LINSTYLE_INFOstruct SolidLine(LONG color, double width);
// A plain solid fill of a colour number.
PATTERN_INFOstruct SolidFill(LONG color);

}  // namespace refhost::view
