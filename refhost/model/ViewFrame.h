// The view window of a viewport: keeps the view rectangles it was asked to redraw.
#pragma once

#include <utility>
#include <vector>

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"

namespace refhost {

class ViewFrame final : public ComObject<IViewFrame> {
public:
    using ComObject::ComObject;

    HRESULT SetViewRect(const D_RECT* rect, const short* flag) override;

    // Rectangles to redraw since the last take, in view coordinates.
    std::vector<D_RECT> takeRedraws() { return std::exchange(redraws_, {}); }

private:
    std::vector<D_RECT> redraws_;
};

}  // namespace refhost
