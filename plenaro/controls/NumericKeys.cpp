/*
 * Finds where an exponent starts and where typed text would go in a numeric edit.
 */
#include "plenaro/controls/NumericKeys.h"

namespace numeric_keys {

int ExponentAt(const CString& text) {
    int e = text.Find('e');
    int E = text.Find('E');
    if (e < 0) return E;
    if (E < 0) return e;
    return e < E ? e : E;
}

int InsertionIndex(CEdit& edit) {
    POINT caret{};
    ::GetCaretPos(&caret);
    // CharFromPos packs the line index into the high word.
    return LOWORD(static_cast<std::uintptr_t>(edit.CharFromPos(CPoint(caret.x, caret.y))));
}

}  // namespace numeric_keys
