/*
 * Records what controls tell their parent and feeds them input as a user would. HostDialogProc
 * turns notifications into text lines in g_heard, the input helpers hand events to plat::Screen
 * and pump pending messages before returning, and Commands and CountOf search the lines that
 * resulted. The record, the last draw structure and the hook are globals shared by everything in a
 * test, so a Fixture should be alive around each use to start from empty ones.
 */
#include "tests/support/ControlTestSupport.h"

#include <algorithm>

namespace ctltest {

std::vector<std::string> g_heard;
DRAWITEMSTRUCT g_lastDraw;
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> g_hostHook;

LRESULT HostDialogProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    // A zero result falls through to the switch, so a hook can watch a message without hiding it
    // from the record. A non-zero result skips the recording.
    if (g_hostHook)
        if (LRESULT r = g_hostHook(dlg, msg, wp, lp)) return r;
    switch (msg) {
        case WM_COMMAND:
            g_heard.push_back("cmd " + std::to_string(LOWORD(wp)) + " " + std::to_string(HIWORD(wp)));
            return TRUE;
        case WM_NOTIFY: {
            // The code is unsigned in NMHDR, but common controls use negative numbers; the cast to
            // int records TCN_SELCHANGE as -551 rather than a value above four billion.
            auto* h = reinterpret_cast<NMHDR*>(lp);
            g_heard.push_back("notify " + std::to_string(h->idFrom) + " " +
                              std::to_string(static_cast<int>(h->code)));
            return FALSE;
        }
        case WM_VSCROLL:
            g_heard.push_back("vscroll " + std::to_string(LOWORD(wp)));
            return TRUE;
        case WM_HSCROLL:
            g_heard.push_back("hscroll " + std::to_string(LOWORD(wp)));
            return TRUE;
        case WM_DRAWITEM: {
            // Copied because lp points at the sender's structure, which is only good while the
            // message is being handled.
            g_lastDraw = *reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            g_heard.push_back("draw " + std::to_string(g_lastDraw.CtlID) + " " +
                              std::to_string(g_lastDraw.itemState));
            return TRUE;
        }
        default:
            return FALSE;
    }
}

HWND OpenHost(std::vector<DialogItemTemplate> items) {
    DialogTemplate t =
        plat::dialog::Dialog(0, "测试", 300, 200, plat::dialog::kModal | WS_VISIBLE, std::move(items));
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, HostDialogProc, 0);
    plat::PumpPending();
    // Drops whatever the controls sent while they were created and first shown, so a test sees
    // only what it causes itself.
    g_heard.clear();
    return dlg;
}

Fixture::Fixture() {
    plat::Screen::instance().reset();
    g_heard.clear();
    g_hostHook = nullptr;
    plat::SetClipboardText("");
}

Fixture::~Fixture() {
    g_hostHook = nullptr;
    plat::Screen::instance().reset();
}

POINT ScreenPoint(HWND hwnd, int clientX, int clientY) {
    POINT p{clientX, clientY};
    ClientToScreen(hwnd, &p);
    return p;
}

void MouseDown(HWND hwnd, int clientX, int clientY) {
    POINT p = ScreenPoint(hwnd, clientX, clientY);
    plat::Screen::instance().mouseDown(p.x, p.y);
    plat::PumpPending();
}

void MouseUp(HWND hwnd, int clientX, int clientY) {
    POINT p = ScreenPoint(hwnd, clientX, clientY);
    plat::Screen::instance().mouseUp(p.x, p.y);
    plat::PumpPending();
}

// Both halves reach the screen before the pump, whereas MouseDown followed by MouseUp pumps
// between them.
void Click(HWND hwnd, int clientX, int clientY, bool right) {
    POINT p = ScreenPoint(hwnd, clientX, clientY);
    auto& s = plat::Screen::instance();
    s.mouseDown(p.x, p.y, right);
    s.mouseUp(p.x, p.y, right);
    plat::PumpPending();
}

void ClickScreen(POINT p) {
    auto& s = plat::Screen::instance();
    s.mouseDown(p.x, p.y);
    s.mouseUp(p.x, p.y);
    plat::PumpPending();
}

void Press(UINT vk, bool shift, bool control) {
    auto& s = plat::Screen::instance();
    if (shift) s.keyDown(VK_SHIFT);
    if (control) s.keyDown(VK_CONTROL);
    s.keyDown(vk);
    // Pumps while the key and its modifiers are still down, so handlers that ask for the Shift or
    // Ctrl state see them held.
    plat::PumpPending();
    s.keyUp(vk);
    if (control) s.keyUp(VK_CONTROL);
    if (shift) s.keyUp(VK_SHIFT);
    plat::PumpPending();
}

void TypeChar(UINT code) {
    plat::Screen::instance().character(code);
    plat::PumpPending();
}

void Type(const std::string& ansi) {
    for (size_t i = 0; i < ansi.size(); ++i) {
        auto b = static_cast<unsigned char>(ansi[i]);
        // A byte from 0x81 up leads a GBK pair: D6 D0 goes out as the single code 0xD6D0. A lead
        // byte at the very end has no partner and is sent alone.
        if (b >= 0x81 && i + 1 < ansi.size()) {
            TypeChar((b << 8) | static_cast<unsigned char>(ansi[i + 1]));
            ++i;
        } else {
            TypeChar(b);
        }
    }
}

std::string TextOf(HWND hwnd) {
    int n = GetWindowTextLengthA(hwnd);
    // One extra byte makes room for the terminator that GetWindowTextA writes; the resize below
    // removes it again.
    std::string s(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(hwnd, s.data(), n + 1);
    s.resize(static_cast<size_t>(n));
    return s;
}

std::pair<int, int> SelOf(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

std::vector<std::string> Commands(int id) {
    std::vector<std::string> out;
    // The trailing space keeps id 100 from matching "cmd 1001 0".
    std::string prefix = "cmd " + std::to_string(id) + " ";
    for (const auto& h : g_heard)
        if (h.rfind(prefix, 0) == 0) out.push_back(h.substr(prefix.size()));
    return out;
}

int CountOf(const std::string& line) {
    return static_cast<int>(std::count(g_heard.begin(), g_heard.end(), line));
}

}  // namespace ctltest
