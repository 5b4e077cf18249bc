/*
 * Implements the CoreProbe control class and builds dialog items of it. A probe's text selects its
 * behaviour, while focus changes and clicks are appended to g_events, where tests check their
 * order. The class must be registered before a dialog containing probes is created.
 */
#include "CoreTestSupport.h"

#include <cstring>

#include "platform/win/Window.h"

namespace coretest {

std::vector<std::string> g_events;

namespace {

LRESULT ProbeProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    plat::Window* w = plat::FromHandle(hwnd);
    int id = GetDlgCtrlID(hwnd);
    switch (msg) {
        case WM_GETDLGCODE:
            if (w->text == "radio") return DLGC_RADIOBUTTON | DLGC_BUTTON;
            if (w->text == "push") return DLGC_UNDEFPUSHBUTTON | DLGC_BUTTON;
            return 0;
        case WM_SETFOCUS:
            g_events.push_back("focus " + std::to_string(id));
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            return 0;
        case BM_GETCHECK:
            // The window's userData holds the check state: 0 or 1 for radio probes.
            return w->userData;
        case BM_SETCHECK:
            w->userData = static_cast<LONG_PTR>(wp);
            return 0;
        case BM_CLICK:
            // The walk starts after this button and ends when the group wraps round to it, so its
            // own state is set separately.
            if (w->text == "radio") {
                // Uncheck the others of the group, check this one.
                for (HWND s = GetNextDlgGroupItem(GetParent(hwnd), hwnd, FALSE); s && s != hwnd;
                     s = GetNextDlgGroupItem(GetParent(hwnd), s, FALSE))
                    SendMessageA(s, BM_SETCHECK, 0, 0);
                w->userData = 1;
            }
            // Logged before the parent is notified, so this entry precedes any the parent's
            // handler causes.
            g_events.push_back("clicked " + std::to_string(id));
            SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(hwnd));
            return 0;
        default:
            return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

}  // namespace

void RegisterProbeClass() {
    WNDCLASSA wc;
    wc.lpfnWndProc = ProbeProc;
    wc.lpszClassName = "CoreProbe";
    RegisterClassA(&wc);
}

DialogItemTemplate Probe(int id, const char* text, int x, int y, DWORD style, int cx, int cy) {
    return plat::dialog::Control("CoreProbe", text, id, x, y, cx, cy, style);
}

}  // namespace coretest
