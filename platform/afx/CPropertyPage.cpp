/*
 * Runs one page's life: it creates the child dialog from its template, moves data between controls
 * and members as the page is shown and left, and reports changes to the sheet. The sheet calls
 * CreatePage first and OnSetActive after it; m_bFirstSetActive links the two, so that data just
 * loaded is not loaded twice.
 */
#include "platform/afx/CPropertyPage.h"

#include "platform/afx/CPropertySheet.h"
#include "platform/afx/ModuleState.h"
#include "platform/win/DialogTemplate.h"

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId) {
    m_psp.hInstance = AfxGetResourceHandle();
    m_psp.nIDTemplate = templateId;
    if (captionId && m_strCaption.LoadString(captionId)) {
        m_psp.dwFlags |= PSP_USETITLE;
        // The pointer aims into m_strCaption, a member, so the text lasts as long as the page
        // does. Without the title flag GetCaption uses the template's caption.
        m_psp.pszTitle = m_strCaption;
    }
}

CPropertyPage::~CPropertyPage() {
    if (m_pSheet) m_pSheet->ForgetPage(this);
}

const DialogTemplate* CPropertyPage::FindTemplate() const {
    return plat::FindDialogTemplate(m_psp.hInstance, static_cast<int>(m_psp.nIDTemplate));
}

CString CPropertyPage::GetCaption() const {
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return CString(m_psp.pszTitle);
    const DialogTemplate* tmpl = FindTemplate();
    return tmpl ? CString(tmpl->caption) : CString();
}

BOOL CPropertyPage::CreatePage(CPropertySheet* sheet, const RECT& rect) {
    const DialogTemplate* found = FindTemplate();
    if (!found || !sheet || !sheet->m_hWnd) return FALSE;
    // The changes are made to a copy, so the found template stays as it is. WS_VISIBLE is dropped
    // because the sheet's ActivatePage shows the page after OnSetActive.
    DialogTemplate tmpl = *found;
    tmpl.style =
        (tmpl.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | WS_VISIBLE)) |
        WS_CHILD | DS_CONTROL;
    tmpl.x = 0;
    tmpl.y = 0;
    m_bFirstSetActive = TRUE;
    // The page's template module is current while its window is made, for whatever it loads.
    HINSTANCE saved = AfxGetResourceHandle();
    AfxSetResourceHandle(m_psp.hInstance);
    BOOL ok = CreateFromTemplate(tmpl, sheet->m_hWnd);
    AfxSetResourceHandle(saved);
    if (!ok) return FALSE;
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

BOOL CPropertyPage::OnInitDialog() {
    return CDialog::OnInitDialog();
}

// The page object can be shown again with a new window, whose first activation must again count as
// the first.
void CPropertyPage::PostNcDestroy() {
    m_bFirstSetActive = TRUE;
    m_bModified = FALSE;
    CDialog::PostNcDestroy();
}

BOOL CPropertyPage::OnSetActive() {
    // The first activation follows OnInitDialog, which has just filled the controls.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() {
    // The data exchange gives FALSE on input that fails validation, and the page is then not left.
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() {
    OnCancel();
}
BOOL CPropertyPage::OnQueryCancel() {
    return TRUE;
}

// The sheet ends itself; a page's OK and Cancel only confirm or drop the page's own work.
void CPropertyPage::OnOK() {
    m_bModified = FALSE;
}
void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL changed) {
    m_bModified = changed;
    if (m_pSheet) m_pSheet->PageChanged(this);
}

void CPropertyPage::CancelToClose() {
    if (m_pSheet) m_pSheet->CancelToClose();
}
