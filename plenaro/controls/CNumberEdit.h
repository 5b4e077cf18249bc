// A signed decimal field: digits, one decimal point, and one minus sign typed at the very start.
#pragma once

#include "platform/afx/Afx.h"

class CNumberEdit : public CEdit {
public:
    CNumberEdit() = default;
    ~CNumberEdit() override = default;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};
