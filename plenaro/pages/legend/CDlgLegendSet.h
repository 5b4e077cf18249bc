// The tab "图例文本显示设置" of a legend: the eight layout distances in whole millimetres and the
// number of group columns, and through three buttons the legend title, the settings all group
// titles share and the style of the item descriptions. It edits copies taken when it is built;
// on OK it writes them into the legend and into every group, refits the element's frame to the
// legend's new natural size and has the view redraw it. It finds the element's frame and the
// viewport showing it through the host's current document.
#pragma once

#include "host/Host.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "plenaro/pages/PageKit.h"
#include "plenaro/pages/legend/LegendBody.h"

class CDlgLegendSet : public CGUIPPropertyPage {
public:
    enum { IDD = 1035 };

    explicit CDlgLegendSet(ICartoElement* element);
    ~CDlgLegendSet() override;

    BOOL OnInitDialog() override;
    // Writes the page's copies back, then the framework's apply (which calls OnOK).
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    void OnTitle();
    void OnGroupTitle();
    void OnItemText();
    DECLARE_MESSAGE_MAP()

    // The nine layout numbers, in their validation order.
    int m_nGroupTitleToItems = 0;
    int m_nGroupColumnDistance = 0;
    int m_nGroupRowDistance = 0;
    int m_nItemRowDistance = 0;
    int m_nTitleToGroups = 0;
    int m_nSymbolWidth = 0;
    int m_nItemHeight = 0;
    int m_nSymbolToText = 0;
    int m_nGroupColumns = 0;

    int m_nTitleAlign = 0;
    int m_nTitleShown = 0;
    char m_szTitle[50] = {};  // at most 49 bytes, cut at a character boundary
    TEXT_INFO m_titleStyle{};
    LegendGroupHeader m_groupHeader;  // from the first group; written into every group

    CMapLegend* m_pLegend = nullptr;
    plenaro::HostRef<ILayoutFrame> m_pFrame;       // the element's frame on the page
    plenaro::HostRef<IFrameViewPort> m_pViewPort;  // the viewport showing it

private:
    void CopyFromLegend();
    void WriteToLegend();
    void FindFrame(ICartoElement* element);
    void FindViewPort();
    void ValidateColumns(CDataExchange* dx);

    // The legend's title did not fit m_szTitle and the user has not changed it: OK leaves the
    // legend's whole title in place instead of writing the shortened one.
    bool m_bTitleShortened = false;
};
