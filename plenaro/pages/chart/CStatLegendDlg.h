// The chart legend's panel on the chart page (template 1026): the legend's five spacings and its
// rows and columns, the items' text attributes through "字体", and the item list with each item's
// colour and name. It edits copies read when its window is made; OnOK, which the chart page calls
// on confirmation, writes them into the legend part, keeps the chart part's colour list equal to
// the items' colours and refits the legend's frame.
#pragma once

#include <memory>
#include <vector>

#include "host/Host.h"
#include "host/controls/CDigitalEdit.h"
#include "host/controls/CPatSymListCtrl.h"
#include "platform/afx/Afx.h"

class CStatLegendDlg : public CDialog {
public:
    enum { IDD = 1026 };

    CStatLegendDlg();
    ~CStatLegendDlg() override;

    // The part the panel edits and the chart part whose colour list follows the items' colours;
    // either may be none.
    void Bind(CLegendTeam* legend, CChartTeam* chart) {
        m_pLegendTeam = legend;
        m_pChartTeam = chart;
    }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnFont();
    DECLARE_MESSAGE_MAP()

    LegendTeam_Info m_info{};  // as read: fields the panel does not show go back unchanged
    double m_dSymbolHeight = 0;
    double m_dSymbolWidth = 0;
    double m_dRowSpacing = 0;
    double m_dSymbolToText = 0;
    double m_dColumnSpacing = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
    TEXT_INFO m_itemText{};

    CDigitalEdit m_editSymbolHeight, m_editSymbolWidth, m_editSymbolToText, m_editRowSpacing,
        m_editColumnSpacing;
    CPatSymListCtrl m_listItems;

private:
    void FillItems();
    void WriteItems();

    std::vector<std::unique_ptr<display_Info>> m_cells;  // the colour cells of the list's rows
    CLegendTeam* m_pLegendTeam = nullptr;                // the chart's; never freed here
    CChartTeam* m_pChartTeam = nullptr;
};
