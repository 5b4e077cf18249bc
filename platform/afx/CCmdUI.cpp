#include "platform/afx/CCmdUI.h"

#include "platform/afx/CButton.h"

void CCmdUI::Enable(BOOL on) {
    m_bEnableChanged = TRUE;
    if (!m_pOther) return;
    // A control that loses its enabled state while it has the focus hands the focus on first.
    if (!on && ::GetFocus() == m_pOther->m_hWnd)
        if (CWnd* parent = m_pOther->GetParent())
            if (CWnd* next = parent->GetNextDlgTabItem(m_pOther)) next->SetFocus();
    m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check) {
    if (auto* button = dynamic_cast<CButton*>(m_pOther)) button->SetCheck(check);
}

void CCmdUI::SetText(LPCSTR text) {
    if (m_pOther) m_pOther->SetWindowText(text);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
    if (!target || m_nID == 0 || LOWORD(m_nID) == 0xFFFF) return TRUE;  // no command to ask about
    m_bEnableChanged = FALSE;
    const AFX_MSGMAP_ENTRY* update = target->FindMessageEntry(WM_COMMAND, CN_UPDATE_COMMAND_UI, m_nID);
    if (update) update->pfn(target, m_nID, reinterpret_cast<LPARAM>(this));
    if (disableIfNoHandler && !m_bEnableChanged)
        Enable(target->FindMessageEntry(WM_COMMAND, 0, m_nID) != nullptr);
    return update != nullptr;
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler) {
    CCmdUI state;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        state.m_nID = static_cast<UINT>(::GetDlgCtrlID(child));
        state.m_pOther = FromHandle(child);
        // Only plain push buttons are disabled for want of a handler; other controls keep their state.
        bool disable =
            disableIfNoHandler && (::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) &&
            (static_cast<UINT>(::GetWindowLongPtrA(child, GWL_STYLE)) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
        state.DoUpdate(target, disable ? TRUE : FALSE);
    }
}
