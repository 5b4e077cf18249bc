// Transform 2 of the layout view: page millimetres to view pixels. The view shows the page at
// kPixelsPerMm, the page's upper-left corner at view (0, 0), y turned downwards.
#pragma once

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"

namespace refhost {

class CoordTransform final : public ComObject<ICoordTransform> {
public:
    static constexpr double kPixelsPerMm = 4.0;

    CoordTransform(std::string name, const D_RECT* page) : ComObject(std::move(name)), page_(page) {}

    HRESULT TransformPoint(double x, double y, double* outX, double* outY) override;
    D_DOT toView(double x, double y) const;

private:
    const D_RECT* page_;
};

}  // namespace refhost
