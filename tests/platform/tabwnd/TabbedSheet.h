// A sheet written the way a library's three-dimensional tabbed sheet is: the standard sheet with
// its tab control hidden and a tab strip over it that drives the page switching.
#pragma once

#include "platform/afx/Afx.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "platform/tabwnd/CGUIPTabWnd.h"
#include "platform/tabwnd/CGUIPTabbedSheet.h"

class TabbedSheet;

class TabbedSheetTab : public CGUIPTabWnd {
public:
    TabbedSheetTab() { m_bAutoDestroyWindow = FALSE; }
    BOOL SetActiveTab(int index) override;
    TabbedSheet* m_pSheet = nullptr;
};

class TabbedSheet : public CPropertySheet, public CGUIPTabbedSheet {
public:
    explicit TabbedSheet(LPCSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);

    void AddPage(CPropertyPage* page);
    virtual void SyncTabToPage(CPropertyPage* page) override;
    virtual CWnd* CreateTabStrip();
    BOOL OnInitDialog() override;

    TabbedSheetTab m_wndTab;
    HIMAGELIST m_hImages = nullptr;  // empty: tabs carry labels only
    int m_nNavWidth = 100;
    int m_nHeaderHeight = 0;

protected:
    void OnSysColorChange();
    void OnSettingChange(UINT flags, LPCSTR section);
    DECLARE_MESSAGE_MAP()

private:
    void AddTabForPage(int index);
    void FallbackLayout();
};
