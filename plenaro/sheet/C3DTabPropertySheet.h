// The modal property sheet every attribute dialog is shown in: the framework's sheet, with its
// standard tab control hidden and a three-dimensional tab strip driving the page switches in its
// place. Pages, OK, Cancel, Apply and validation are the framework sheet's own.
#pragma once

#include "platform/afx/Afx.h"
#include "platform/afx/CImageList.h"
#include "platform/tabwnd/CGUIPTabbedSheet.h"
#include "plenaro/sheet/C3DTabPropSheetTab.h"

class C3DTabPropertySheet : public CPropertySheet, public CGUIPTabbedSheet {
public:
    C3DTabPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~C3DTabPropertySheet() override;

    // Adds the page to the sheet; once the sheet window exists the page also gets its tab.
    void AddPage(CPropertyPage* page);

    // Makes the strip show the tab of the page that became active.
    void SyncTabToPage(CPropertyPage* page) override;
    // Creates the tab strip with a tab for every page, and returns it.
    virtual CWnd* CreateTabStrip();

    BOOL OnInitDialog() override;

protected:
    void OnSysColorChange();
    void OnSettingChange(UINT flags, LPCSTR section);
    DECLARE_MESSAGE_MAP()

    C3DTabPropSheetTab m_wndTab;
    CImageList m_imageList;  // created empty: tabs carry labels only
    int m_nNavigationWidth = 100;  // used only by the fallback layout
    int m_nHeaderHeight = 0;  // used only by the fallback layout

private:
    void AddTabForPage(int index);
    void LayoutWithoutStrip();
    bool HasImages() const { return m_imageList.GetSafeHandle() && m_imageList.GetImageCount() > 0; }
};
