// An unsigned decimal field: digits and one decimal point.
#pragma once

#include "platform/afx/Afx.h"

class CMyPositiveEdit : public CEdit {
public:
    CMyPositiveEdit() = default;
    ~CMyPositiveEdit() override = default;

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()
};
