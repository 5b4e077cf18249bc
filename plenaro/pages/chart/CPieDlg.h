// The panel of a pie chart (type 3) or a three-dimensional pie (type 4) on the chart page
// (template 1029): the long and short axis, the thickness (three-dimensional pies only), the
// values' font and whether values are shown as real values or percentages. It edits copies read
// when its window is made; OnOK, which the chart page calls on confirmation, writes them back.
#pragma once

#include "host/Host.h"
#include "host/controls/CDigitalEdit.h"
#include "platform/afx/Afx.h"

class CPieDlg : public CDialog {
public:
    enum { IDD = 1029 };

    // `chart` is the chart part, of type 3 or 4.
    explicit CPieDlg(CChartTeam* chart);
    ~CPieDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnValueFont();
    DECLARE_MESSAGE_MAP()

    double m_dLongAxis = 0;
    double m_dShortAxis = 0;
    double m_dThickness = 0;
    BYTE m_displayMode = 0;  // 0 real values, 1 percentages
    TEXT_INFO m_valueText{};
    PieTeam_Info m_pieInfo{};  // records as read: fields the panel does not show go back unchanged
    TDPieTeam_Info m_pie3DInfo{};

    CDigitalEdit m_editLongAxis, m_editShortAxis, m_editThickness;

private:
    bool Is3D() const { return m_pChartTeam && m_pChartTeam->m_chartType == CHART_3DPIE; }
    bool IsPie() const { return m_pChartTeam && m_pChartTeam->m_chartType == CHART_PIE; }

    CChartTeam* m_pChartTeam;  // the chart's; never freed here
};
