// The frame of the page object: the page rectangle.
#pragma once

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"

namespace refhost {

class PageFrame final : public ComObject<IPageFrame> {
public:
    PageFrame(std::string name, const D_RECT* page) : ComObject(std::move(name)), page_(page) {}

    HRESULT GetPageRect(D_RECT* rect) override {
        if (rect == nullptr) return E_POINTER;
        *rect = *page_;
        return S_OK;
    }

private:
    const D_RECT* page_;
};

}  // namespace refhost
