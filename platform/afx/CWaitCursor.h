// Shows the wait cursor for as long as the object lives.
#pragma once

#include "platform/win/WinApi.h"

class CWaitCursor {
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
    // Shows the wait cursor again (after something, a message box, changed the cursor).
    void Restore();

private:
    HCURSOR previous_;
};
