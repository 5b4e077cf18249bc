// A scale bar (kind 3): a template and a body placed at an origin. Its extent is the bar's length
// on the page (the ground length at the map's scale) by the height of bar, ticks and values.
#pragma once

#include "host/bodies/CDrs_ScaleBar.h"
#include "host/bodies/CScaleBarTmpl.h"
#include "refhost/elements/Element.h"

namespace refhost {

class ScaleBarElement final : public ElementImpl<IScaleBarElement> {
public:
    ScaleBarElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_SCALEBAR, std::move(name)) {}

    HRESULT GetScaleBarTemplate(CScaleBarTmpl** tmpl) override { return GiveBody(&tmpl_, tmpl); }
    HRESULT GetScaleBarBody(CDrs_ScaleBar** body) override { return GiveBody(&body_, body); }
    D_RECT extent() override;

    CScaleBarTmpl& scaleBarTemplate() { return tmpl_; }
    CDrs_ScaleBar& body() { return body_; }
    D_DOT origin() const { return origin_; }
    void setOrigin(const D_DOT& origin) { origin_ = origin; }

private:
    CScaleBarTmpl tmpl_;
    CDrs_ScaleBar body_;
    D_DOT origin_{};
};

}  // namespace refhost
