// An element that only has an extent: a kind the host does not know. It answers only the common
// interfaces.
#pragma once

#include "refhost/elements/Element.h"

namespace refhost {

class ExtentElement final : public ElementImpl<> {
public:
    ExtentElement(LONG key, LONG kind, std::string name) : ElementImpl(key, kind, std::move(name)) {}

    D_RECT extent() override { return extent_; }
    void setExtent(const D_RECT& extent) { extent_ = extent; }

private:
    D_RECT extent_{};
};

}  // namespace refhost
