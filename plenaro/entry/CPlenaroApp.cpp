#include "plenaro/entry/CPlenaroApp.h"

BEGIN_MESSAGE_MAP(CPlenaroApp, CWinApp)
END_MESSAGE_MAP()

CPlenaroApp::CPlenaroApp() = default;

// The one application object of the library.
CPlenaroApp theApp;
