// A page of a property sheet: a child dialog made the first time its tab is shown, from its
// template in the resource module that was current when the page object was constructed (so a
// library that switches the resource handle while it builds its pages gets its own dialogs). The
// tab label is the template's caption, unless a caption string id was given.
//
// The sheet calls the overridables:
//   OnSetActive   the page becomes the shown one (after the first time, members to controls)
//   OnKillActive  the page is left: controls to members; FALSE keeps the page shown
//   OnApply       OK or Apply, for every page whose window exists; calls OnOK by default
//   OnReset       Cancel, for every page whose window exists; calls OnCancel by default
//   OnQueryCancel Cancel asks the shown page first; FALSE keeps the sheet open
#pragma once

#include "platform/afx/CDialog.h"

class CPropertySheet;

// The page's own settings, as the desktop's page structure holds them.
inline constexpr DWORD PSP_DEFAULT = 0x0;
inline constexpr DWORD PSP_USETITLE = 0x8;
inline constexpr DWORD PSP_HASHELP = 0x20;
struct PROPSHEETPAGEA {
    DWORD dwFlags = PSP_DEFAULT;
    HINSTANCE hInstance = nullptr;  // where the template is found
    UINT nIDTemplate = 0;
    LPCSTR pszTitle = nullptr;  // the tab label with PSP_USETITLE
};
using PROPSHEETPAGE = PROPSHEETPAGEA;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);
    ~CPropertyPage() override;

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;

    // Marks the page changed (the sheet's Apply button is enabled while a page is) or unchanged.
    void SetModified(BOOL changed = TRUE);
    BOOL IsModified() const { return m_bModified; }
    // After a change that cannot be undone: OK reads "关闭" and Cancel is disabled.
    void CancelToClose();

    // The tab label.
    CString GetCaption() const;
    CPropertySheet* GetSheet() const { return m_pSheet; }

    PROPSHEETPAGE m_psp;

protected:
    const DialogTemplate* FindTemplate() const override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

private:
    friend class CPropertySheet;
    // Makes the page window as a hidden child of the sheet at `rect` (sheet client coordinates).
    BOOL CreatePage(CPropertySheet* sheet, const RECT& rect);

    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;  // from the caption string id, when one was given
    BOOL m_bFirstSetActive = TRUE;
    BOOL m_bModified = FALSE;
};
