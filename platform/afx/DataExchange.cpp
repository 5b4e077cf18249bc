/*
 * Copies values between a window's controls and its members, one field per DDX_ call, in the
 * direction m_bSaveAndValidate sets. Each call that prepares a control makes it the current field
 * and drops the previous field's undo; reads that go through Store leave a new one. A DDV_ call
 * then checks the value, and a bad one goes to Refuse, which shows the prompt, and on to Fail,
 * which runs the undo, moves the focus and throws. Since they share this state, a DDV_ call has to
 * come right after its field's DDX_ call.
 */
#include "platform/afx/DataExchange.h"

#include <climits>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/afx/CWinApp.h"
#include "platform/afx/NumberText.h"

namespace {

std::string TextOf(HWND control) {
    int n = ::GetWindowTextLengthA(control);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    // The size passed includes the terminating null. The text is then cut to the count really
    // copied, as the reported length may be larger.
    int got = ::GetWindowTextA(control, text.data(), n + 1);
    text.resize(static_cast<size_t>(std::max(0, got)));
    return text;
}

// Setting the same text again is skipped: it would move the caret and redraw for nothing.
void SetTextOf(HWND control, const std::string& text) {
    if (TextOf(control) != text) ::SetWindowTextA(control, text.c_str());
}

[[noreturn]] void Refuse(CDataExchange* dx, const char* prompt) {
    // Read before the message box opens: the box takes the focus, and Fail could then no longer
    // tell whether the user was typing in the field.
    dx->m_hWndFocusAtFailure = ::GetFocus();
    dx->m_bFocusKnown = true;
    AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

// Remembers the member's value before a read, so that a DDV_ refusal can put it back.
template <class T>
void Store(CDataExchange* dx, T& member, T value) {
    // The closure copies the old value, so it is built before the assignment. It holds the member
    // by reference, so the member must outlive the undo.
    dx->m_restoreLast = [&member, old = member] { member = old; };
    member = std::move(value);
}

template <class T>
void ExchangeSigned(CDataExchange* dx, int id, T& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        long long v = 0;
        // For a short the parser gets -32768 and 32767 as bounds, which the cast below relies on.
        // Refuse throws, so refused text never reaches Store and the member stays untouched.
        if (!afx::ParseSigned(TextOf(control).c_str(), std::numeric_limits<T>::min(),
                              std::numeric_limits<T>::max(), &v))
            Refuse(dx, afx::prompt::kInteger);
        Store(dx, value, static_cast<T>(v));
    } else {
        SetTextOf(control, std::to_string(static_cast<long long>(value)));
    }
}

template <class T>
void ExchangeUnsigned(CDataExchange* dx, int id, T& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        unsigned long long v = 0;
        if (!afx::ParseUnsigned(TextOf(control).c_str(), std::numeric_limits<T>::max(), &v))
            Refuse(dx, afx::prompt::kInteger);
        Store(dx, value, static_cast<T>(v));
    } else {
        SetTextOf(control, std::to_string(static_cast<unsigned long long>(value)));
    }
}

bool IsRadio(HWND hwnd) {
    return (::SendMessageA(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// The radio buttons of the group that starts at `first`, in order.
std::vector<HWND> RadioGroup(HWND first) {
    std::vector<HWND> group;
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
        // The first button carries WS_GROUP itself, so it is exempt from this test. A later
        // sibling with the style ends the group, radio button or not.
        if (h != first && (::GetWindowLongPtrA(h, GWL_STYLE) & WS_GROUP)) break;
        // Other controls in between use up no index: radio, label, radio gives indexes 0 and 1.
        if (IsRadio(h)) group.push_back(h);
    }
    return group;
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_hWndLastControl = control;
    m_bEditLastControl = FALSE;
    // Without this reset, a failure in this field would roll back the field before it, which was
    // already accepted.
    m_restoreLast = nullptr;
    return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
    HWND control = PrepareCtrl(id);
    m_bEditLastControl = control != nullptr;
    return control;
}

void CDataExchange::Fail() {
    // Done before SetFocus, which sends focus messages at once, so handlers that run then already
    // see the old value.
    if (m_restoreLast) m_restoreLast();
    HWND control = m_hWndLastControl;
    // The message box pumps messages while it is open, so the control may have been destroyed by
    // now.
    if (control && ::IsWindow(control)) {
        // A direct call to Fail has no recorded focus and uses the present one. The IsChild test
        // covers a combo box, where the focus sits in the edit inside it.
        HWND focus = m_bFocusKnown ? m_hWndFocusAtFailure : ::GetFocus();
        bool typingThere = focus == control || (focus && ::IsChild(control, focus));
        ::SetFocus(control);
        if (m_bEditLastControl && !typingThere) ::SendMessageA(control, EM_SETSEL, 0, -1);
    }
    throw CUserException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate)
        Store(dx, value, CString(TextOf(control)));
    else
        SetTextOf(control, value.str());
}

// When writing, strnlen stops at size, so a full buffer without a terminator is not read past its
// end.
void DDX_Text(CDataExchange* dx, int id, char* buffer, int size) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control || !buffer || size <= 0) return;
    if (dx->m_bSaveAndValidate)
        ::GetWindowTextA(control, buffer, size);
    else
        SetTextOf(control, std::string(buffer, strnlen(buffer, static_cast<size_t>(size))));
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        float v = 0;
        if (!afx::ParseFloat(TextOf(control).c_str(), &v)) Refuse(dx, afx::prompt::kReal);
        Store(dx, value, v);
    } else {
        SetTextOf(control, afx::FormatFloat(value));
    }
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        double v = 0;
        if (!afx::ParseDouble(TextOf(control).c_str(), &v)) Refuse(dx, afx::prompt::kReal);
        Store(dx, value, v);
    } else {
        SetTextOf(control, afx::FormatDouble(value));
    }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    ExchangeSigned(dx, id, value);
}
void DDX_Text(CDataExchange* dx, int id, short& value) {
    ExchangeSigned(dx, id, value);
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
    ExchangeSigned(dx, id, value);
}
void DDX_Text(CDataExchange* dx, int id, BYTE& value) {
    ExchangeUnsigned(dx, id, value);
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
    ExchangeUnsigned(dx, id, value);
}
void DDX_Text(CDataExchange* dx, int id, unsigned long& value) {
    ExchangeUnsigned(dx, id, value);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    else
        ::SendMessageA(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    HWND first = dx->PrepareCtrl(id);
    if (!first) return;
    std::vector<HWND> group = RadioGroup(first);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (::SendMessageA(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
    } else {
        // Each button is set, not just the chosen one, so the earlier choice is cleared. A value
        // of -1, or one past the last button, leaves the whole group unchecked.
        for (size_t i = 0; i < group.size(); ++i)
            ::SendMessageA(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED,
                           0);
    }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // An object already bound returns before PrepareCtrl, so on later exchanges the current field
    // and its undo stay those of the call before.
    if (control.m_hWnd) return;
    HWND child = dx->PrepareCtrl(id);
    if (child) control.SubclassWindow(child);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND control = dx->PrepareCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessageA(control, CB_GETCURSEL, 0, 0));
    else
        ::SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    HWND control = dx->PrepareEditCtrl(id);
    if (!control) return;
    if (dx->m_bSaveAndValidate) {
        value = TextOf(control);
    } else if (::SendMessageA(control, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(value.GetString())) == CB_ERR) {
        SetTextOf(control, value.str());  // not in the list: the edit shows it all the same
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    // Both ends are allowed: with limits 1 and 100, 100 passes and 101 is refused.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString prompt;
    prompt.Format(afx::prompt::kIntegerRange, minValue, maxValue);
    Refuse(dx, prompt);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString prompt;
    prompt.Format(afx::prompt::kUnsignedRange, minValue, maxValue);
    Refuse(dx, prompt);
}

void DDV_MinMaxFloat(CDataExchange* dx, float value, float minValue, float maxValue) {
    // Asks whether the value is inside the range, not outside it, so a NaN, which fails both
    // comparisons, is refused.
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString prompt;
    prompt.Format(afx::prompt::kRealRange, afx::FormatFloat(minValue).c_str(),
                  afx::FormatFloat(maxValue).c_str());
    Refuse(dx, prompt);
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue) {
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    CString prompt;
    prompt.Format(afx::prompt::kRealRange, afx::FormatDouble(minValue).c_str(),
                  afx::FormatDouble(maxValue).c_str());
    Refuse(dx, prompt);
}

void DDV_NonNegative(CDataExchange* dx, double value) {
    if (!dx->m_bSaveAndValidate || value >= 0) return;
    Refuse(dx, afx::prompt::kNonNegative);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (!dx->m_bSaveAndValidate) {
        // When filling the controls, the limit goes to the current field to stop typing past it.
        // EM_LIMITTEXT does not shorten text already there, so the length is still checked on
        // reading.
        if (dx->m_hWndLastControl)
            ::SendMessageA(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    if (value.GetLength() <= maxChars) return;
    CString prompt;
    prompt.Format(afx::prompt::kTooLong, maxChars);
    Refuse(dx, prompt);
}
