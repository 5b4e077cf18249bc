/*
 * Walks a window and its descendants depth first and writes one line for each into a single
 * stream. DumpTree writes the line, then the control's items, then calls itself for each child one
 * level deeper. The control's own state is asked for by window messages at the time of the dump,
 * so the text shows what the controls answer then.
 */
#include "platform/automation/WindowDump.h"

#include <sstream>

#include "platform/automation/DriverSupport.h"
#include "platform/win/Encoding.h"
#include "platform/win/Window.h"

namespace plat::driver {
namespace {

std::string SelectionOf(HWND hwnd) {
    if (ClassIs(hwnd, "Edit")) {
        DWORD start = 0, end = 0;
        SendMessageA(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The message answers in bytes, the dump counts characters: two double-byte characters,
        // both selected, come back as 0-4 and are written as 0-2.
        std::string text = WindowText(hwnd);
        return " sel " + std::to_string(GbkCharIndexOfByte(text, start)) + "-" +
               std::to_string(GbkCharIndexOfByte(text, end));
    }
    if (ClassIs(hwnd, "ComboBox"))
        return " cursel " + std::to_string(static_cast<int>(SendMessageA(hwnd, CB_GETCURSEL, 0, 0)));
    if (ClassIs(hwnd, "SysTabControl32"))
        return " cursel " + std::to_string(static_cast<int>(SendMessageA(hwnd, TCM_GETCURSEL, 0, 0)));
    return {};
}

void DumpTree(HWND hwnd, int depth, std::ostringstream& out) {
    Window* w = FromHandle(hwnd);
    // A handle with no Window behind it gives no line, and its children are not visited.
    if (!w) return;
    RECT r = w->rect;  // the parent's client coordinates; the screen for the root
    // An id of -1 cut to 16 bits reads 0xFFFF and is written as -1 again.
    int id = GetDlgCtrlID(hwnd);
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << w->className << ' ' << (id == 0xFFFF ? -1 : id)
        << " \"" << Escaped(AnsiToUtf8(WindowText(hwnd))) << "\" (" << r.left << ',' << r.top << ' '
        << (r.right - r.left) << 'x' << (r.bottom - r.top) << ')'
        << (w->isVisibleSelf() ? " visible" : " hidden") << (w->isEnabledSelf() ? " enabled" : " disabled");
    if (IsCheckable(hwnd)) {
        auto state = SendMessageA(hwnd, BM_GETCHECK, 0, 0);
        out << (state == BST_CHECKED ? " checked" : state == BST_UNCHECKED ? " unchecked" : " indeterminate");
    }
    // Items are indented like child windows and come before them.
    out << SelectionOf(hwnd) << '\n' << ItemsOf(hwnd, depth + 1);
    for (HWND c : Children(hwnd))
        DumpTree(c, depth + 1, out);
}

}  // namespace

std::string DumpWindowTree(HWND root) {
    std::ostringstream out;
    DumpTree(root, 0, out);
    return out.str();
}

}  // namespace plat::driver
