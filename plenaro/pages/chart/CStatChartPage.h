// The tab "统计图设置" of a statistic chart: an icon list of the chart's three parts (title, legend,
// chart), the position and size of the chosen part, and under them the panel of that part. The
// chart body comes from the current chart sheet.
//
// On confirmation the page writes the show-frame option into every part, then either has the
// panels write their settings and places the title by its alignment, or, with
// "根据边框大小调整数据大小" ticked, fits every part into the chart's frame at the typed position and
// size, scaling its contents (the panels are then not written). Either way the element's box on
// the page follows the change of the element's extent and the view redraws it.
#pragma once

#include <memory>

#include "host/Host.h"
#include "host/controls/CDigitalEdit.h"
#include "platform/afx/CImageList.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "plenaro/pages/PageKit.h"
#include "plenaro/pages/chart/CStatLegendDlg.h"
#include "plenaro/pages/chart/CStatTitleDlg.h"

class CStatChartPage : public CGUIPPropertyPage {
public:
    enum { IDD = 1025 };

    CStatChartPage(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element);
    ~CStatChartPage() override;

    BOOL OnInitDialog() override;
    // Writes the chart (see above), then the framework's apply (which calls OnOK).
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnPartChanged(NMHDR* header, LRESULT* result);
    void OnFitToFrame();
    void OnRecalculateRange();
    DECLARE_MESSAGE_MAP()

    // Position and size of one part: x, y of its position, width and height of its frame.
    struct PartBox {
        double x = 0, y = 0, width = 0, height = 0;
    };
    enum { kParts = 3 };

    PartBox m_parts[kParts];
    double m_dX = 0, m_dY = 0, m_dWidth = 0, m_dHeight = 0;  // the fields, of the current part
    int m_nCurrentPart = 0;
    int m_bShowFrame = 0;

    CStatTitleDlg m_titleDlg;
    CStatLegendDlg m_legendDlg;
    std::unique_ptr<CDialog> m_pChartDlg;  // the bar or pie panel; none for another chart type

    CDigitalEdit m_editX, m_editY, m_editWidth, m_editHeight;
    CListCtrl m_listParts;
    CImageList m_imageList;

    CStatChart* m_pChart = nullptr;  // the element's, through the chart sheet; never freed here
    plenaro::HostRef<ICartoElement> m_pElement;
    plenaro::HostRef<IFrameViewPort> m_pViewPort;
    plenaro::HostRef<IGisDocument> m_pDocument;

private:
    CBaseTeam* Part(int index) const { return m_pChart ? m_pChart->GetTeam(index) : nullptr; }
    CDialog* PanelOf(int part);
    void ReadParts();
    void CreateChartPanel();
    void FillPartList();
    void ShowFields(const PartBox& box);
    void ShowDecimals();
    void EnableFields(bool enable);
    bool PanelsRead();
    void WritePanels();
    void PlaceTitle();
    void FitPartsToFrame();
    void FollowExtent(const D_RECT& before);
};
