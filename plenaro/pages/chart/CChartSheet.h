// The sheet of a statistic chart, "统计图属性": the tabbed sheet with the chart page first. It
// takes the chart body from the element when it is built and records itself as the current
// chart sheet, through which the chart page and its panels reach the body. Its Apply button is
// enabled and does nothing: the chart is written only by OK.
#pragma once

#include "host/Host.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"

class CChartSheet : public C3DTabPropertySheet {
public:
    CChartSheet(LPCSTR caption, CWnd* parent, ICartoElement* element, UINT selectPage = 0);
    ~CChartSheet() override;

    BOOL OnInitDialog() override;

    // The chart body of the element, null when the element is no chart.
    CStatChart* GetChart() const { return m_pChart; }
    // The sheet built last, for the chart page and its panels; null once it is gone.
    static CChartSheet* Current();

protected:
    void OnApplyNow();
    DECLARE_MESSAGE_MAP()

private:
    CStatChart* m_pChart = nullptr;  // the element's; never freed here
};
