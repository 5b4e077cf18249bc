// Update-command-UI: the framework asks a command's target whether the command is enabled (and
// checked) by handing an ON_UPDATE_COMMAND_UI handler one of these; the handler answers through
// Enable and SetCheck, which change whatever shows the command (a dialog control, a toolbar
// button). A property page gets no idle updates of its own, so a page with toolbars drives them,
// usually from its PreTranslateMessage:
//
//     BOOL CMyPage::PreTranslateMessage(MSG* msg) {
//         if (m_toolBar.IsWindowVisible()) m_toolBar.OnUpdateCmdUI(this, TRUE);
//         UpdateDialogControls(this, FALSE);
//         return CGUIPPropertyPage::PreTranslateMessage(msg);
//     }
#pragma once

#include "platform/afx/CCmdTarget.h"

class CWnd;

class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;            // the command
    UINT m_nIndex = 0;         // its place (the toolbar button's index)
    CWnd* m_pOther = nullptr;  // the control that shows it, for dialog controls

    // Enables or disables what shows the command.
    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCSTR text);

    // Asks `target` for the command's state. Without an update handler, and with
    // `disableIfNoHandler`, the command is enabled exactly when the target has a command handler
    // for it. Returns whether an update handler answered.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

protected:
    BOOL m_bEnableChanged = FALSE;  // the handler called Enable
};
