// The panel of a bar chart (types 1 and 2) or a broken-line chart (types 5 to 7) on the chart page
// (template 1028): the gap before the first item, the item width and spacing, whether values are
// written at the items, the axis names, their font and the ticks, and the lists of main and
// secondary field names where the chart has them. It edits copies of the part's records read when
// its window is made; OnOK, which the chart page calls on confirmation, writes them back whole.
#pragma once

#include "host/Host.h"
#include "host/controls/CDigitalEdit.h"
#include "host/controls/CPatSymListCtrl.h"
#include "platform/afx/Afx.h"

class CBarDlg : public CDialog {
public:
    enum { IDD = 1028 };

    // `chart` is the chart part, of type 1, 2, 5, 6 or 7.
    explicit CBarDlg(CChartTeam* chart);
    ~CBarDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnAxisFont();
    DECLARE_MESSAGE_MAP()

    double m_dGap = 0;
    double m_dItemWidth = 0;
    double m_dItemSpacing = 0;
    double m_dTickSpacing = 0;
    double m_dMinTick = 0;
    CString m_strXName, m_strYName;
    int m_bShowValues = 0;

    Coord_Info m_coordInfo{};  // records as read: fields the panel does not show go back unchanged
    BarTeam_Info m_barInfo{};
    BrkLinTeam_Info m_lineInfo{};

    CDigitalEdit m_editGap, m_editItemWidth, m_editItemSpacing, m_editTickSpacing, m_editMinTick;
    CPatSymListCtrl m_listMainFields, m_listSecondaryFields;

private:
    bool IsBar() const;
    bool IsBrokenLine() const;
    CCoord* Axes() const;
    void ReadPart();
    void WriteBar();
    void WriteBrokenLine();
    void WriteFieldNames();

    CChartTeam* m_pChartTeam;  // the chart's; never freed here
};
