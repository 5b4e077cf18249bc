/*
 * Reads windows for the driver's other sources and words their failures. Texts and styles are
 * asked through Windows calls, while class names and enabled states come from the Window object
 * behind the handle. Describe joins class, id and text into the name that failure messages use,
 * and Fail throws such a message as StepFailure. Window texts stay ANSI until Quoted converts
 * them; Escaped expects UTF-8.
 */
#include "platform/automation/DriverSupport.h"

#include <algorithm>
#include <cctype>

#include "platform/screen/ScriptEventSource.h"
#include "platform/win/Encoding.h"
#include "platform/win/Window.h"

namespace plat::driver {

std::string WindowText(HWND hwnd) {
    int length = static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
    if (length <= 0) return {};
    // WM_GETTEXT counts the terminator in the buffer size, hence the extra byte. The clamp then
    // drops it and keeps an odd answer from growing the string.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got =
        static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<size_t>(std::clamp(got, 0, length)));
    return text;
}

std::string ClassOf(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w ? w->className : std::string();
}

bool ClassIs(HWND hwnd, std::string_view name) {
    std::string c = ClassOf(hwnd);
    return c.size() == name.size() && std::equal(c.begin(), c.end(), name.begin(), [](char a, char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE));
}

bool IsCheckable(HWND hwnd) {
    if (!ClassIs(hwnd, "Button")) return false;
    // The type bits hold one number, not separate flags, so they are compared as a whole after
    // masking.
    switch (StyleOf(hwnd) & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
        case 0x5:  // three-state
        case 0x6:  // automatic three-state
            return true;
        default:
            return false;
    }
}

std::string Quoted(std::string_view ansi) {
    return "\"" + AnsiToUtf8(ansi) + "\"";
}

std::string Describe(HWND hwnd) {
    return ClassOf(hwnd) + " " + std::to_string(GetDlgCtrlID(hwnd)) + " " + Quoted(WindowText(hwnd));
}

[[noreturn]] void Fail(const std::string& message) {
    throw StepFailure(message);
}

// Direct children only, in z-order. The handles are collected first, so a caller can act on them
// without disturbing the walk.
std::vector<HWND> Children(HWND hwnd) {
    std::vector<HWND> out;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        out.push_back(c);
    return out;
}

// Whether a window and its ancestors up to its top-level window are enabled.
bool EffectivelyEnabled(HWND hwnd) {
    // The walk stops after the first window that is not a child, so nothing beyond the top-level
    // window affects the answer.
    for (Window* a = FromHandle(hwnd); a; a = a->isChild() ? a->parent : nullptr)
        if (!a->isEnabledSelf()) return false;
    return true;
}

// Going byte by byte is enough: in UTF-8 the bytes of a longer character are all 0x80 or above and
// cannot match a case here. Escaped line breaks keep a dump entry on one line.
std::string Escaped(std::string_view utf8) {
    std::string out;
    for (char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace plat::driver
