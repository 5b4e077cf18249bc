// A picture (kind 14): an image file shown in a rectangle. It answers only the common interfaces.
#pragma once

#include "refhost/elements/Element.h"

namespace refhost {

class PictureElement final : public ElementImpl<> {
public:
    PictureElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_PICTURE, std::move(name)) {}

    D_RECT extent() override { return extent_; }

    const std::string& file() const { return file_; }  // UTF-8 path, as the document names it
    void setFile(std::string file) { file_ = std::move(file); }
    void setExtent(const D_RECT& extent) { extent_ = extent; }

private:
    std::string file_;
    D_RECT extent_{};
};

}  // namespace refhost
