// Where the layout page lands on a drawing target: page millimetres (y up) to target pixels
// (y down). The page view fits it to its window and zooms it; an export maps the page to an image
// or a document of the page's own size.
#pragma once

#include "host/HostApi.h"
#include "platform/win/WinTypes.h"

namespace refhost::view {

struct PageMapping {
    double scale = 1;  // pixels per millimetre
    double left = 0;   // target x of the page's xmin
    double top = 0;    // target y of the page's ymax
    D_RECT page{};

    // The page at `pixelsPerMm`, its top-left corner at the target's (0, 0).
    static PageMapping Whole(const D_RECT& page, double pixelsPerMm);

    D_DOT toTarget(double x, double y) const;  // unrounded, for drawing that takes doubles
    POINT toClient(double x, double y) const;
    RECT toClient(const D_RECT& rect) const;  // normalised: left <= right, top <= bottom
    D_DOT toPage(double x, double y) const;   // a target point back to page millimetres
};

}  // namespace refhost::view
