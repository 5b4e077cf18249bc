/*
 * Puts up the wait cursor and later restores the cursor it replaced, so nested objects unwind in
 * order.
 */
#include "platform/afx/CWaitCursor.h"

CWaitCursor::CWaitCursor() : previous_(SetCursor(LoadCursorWait())) {}
CWaitCursor::~CWaitCursor() {
    SetCursor(previous_);
}
void CWaitCursor::Restore() {
    SetCursor(LoadCursorWait());
}
