/*
 * Decides for each typed character, from the text and the selection, whether CEdit gets to see it.
 */
#include "plenaro/controls/CNumberEdit.h"

#include "plenaro/controls/NumericKeys.h"

BEGIN_MESSAGE_MAP(CNumberEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CNumberEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    CString text;
    GetWindowText(text);
    bool pass = false;
    if (ch == '.') {
        pass = !numeric_keys::Contains(text, '.');
    } else if (ch == '-') {
        // Only before everything, with nothing selected.
        int start = 0, end = 0;
        GetSel(start, end);
        pass = !numeric_keys::Contains(text, '-') && start == 0 && end == 0;
    } else {
        // Backspace arrives as a character too; without this test it would no longer delete.
        pass = numeric_keys::IsDigit(ch) || ch == numeric_keys::kBackspace;
    }
    if (pass) CEdit::OnChar(ch, repeat, flags);
}
