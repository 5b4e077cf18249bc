/*
 * Converts page points to view pixels, reading the page rectangle through its pointer at each
 * call.
 */
#include "refhost/model/CoordTransform.h"

namespace refhost {

D_DOT CoordTransform::toView(double x, double y) const {
    // With xmin 0 and ymax 297, page point (10, 287) gives view (40, 40).
    return {(x - page_->xmin) * kPixelsPerMm, (page_->ymax - y) * kPixelsPerMm};
}

HRESULT CoordTransform::TransformPoint(double x, double y, double* outX, double* outY) {
    if (outX == nullptr || outY == nullptr) return E_POINTER;
    D_DOT v = toView(x, y);
    *outX = v.x;
    *outY = v.y;
    return S_OK;
}

}  // namespace refhost
