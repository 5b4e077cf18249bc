// A whole-number field: digits only, and no digit right after a leading 0.
#pragma once

#include "platform/afx/Afx.h"

class CMyPlusEdit : public CEdit {
public:
    CMyPlusEdit() = default;
    ~CMyPlusEdit() override = default;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};
