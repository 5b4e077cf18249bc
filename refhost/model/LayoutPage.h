// The page object of the layout view: its frame, the viewports that show it, and the update the
// map-frame page asks for.
#pragma once

#include <memory>
#include <vector>

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"
#include "refhost/model/PageFrame.h"

namespace refhost {

class ViewPort;

class LayoutPage final : public ComObject<ILayoutPage> {
public:
    LayoutPage(std::string name, const D_RECT* page, const std::vector<std::unique_ptr<ViewPort>>* viewports);
    ~LayoutPage() override;

    HRESULT UpdatePage() override;
    HRESULT GetPageFrame(IPageFrame** frame) override;
    HRESULT GetViewPortAt(LONG index, IFrameViewPort** viewport) override;

    PageFrame& pageFrame() { return frame_; }

private:
    PageFrame frame_;
    const std::vector<std::unique_ptr<ViewPort>>* viewports_;
};

}  // namespace refhost
