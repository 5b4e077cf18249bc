// A legend (kind 1): its body is a CMapLegend; its extent is the legend's natural rectangle.
#pragma once

#include "host/bodies/CMapLegend.h"
#include "refhost/elements/Element.h"

namespace refhost {

class LegendElement final : public ElementImpl<ILegendElement> {
public:
    LegendElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_LEGEND, std::move(name)) {}

    HRESULT GetMapLegend(CMapLegend** legend) override { return GiveBody(&legend_, legend); }
    D_RECT extent() override;

    CMapLegend& legend() { return legend_; }

private:
    CMapLegend legend_;
};

}  // namespace refhost
