// A static control: a label, a frame or a rectangle.
#pragma once

#include "platform/afx/CWnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};
