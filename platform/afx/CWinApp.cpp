/*
 * Registers the application object in the module state, where AfxGetApp and the functions built on
 * it look it up. The name, main window and message box caption all come from that object, with
 * fallbacks for when there is none.
 */
#include "platform/afx/CWinApp.h"

#include <cerrno>

#include "platform/afx/ModuleState.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"

CWinApp::CWinApp(LPCSTR appName) {
    m_strAppName = appName ? appName : program_invocation_short_name;
    // Points into m_strAppName, so it has to be set again when that string is changed.
    m_pszAppName = m_strAppName;
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (!state->m_pCurrentWinApp) state->m_pCurrentWinApp = this;
    m_hInstance = state->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    // An object that was not the registered one leaves the entry alone.
    if (state->m_pCurrentWinApp == this) state->m_pCurrentWinApp = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}
int CWinApp::ExitInstance() {
    return 0;
}

HICON CWinApp::LoadIcon(UINT id) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(static_cast<int>(id)));
}

CWinApp* AfxGetApp() {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pMainWnd : nullptr;
}

// Works without an application object too, using the program's own name.
LPCSTR AfxGetAppName() {
    CWinApp* app = AfxGetApp();
    return app ? app->m_pszAppName : program_invocation_short_name;
}

// The innermost modal window comes first, so a box raised inside a dialog blocks that dialog;
// otherwise the active window owns it.
int AfxMessageBox(LPCSTR text, UINT type, UINT) {
    HWND owner = plat::InnermostModalWindow();
    if (!owner) owner = GetActiveWindow();
    return MessageBoxA(owner, text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT) {
    CString text;
    text.LoadString(promptId);
    return AfxMessageBox(text, type);
}
