// What the numeric fields look at when a character is typed.
#pragma once

#include "platform/afx/Afx.h"

namespace numeric_keys {

inline constexpr UINT kBackspace = 8;

inline bool IsDigit(UINT ch) { return ch >= '0' && ch <= '9'; }
inline bool Contains(const CString& text, char c) { return text.Find(c) >= 0; }
inline bool StartsWith(const CString& text, char c) { return text.GetLength() > 0 && text[0] == c; }

// Index of the first "e" or "E" in the text, or -1.
int ExponentAt(const CString& text);

// The character index nearest the caret: the caret's point turned into an index by the edit.
int InsertionIndex(CEdit& edit);

}  // namespace numeric_keys
