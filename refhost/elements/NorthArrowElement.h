// A north arrow (kind 2): a template drawn into a box on the page, in the colour and at the angle
// of its style record. Its extent is the box turned by the angle about its centre.
#pragma once

#include "host/bodies/CNArrowTmpl.h"
#include "host/records/NArrowStyle.h"
#include "refhost/elements/Element.h"

namespace refhost {

class NorthArrowElement final : public ElementImpl<INorthArrowElement> {
public:
    NorthArrowElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_NORTHARROW, std::move(name)) {}

    HRESULT GetArrowTemplate(CNArrowTmpl** tmpl) override { return GiveBody(&tmpl_, tmpl); }
    HRESULT GetArrowStyle(NArrowStyle_Info** style) override { return GiveBody(&style_, style); }
    D_RECT extent() override;

    CNArrowTmpl& arrowTemplate() { return tmpl_; }
    NArrowStyle_Info& style() { return style_; }
    // The unturned box: lower-left corner and size, page millimetres.
    D_RECT box() const { return box_; }
    void setBox(const D_RECT& box) { box_ = box; }

private:
    CNArrowTmpl tmpl_;
    NArrowStyle_Info style_{1, 0.0f};
    D_RECT box_{};
};

}  // namespace refhost
