// The library's application object: the framework wants one per module; it adds nothing.
#pragma once

#include "platform/afx/Afx.h"

class CPlenaroApp : public CWinApp {
public:
    CPlenaroApp();

protected:
    DECLARE_MESSAGE_MAP()
};
