// A dialog shaped like the legend editor's group side, for the driver and script tests of lists,
// toolbars and tooltips: an owner-drawn report list of titles ending in an empty row, where a
// double click on a row edits its title and a title entered on the empty row adds a row below it;
// a toolbar whose delete button is enabled only while a title row is selected; and a tooltip on
// the list.
#pragma once

#include <string>
#include <vector>

#include "platform/afx/Afx.h"

namespace listtest {

enum : UINT {
    kDialog = 8401,
    kGroups = 1324,
    kToolbar = 8402,  // toolbar resource
    kDelete = 32776,
    kUp = 32777,
};
inline constexpr int kRowHeight = 20;
inline constexpr UINT kHintDelay = 100;

// An owner-drawn list with rows 20 pixels high: each row shows its text on the highlight colour
// when selected. A title entered on the last row tells the parent with message 0x7EC.
class TitleList : public CListCtrl {
public:
    void SetItemHeight(int height);
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;
    std::vector<int> drawn;  // rows drawn since the last clear

protected:
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    int height_ = kRowHeight;
};

class GroupListDialog : public CDialog {
public:
    GroupListDialog() : CDialog(kDialog) {}
    TitleList groups;
    CToolBar toolBar;
    CToolTipCtrl tips;
    std::vector<std::string> heard;  // "click ROW", "added ROW", "deleted ROW"

    static void RegisterResources();  // the dialog template and toolbar resource, in the test module

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnClickGroups(NMHDR* header, LRESULT* result);
    void OnDoubleClickGroups(NMHDR* header, LRESULT* result);
    LRESULT OnTitleEntered(WPARAM, LPARAM);
    void OnDelete();
    void OnUpdateDelete(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()
};

}  // namespace listtest
