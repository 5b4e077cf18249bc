/*
 * Filters typed characters by their place in the text, so that CEdit receives only those that fit
 * a number with an exponent.
 */
#include "plenaro/controls/CPlusdigitEdit.h"

#include "plenaro/controls/NumericKeys.h"

BEGIN_MESSAGE_MAP(CPlusdigitEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CPlusdigitEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch == numeric_keys::kBackspace) {
        CEdit::OnChar(ch, repeat, flags);
        return;
    }
    int at = numeric_keys::InsertionIndex(*this);
    CString text;
    GetWindowText(text);
    bool pass = false;
    if (numeric_keys::IsDigit(ch)) {
        pass = !(at == 1 && numeric_keys::StartsWith(text, '0'));
    } else if (ch == 'e' || ch == 'E') {
        // In "-" an "e" at index 1 is dropped; in "-2" it passes at index 2.
        pass = at != 0 && !(at == 1 && numeric_keys::StartsWith(text, '-')) && numeric_keys::ExponentAt(text) < 0;
    } else if (ch == '.') {
        int e = numeric_keys::ExponentAt(text);
        // In "12e5" the "e" is at 2, so a point passes at index 1 or 2 and is dropped at 3.
        pass = !numeric_keys::Contains(text, '.') && !(e >= 0 && e < at);
    }
    if (pass) CEdit::OnChar(ch, repeat, flags);
}
