// Dialog data exchange: DoDataExchange lists a window's fields with DDX_ and DDV_ calls, and
// UpdateData runs them in one direction.
//
//   void CPosPage::DoDataExchange(CDataExchange* pDX) {
//       CGUIPPropertyPage::DoDataExchange(pDX);
//       DDX_Control(pDX, 1000, m_editX);   // subclasses the edit with the member object
//       DDX_Text(pDX, 1000, m_x);          // a float
//       DDX_Text(pDX, 1005, m_columns);    // an int
//       DDV_MinMaxInt(pDX, m_columns, 1, 100);
//   }
//
// Reading a field that does not hold a valid value (or a value a DDV_ call refuses) shows the
// framework's prompt (a message box), puts the focus on that field and stops the exchange: the
// fields before it keep their new values, it and the ones after it keep their old ones, and
// UpdateData returns FALSE. When the field had the focus already (the user is typing in it, and a
// change handler exchanges at every keystroke) its caret stays where it was; otherwise its whole
// text is selected, ready to be typed over. Numbers follow the rules in NumberText.h.
#pragma once

#include <functional>

#include "platform/afx/CString.h"
#include "platform/afx/CWnd.h"

// Thrown by CDataExchange::Fail and caught by UpdateData.
class CUserException {};

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    BOOL m_bSaveAndValidate;           // TRUE: controls to members
    CWnd* m_pDlgWnd;                   // the window whose controls are exchanged
    HWND m_hWndLastControl = nullptr;  // the control that a DDV_ call and Fail refer to
    BOOL m_bEditLastControl = FALSE;

    // The child with this id, remembered as the field that a failure refers to; null when the
    // window has no such child (the call then exchanges nothing).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id);
    // Focuses the last prepared field (see above for its selection), puts back the value the
    // field's member had before this exchange, and stops the exchange.
    [[noreturn]] void Fail();

    // For the exchange functions: how to put the last field's member back (set after a read), and
    // the focus the user had when the field was refused.
    std::function<void()> m_restoreLast;
    HWND m_hWndFocusAtFailure = nullptr;
    bool m_bFocusKnown = false;
};

// The prompts of a refused field (GBK).
namespace afx::prompt {
inline constexpr const char* kReal = "请输入一个数。";
inline constexpr const char* kInteger = "请输入一个整数。";
inline constexpr const char* kIntegerRange = "请输入一个介于 %d 和 %d 之间的整数。";
inline constexpr const char* kUnsignedRange = "请输入一个介于 %u 和 %u 之间的整数。";
inline constexpr const char* kRealRange = "请输入一个介于 %s 和 %s 之间的数。";
inline constexpr const char* kTooLong = "输入的内容不能超过 %d 个字符。";
inline constexpr const char* kNonNegative = "请输入一个不小于 0 的数。";
}  // namespace afx::prompt

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, char* buffer, int size);  // at most size - 1 bytes kept
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, unsigned long& value);

// A check box: BST_UNCHECKED, BST_CHECKED (or BST_INDETERMINATE).
void DDX_Check(CDataExchange* dx, int id, int& value);
// A radio group starting at the radio button `id` (which has WS_GROUP) up to the next WS_GROUP:
// the index of the checked button, -1 when none is.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Binds a control object to the child with this id, subclassing it the first time.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// A combo box's selection index, and its text (the edit text of an editable combo).
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);

// Validation of the value just exchanged (when saving): out of range shows the range prompt.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minValue, float maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
// A value below zero (or not a number) shows kNonNegative.
void DDV_NonNegative(CDataExchange* dx, double value);
