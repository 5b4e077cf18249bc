// A viewport showing the layout page: its view frame, the frame of the element being edited, and
// the notifications the library sends after a change.
#pragma once

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"
#include "refhost/model/ViewFrame.h"

namespace refhost {

class LayoutFrame;

class ViewPort final : public ComObject<IFrameViewPort, IViewPortOutput> {
public:
    explicit ViewPort(std::string name);

    HRESULT GetViewFrame(IViewFrame** viewFrame) override;
    HRESULT Refresh(LONG mode) override;
    HRESULT GetCurrentFrame(ILayoutFrame** frame) override;
    HRESULT SetModified(LONG modified) override;
    HRESULT SetOneToOneOutput(LONG oneToOne) override;

    void setCurrentFrame(LayoutFrame* frame) { current_ = frame; }
    LayoutFrame* currentFrame() const { return current_; }
    ViewFrame& viewFrame() { return viewFrame_; }
    void setViewFrameAvailable(bool available) { viewFrameAvailable_ = available; }
    bool modified() const { return modified_; }
    void clearModified() { modified_ = false; }
    bool oneToOneOutput() const { return oneToOne_; }

private:
    ViewFrame viewFrame_;
    LayoutFrame* current_ = nullptr;
    bool viewFrameAvailable_ = true;
    bool modified_ = false;
    bool oneToOne_ = false;
};

}  // namespace refhost
