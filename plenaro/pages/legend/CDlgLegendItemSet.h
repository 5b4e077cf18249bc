// The tab "图例分组条目设置" of a legend: its groups on the left (one title a row), the items of the
// selected group on the right (a symbol and a name a row), a toolbar above each list to move and
// delete rows, and the symbol type of new items below. Each list ends with an empty placeholder
// row; double-clicking it adds a group (the user types its title) or an item (the user picks its
// symbol in the host's style dialog, then types its name). A bracket links the selected group to
// the item list.
//
// The page owns its working copies: a record list (CMyPtrList) per group row as the row's data,
// and a cell record per item row. The item list is committed into the shown group's record list
// when another group is clicked, a group is added, and at OK. On OK the legend's groups are
// rebuilt from the rows, the element's frame is refitted to the legend's new size and redrawn.
#pragma once

#include <string_view>

#include "host/Host.h"
#include "host/controls/CPatSymListCtrl.h"
#include "platform/afx/CToolTipCtrl.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "plenaro/controls/CTrueColorToolBar.h"
#include "plenaro/pages/PageKit.h"
#include "plenaro/pages/legend/CMyPtrList.h"
#include "plenaro/pages/legend/LegendBody.h"

class CDlgLegendItemSet : public CGUIPPropertyPage {
public:
    enum { IDD = 1153 };

    CDlgLegendItemSet(ICartoElement* element, IFrameViewPort* viewPort, IGisDocument* document);
    ~CDlgLegendItemSet() override;

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnSetActive() override;

    // Fills the group list from the legend and shows the first group's items.
    void LoadGroups();
    // Writes the item list into the shown group's record list (names trimmed of `trim` at their
    // end; with `freeCells` the rows' cell records are freed). FALSE when the shown group's row
    // has no record list.
    BOOL CommitItemList(bool freeCells, std::string_view trim);

    // The bracket from the selected group row to the item list, in page client coordinates.
    struct Connector {
        bool computed = false;
        int x = 0, top = 0, bottom = 0;  // the vertical stroke and its two ends
        int anchorX = 0, anchorY = 0;    // beside the selected group row
    };
    const Connector& GetConnector() const { return m_connector; }
    int GetSelectedGroup() const { return m_nSelectedGroup; }
    int GetShownGroup() const { return m_nShownGroup; }
    int GetCurrentItem() const { return m_nCurrentItem; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

    void OnClickGroupList(NMHDR* header, LRESULT* result);
    void OnClickItemList(NMHDR* header, LRESULT* result);
    void OnDblClickItemList(NMHDR* header, LRESULT* result);
    LRESULT OnGroupTitled(WPARAM wp, LPARAM lp);
    LRESULT OnIdleUpdateCmdUI(WPARAM wp, LPARAM lp);
    void OnDeleteItem();
    void OnItemUp();
    void OnItemDown();
    void OnDeleteGroup();
    void OnGroupUp();
    void OnGroupDown();
    void OnUpdateDeleteItem(CCmdUI* ui);
    void OnUpdateItemUp(CCmdUI* ui);
    void OnUpdateItemDown(CCmdUI* ui);
    void OnUpdateDeleteGroup(CCmdUI* ui);
    void OnUpdateGroupUp(CCmdUI* ui);
    void OnUpdateGroupDown(CCmdUI* ui);
    BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    void OnPaint();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CPatSymListCtrl m_listGroup;  // a title a row; the row's data is its CMyPtrList
    CPatSymListCtrl m_listItem;   // the shown group's items: symbol cell, name
    CTrueColorToolBar m_wndGroupToolBar;
    CTrueColorToolBar m_wndItemToolBar;
    CComboBox m_comboSymbolType;
    int m_nSelectedGroup = -1;
    int m_nShownGroup = -1;  // whose record list the next commit writes
    int m_nCurrentItem = -1;
    CToolTipCtrl m_tooltip;
    Connector m_connector;
    short m_nPickedType = 0;  // SYMBOL_POINT, _LINE or _AREA of the last accepted symbol dialog
    SYMBOL_STYLE m_pickedStyle{};
    CMapLegend* m_pLegend = nullptr;
    LegendGroupHeader m_groupHeader;  // from the legend's first group
    plenaro::HostRef<IFrameViewPort> m_viewPort;
    plenaro::HostRef<IGisDocument> m_document;

private:
    void UpdateToolBars();
    BOOL CreateToolBar(CTrueColorToolBar& bar, UINT toolbarId, UINT normal, UINT disabled);
    void PlaceToolBar(CTrueColorToolBar& bar, const CWnd& list);
    void ClickGroupRow(int row);
    void ShowGroupItems(int group);
    BOOL PickSymbol();
    void SwapGroupRows(int a, int b);
    void MoveItem(int from, int to);
    void ComputeConnector();
    void WriteBack();
    void FreeWorkingCopies();
    CMyPtrList* GroupRecords(int row) const;
    static void Mark(CListCtrl& list, int row);
};
