/*
 * Creates dialogs from templates and runs them. DoModal finds the template, picks an owner,
 * creates the window and passes it to AfxRunModal, which loops for a result and then destroys the
 * window; Create stops once the window is made. WindowProc turns WM_INITDIALOG into OnInitDialog,
 * and the message map routes IDOK and IDCANCEL to handlers that finish through EndDialog.
 */
#include "platform/afx/CDialog.h"

#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"
#include "platform/win/DialogTemplate.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_nIDHelp(templateId), m_nIDTemplate(templateId), m_pParentWnd(parent) {}

const DialogTemplate* CDialog::FindTemplate() const {
    return plat::FindDialogTemplate(AfxGetResourceHandle(), static_cast<int>(m_nIDTemplate));
}

HWND AfxGetModalOwner(CWnd* parent) {
    if (parent && parent->m_hWnd) return ::GetAncestorTopLevel(parent->m_hWnd);
    if (HWND modal = plat::InnermostModalWindow()) return modal;
    if (HWND active = ::GetActiveWindow()) return active;
    CWnd* main = AfxGetMainWnd();
    return main ? main->m_hWnd : nullptr;
}

INT_PTR CDialog::DoModal() {
    const DialogTemplate* found = FindTemplate();
    // An object that already has a window is refused, since it can hold only one handle.
    if (!found || m_hWnd) return -1;
    DialogTemplate tmpl = *found;
    // Changes a copy, leaving the found template as it was. A modal dialog must be a top-level
    // popup, so the child styles go.
    tmpl.style = (tmpl.style & ~(WS_CHILD | DS_CONTROL)) | WS_POPUP | WS_VISIBLE;
    HWND owner = AfxGetModalOwner(m_pParentWnd);
    if (!CreateFromTemplate(tmpl, owner)) return -1;
    return AfxRunModal(m_hWnd, owner);
}

INT_PTR AfxRunModal(HWND modal, HWND owner) {
    // An owner that was already disabled, say by an outer modal dialog, must stay so afterwards.
    bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
    HWND focus = ::GetFocus();
    // Leaves the focus alone if OnInitDialog has already put it inside the dialog.
    if (!focus || ::GetAncestorTopLevel(focus) != modal) ::SetActiveWindow(modal);
    INT_PTR result = plat::RunModalLoop(modal);
    // Must precede DestroyWindow: with the owner still disabled, activation could pass to an
    // unrelated window.
    if (ownerWasEnabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
    ::DestroyWindow(modal);
    if (owner && ::IsWindow(owner)) ::SetActiveWindow(owner);
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    if (!m_nIDHelp) m_nIDHelp = templateId;
    m_pParentWnd = parent;
    const DialogTemplate* found = FindTemplate();
    if (!found) return FALSE;
    HWND parentHandle = parent ? parent->m_hWnd : nullptr;
    // A child template can't be created without a parent window.
    if ((found->style & (WS_CHILD | DS_CONTROL)) && !parentHandle) return FALSE;
    return CreateFromTemplate(*found, parentHandle);
}

void CDialog::EndDialog(int result) {
    if (m_hWnd) ::EndDialog(m_hWnd, result);
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    return CWnd::WindowProc(message, wp, lp);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When UpdateData fails, the dialog stays open for the user to correct the input.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::NextDlgCtrl() const {
    if (HWND next = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE)) ::SetFocus(next);
}

void CDialog::PrevDlgCtrl() const {
    if (HWND prev = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE)) ::SetFocus(prev);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control && control->m_hWnd) AfxGotoDlgCtrl(control->m_hWnd);
}

void AfxGotoDlgCtrl(HWND control) {
    ::SetFocus(control);
    // The range 0 to -1 selects all the text.
    if (::SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        ::SendMessageA(control, EM_SETSEL, 0, -1);
}

void CDialog::SetDefID(UINT id) {
    SendMessage(DM_SETDEFID, id);
}
DWORD CDialog::GetDefID() const {
    return static_cast<DWORD>(SendMessage(DM_GETDEFID));
}
