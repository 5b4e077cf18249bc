#include "plenaro/pages/chart/CChartSheet.h"

#include "plenaro/pages/PageKit.h"

namespace {
CChartSheet* g_currentChartSheet = nullptr;
}  // namespace

BEGIN_MESSAGE_MAP(CChartSheet, C3DTabPropertySheet)
    ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
END_MESSAGE_MAP()

CChartSheet::CChartSheet(LPCSTR caption, CWnd* parent, ICartoElement* element, UINT selectPage)
    : C3DTabPropertySheet(caption, parent, selectPage) {
    plenaro::HostRef<IChartElement> chart = plenaro::QueryHost<IChartElement>(element);
    if (chart) chart->GetChart(&m_pChart);
    g_currentChartSheet = this;
}

// The pointer is dropped with the sheet, so nothing reads a sheet that is gone.
CChartSheet::~CChartSheet() {
    if (g_currentChartSheet == this) g_currentChartSheet = nullptr;
}

CChartSheet* CChartSheet::Current() {
    return g_currentChartSheet;
}

BOOL CChartSheet::OnInitDialog() {
    BOOL result = C3DTabPropertySheet::OnInitDialog();
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(TRUE);
    return result;
}

// Apply reaches no page: the chart's parts are written once, by OK.
void CChartSheet::OnApplyNow() {}
