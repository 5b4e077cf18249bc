// A modal property sheet: a dialog with the standard tab control (one item per page, labelled with
// the page's caption) above the page area, and OK (1) "确定", Cancel (2) "取消", Apply (12321)
// "应用(&A)" and, with PSH_HASHELP, Help (9) "帮助" at the bottom right. The sheet is as big as
// its largest page template.
//
//   switching pages   the page being left runs OnKillActive (its data exchange); when that fails
//                     it stays. Tabs, SetActivePage, Ctrl+Tab / Ctrl+PageDown (next) and
//                     Ctrl+Shift+Tab / Ctrl+PageUp (previous) all switch this way.
//   OK, Enter         the active page's OnKillActive, then OnApply of every page whose window
//                     exists, in tab order; then the sheet ends with IDOK
//   Apply             the same without ending; disabled until a page calls SetModified(TRUE)
//   Cancel, Escape,   the active page's OnQueryCancel, then OnReset of every created page; the
//   the close box     sheet ends with IDCANCEL
//
// A derived sheet overrides OnInitDialog and calls the base first: by then the sheet window, the
// tab control and the first page exist.
#pragma once

#include <vector>

#include "platform/afx/CPropertyPage.h"
#include "platform/afx/CTabCtrl.h"

inline constexpr DWORD PSH_DEFAULT = 0x0;
inline constexpr DWORD PSH_PROPTITLE = 0x1;    // SetTitle: "<caption> 属性"
inline constexpr DWORD PSH_NOAPPLYNOW = 0x80;  // no Apply button
inline constexpr DWORD PSH_HASHELP = 0x200;    // a Help button
struct PROPSHEETHEADERA {
    DWORD dwFlags = PSH_DEFAULT;
    HWND hwndParent = nullptr;
    LPCSTR pszCaption = nullptr;
    UINT nStartPage = 0;
};
using PROPSHEETHEADER = PROPSHEETHEADERA;

class CPropertySheet : public CWnd {
public:
    CPropertySheet();
    explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    // Pages belong to their creator; the sheet only refers to them. A page added while the sheet
    // runs gets its tab at once.
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);

    virtual INT_PTR DoModal();  // IDOK or IDCANCEL; -1 without pages or when a template is missing
    void SetTitle(LPCSTR caption, UINT style = 0);
    void EndDialog(int result);

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(CPropertyPage* page) const;  // -1 when it is not in the sheet
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Before DoModal: the page shown first. While running: FALSE when the current page refuses
    // to be left (or the page cannot be made).
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    CTabCtrl* GetTabControl() const { return const_cast<CTabCtrl*>(&m_tabCtrl); }
    void CancelToClose();

    virtual BOOL OnInitDialog();
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wp, LPARAM lp) override;

    PROPSHEETHEADER m_psh;
    CWnd* m_pParentWnd = nullptr;

protected:
    void OnOKButton();
    void OnCancelButton();
    void OnApplyNow();
    void OnHelpButton();
    void OnTabChanging(NMHDR* header, LRESULT* result);
    void OnTabChanged(NMHDR* header, LRESULT* result);
    void OnSysColorChange();
    void OnSettingChange(UINT flags, LPCSTR section);

    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    void ForgetPage(CPropertyPage* page);
    void PageChanged(CPropertyPage* page);
    void BuildSheet();
    void LayoutSheet();
    void FocusFirstControl();
    bool HasButton(int id) const;       // whether the flags ask for this button
    std::vector<HWND> Buttons() const;  // those the sheet has, left to right
    void RaiseButtons();
    RECT PageRect() const;  // where the shown page goes, in client coordinates
    bool ActivatePage(int index, bool validate);
    bool ValidateActivePage();
    bool ApplyPages();
    void InsertTab(int index);

    std::vector<CPropertyPage*> m_pages;
    int m_nActive = -1;  // while the window exists
    CString m_strCaption;
    CTabCtrl m_tabCtrl;
    SIZE m_pageSize{};       // of the largest page template, in pixels
    RECT m_tabInsets{};      // tab control window rectangle minus its display area
    RECT m_pageRectNoTab{};  // the page area when there is no tab control
};
