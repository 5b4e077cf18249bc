/*
 * Answers for the page object with its own frame and the document's viewports, whose list it only
 * points to, so viewports added later are found too.
 */
#include "refhost/model/LayoutPage.h"

#include "refhost/model/ViewPort.h"
#include "refhost/services/CallLog.h"

namespace refhost {

LayoutPage::LayoutPage(std::string name, const D_RECT* page,
                       const std::vector<std::unique_ptr<ViewPort>>* viewports)
    : ComObject(name), frame_(name + " frame", page), viewports_(viewports) {}

LayoutPage::~LayoutPage() = default;

HRESULT LayoutPage::UpdatePage() {
    CallLog::instance().append("UpdatePage");
    return S_OK;
}

HRESULT LayoutPage::GetPageFrame(IPageFrame** frame) {
    return HandOut(&frame_, frame);
}

HRESULT LayoutPage::GetViewPortAt(LONG index, IFrameViewPort** viewport) {
    ViewPort* found = nullptr;
    // The sign is tested before the cast, since a negative index would become a huge size_t; an
    // index out of range gives S_FALSE and null.
    if (index >= 0 && static_cast<size_t>(index) < viewports_->size()) found = (*viewports_)[index].get();
    return HandOut<IFrameViewPort>(found, viewport);
}

}  // namespace refhost
