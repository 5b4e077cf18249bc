// A statistic chart (kind 7): its body is a CStatChart placed at its origin; its extent is the box
// of its three parts, so it follows every change of a part's position or frame.
#pragma once

#include "host/bodies/CStatChart.h"
#include "refhost/elements/Element.h"

namespace refhost {

class ChartElement final : public ElementImpl<IChartElement> {
public:
    ChartElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_CHART, std::move(name)) {
        chart_.SetOwnerKey(key);
    }

    HRESULT GetChart(CStatChart** chart) override { return GiveBody(&chart_, chart); }
    D_RECT extent() override;

    CStatChart& chart() { return chart_; }

private:
    CStatChart chart_;
};

}  // namespace refhost
