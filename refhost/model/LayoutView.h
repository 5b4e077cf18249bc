// The layout view of the document: transform 2 and the page object.
#pragma once

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"
#include "refhost/model/CoordTransform.h"

namespace refhost {

class LayoutPage;

class LayoutView final : public ComObject<ILayoutView> {
public:
    LayoutView(std::string name, const D_RECT* page, LayoutPage* layoutPage);

    HRESULT GetTransform(LONG number, ICoordTransform** transform) override;
    HRESULT GetPage(ILayoutPage** page) override;

    CoordTransform& transform() { return transform_; }
    // A host without a transform, for callers that must cope with none.
    void setTransformAvailable(bool available) { transformAvailable_ = available; }

private:
    CoordTransform transform_;
    LayoutPage* page_;
    bool transformAvailable_ = true;
};

}  // namespace refhost
