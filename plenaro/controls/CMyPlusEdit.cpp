/*
 * Vets each typed character and hands the accepted ones to CEdit, which does the editing; others
 * are dropped.
 */
#include "plenaro/controls/CMyPlusEdit.h"

#include "plenaro/controls/NumericKeys.h"

BEGIN_MESSAGE_MAP(CMyPlusEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CMyPlusEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == numeric_keys::kBackspace) {
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    int at = numeric_keys::InsertionIndex(*this);
    CString text;
    GetWindowText(text);
    // With "0" in the field, a digit at index 1 is dropped but one at index 0 goes in.
    if (numeric_keys::IsDigit(ch) && !(at == 1 && numeric_keys::StartsWith(text, '0'))) CEdit::OnChar(ch, repeat, flags);
}
