/*
 * Checks each typed character against the current text and forwards it to CEdit only if it passes.
 */
#include "plenaro/controls/CMyPositiveEdit.h"

#include "plenaro/controls/NumericKeys.h"

BEGIN_MESSAGE_MAP(CMyPositiveEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CMyPositiveEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    CString text;
    GetWindowText(text);
    // In "1.5" another point is dropped wherever the caret is.
    bool pass = ch == '.' ? !numeric_keys::Contains(text, '.')
                          : numeric_keys::IsDigit(ch) || ch == numeric_keys::kBackspace;
    if (pass) CEdit::OnChar(ch, repeat, flags);
}
