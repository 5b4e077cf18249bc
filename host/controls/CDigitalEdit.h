// The host's numeric edit (common-controls library): a field that takes a decimal number with at
// most a set count of digits after the dot. Typing lets through digits, one dot (none when the
// count is 0), a minus sign in front and Backspace; a digit after the dot beyond the count is
// refused. Text set from code is kept as it is; SetBitsAfterDot shows the present number with
// that many decimals, and leaving the field does the same, so what the user sees is what is read.
#pragma once

#include "host/HostApi.h"
#include "platform/afx/Afx.h"

class HOST_API CDigitalEdit : public CEdit {
public:
    CDigitalEdit();
    ~CDigitalEdit() override;

    // Digits after the dot; below 0 (the default) takes any count and leaves the text alone.
    void SetBitsAfterDot(int bits);
    int GetBitsAfterDot() const { return m_bitsAfterDot; }

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKillFocus(CWnd* newFocus);
    DECLARE_MESSAGE_MAP()

private:
    void ShowWithBits();

    int m_bitsAfterDot;
};
