// The application object: one per module. The first one constructed in the process is the
// program's, the one AfxGetApp answers; a library's own object (constructed when the library is
// loaded) exists because every module has one, and does not replace the program's.
#pragma once

#include "platform/afx/CCmdTarget.h"
#include "platform/afx/CString.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    CWnd* GetMainWnd() const { return m_pMainWnd; }
    // An icon of the current resource module (AfxGetResourceHandle); null when it has none. The
    // caller destroys it.
    HICON LoadIcon(UINT id) const;

    CString m_strAppName;  // the caption of the framework's message boxes; the program's name by default
    LPCSTR m_pszAppName;   // m_strAppName's text
    CWnd* m_pMainWnd = nullptr;  // the program's main window, if it has one
    HINSTANCE m_hInstance = nullptr;
};

CWinApp* AfxGetApp();
// The main window of the program; a window is its thread's main window when this returns it.
CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();

// A message box of the framework: owned by the window the user is working in, captioned with the
// application's name.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = UINT(-1));
