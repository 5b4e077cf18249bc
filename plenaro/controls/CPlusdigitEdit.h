// An unsigned decimal field with an optional exponent: digits, one decimal point before the "e",
// one "e" or "E" (not first, not right after a leading minus), no digit right after a leading 0.
#pragma once

#include "platform/afx/Afx.h"

class CPlusdigitEdit : public CEdit {
public:
    CPlusdigitEdit() = default;
    ~CPlusdigitEdit() override = default;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};
