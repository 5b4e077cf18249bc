/*
 * Creates the window from the system's "Static" class through CWnd::Create.
 */
#include "platform/afx/CStatic.h"

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("Static", text, style, rect, parent, id);
}
