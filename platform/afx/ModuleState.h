// Module state: which module's resources loads look in, and which application object runs.
//
// There is one window system and one active module state in the process, shared by the host
// program and the libraries it loads, as on the desktop. A library that must load its own dialogs
// switches the resource handle for the length of its call and puts the old one back:
//
//   HINSTANCE saved = AfxGetResourceHandle();
//   AfxSetResourceHandle(LibraryModule());
//   ... sheet.DoModal() ...
//   AfxSetResourceHandle(saved);
#pragma once

#include "platform/win/WinTypes.h"

class CWinApp;

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle = nullptr;  // the program's own module
    HINSTANCE m_hCurrentResourceHandle = nullptr;  // where dialogs, strings and bitmaps are loaded from
    CWinApp* m_pCurrentWinApp = nullptr;           // the program's application object
};

AFX_MODULE_STATE* AfxGetModuleState();

// Sets the program's module; it is also the resource module until another is set.
void AfxWinInit(HINSTANCE instance);
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
