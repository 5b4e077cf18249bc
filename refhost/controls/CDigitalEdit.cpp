#include "host/controls/CDigitalEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

BEGIN_MESSAGE_MAP(CDigitalEdit, CEdit)
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr int kMostBits = 15;  // a double holds no more
constexpr UINT kBackspace = 8;

// Whether `text` is a number being typed: an optional minus in front, digits, and at most one dot
// followed by at most `bits` digits (any count when bits is below 0).
bool TakesShape(const std::string& text, int bits) {
    size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    bool dot = false;
    int after = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            if (dot || bits == 0) return false;
            dot = true;
        } else if (c >= '0' && c <= '9') {
            if (dot && bits >= 0 && ++after > bits) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

CDigitalEdit::CDigitalEdit() : m_bitsAfterDot(-1) {}
CDigitalEdit::~CDigitalEdit() = default;

void CDigitalEdit::SetBitsAfterDot(int bits) {
    m_bitsAfterDot = bits < 0 ? -1 : std::min(bits, kMostBits);
    ShowWithBits();
}

void CDigitalEdit::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (ch < 0x20) return CEdit::OnChar(ch, repeat, flags);  // Backspace and the control keys
    if (ch > 0x7F) return;                                   // no double-byte character
    CString text;
    GetWindowText(text);
    int start = 0, end = 0;
    GetSel(start, end);
    std::string typed(text.GetString());
    start = std::clamp(start, 0, static_cast<int>(typed.size()));
    end = std::clamp(end, start, static_cast<int>(typed.size()));
    typed.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), 1, static_cast<char>(ch));
    if (TakesShape(typed, m_bitsAfterDot)) CEdit::OnChar(ch, repeat, flags);
}

void CDigitalEdit::OnKillFocus(CWnd* newFocus) {
    ShowWithBits();
    CEdit::OnKillFocus(newFocus);
}

// A text that reads completely as a number is shown with the set count of decimals; any other
// text stays, so the framework's check can name it when the page reads the field.
void CDigitalEdit::ShowWithBits() {
    if (m_bitsAfterDot < 0 || GetSafeHwnd() == nullptr) return;
    CString text;
    GetWindowText(text);
    const char* begin = text.GetString();
    char* stop = nullptr;
    double value = std::strtod(begin, &stop);
    if (stop == begin || *stop != '\0' || !(std::abs(value) < 1e15)) return;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.*f", m_bitsAfterDot, value);
    if (text != shown) SetWindowText(shown);
}
