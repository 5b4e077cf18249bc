/*
 * Builds a modal dialog in memory, runs it, and records in the global g_form what its controls and
 * timer send. RunForm clears the log, takes a fresh template and blocks until FormProc ends the
 * dialog. Its flag travels as the dialog's init parameter and decides whether a timer starts. The
 * log is global, so it stays readable after the dialog closes, until the next RunForm.
 */
#include "FormDialog.h"

#include "platform/win/WinApi.h"

namespace formtest {

FormLog g_form;

namespace {

// The mask names only the text, so the fields of item left unset are ignored. Inserting reads the
// label without writing to it, which is why the const can be cast away.
void AddTab(HWND tabs, int index, const char* label) {
    TCITEMA item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(label);
    SendMessageA(tabs, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

DialogTemplate FormTemplate() {
    using namespace plat::dialog;
    DialogTemplate t = Dialog(0, "表单", 260, 170, kModal);
    const DWORD edit = kEdit | WS_BORDER;  // plain bordered edits, not sunken
    t.items = {
        Label("X:", IDC_STATIC, 10, 10, 22, 10),
        Control("Edit", "", kX, 35, 8, 60, 12, edit),
        Label("名称:", IDC_STATIC, 10, 26, 22, 10),
        Control("Edit", "", kName, 35, 24, 60, 12, edit),
        CheckBox("显示(&B)", kShow, 10, 42, 70, 10),
        GroupBox("线型", IDC_STATIC, 5, 56, 100, 40),
        Radio("实线", kSolid, 10, 66, 60, 10, WS_GROUP | WS_TABSTOP),
        Radio("虚线", kDashed, 10, 80, 60, 10),
        DropList(kStyle, 120, 8, 70, 60, WS_GROUP),
        ScrollBar(kBar, 230, 8, 10, 60, SBS_VERT),
        Button("询问", kAsk, 120, 30, 50, 14),
        Control("Edit", "", kHidden, 120, 50, 50, 12, edit),
        Control("Edit", "", kLocked, 120, 66, 50, 12, edit | WS_DISABLED),
        Control("SysTabControl32", "", kTabs, 5, 100, 200, 20, 0),
        DefButton("确定", IDOK, 90, 150, 50, 14, WS_GROUP),
        Button("取消", IDCANCEL, 145, 150, 50, 14),
        Button("应用(&A)", 12321, 200, 150, 50, 14),
    };
    // Position 11 counts from "X:" as 0, so adding or removing an item above kHidden means
    // changing this index.
    t.items[11].style &= ~WS_VISIBLE;  // kHidden
    return t;
}

LRESULT FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG: {
            for (const char* s : {"实线", "虚线", "点线"})
                SendDlgItemMessageA(hwnd, kStyle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
            HWND tabs = GetDlgItem(hwnd, kTabs);
            AddTab(tabs, 0, "常规");
            AddTab(tabs, 1, "边框");
            AddTab(tabs, 2, "背景");
            CheckDlgButton(hwnd, kDashed, BST_CHECKED);
            // Ticks come as WM_TIMER because no callback is given. At 500 ms apart, a wait of 1200
            // brings two, at 500 and 1000.
            if (lp) SetTimer(hwnd, 7, 500, nullptr);
            return TRUE;
        }
        case WM_TIMER:
            ++g_form.timerTicks;
            g_form.events.push_back("timer " + std::to_string(GetTickCount()));
            return TRUE;
        case WM_VSCROLL:
            g_form.events.push_back("vscroll " + std::to_string(LOWORD(wp)));
            return TRUE;
        case WM_NOTIFY: {
            auto* h = reinterpret_cast<NMHDR*>(lp);
            // The notification carries no tab index, so the control is asked for its current one.
            if (h->code == TCN_SELCHANGE)
                g_form.events.push_back("tab " +
                                        std::to_string(SendMessageA(h->hwndFrom, TCM_GETCURSEL, 0, 0)));
            return FALSE;
        }
        case WM_COMMAND: {
            int id = LOWORD(wp), code = HIWORD(wp);
            if (id == kX && code == EN_CHANGE) ++g_form.changes;
            if (id == kStyle && code == CBN_SELCHANGE) g_form.events.push_back("selchange");
            // MessageBoxA runs its own message loop, so boxResult stays -1 until the box has been
            // answered.
            if (id == kAsk && code == BN_CLICKED)
                g_form.boxResult = MessageBoxA(hwnd, "要继续吗？", "提示", MB_OKCANCEL | MB_ICONQUESTION);
            if (id == 12321 && code == BN_CLICKED) g_form.events.push_back("apply");
            // The notification code is not looked at: Enter and Escape reach here as IDOK and
            // IDCANCEL from the dialog manager, just like clicks.
            if (id == IDOK || id == IDCANCEL) {
                char text[128] = "";
                GetDlgItemTextA(hwnd, kX, text, sizeof text);
                g_form.xOnOk = id == IDOK ? text : "";
                EndDialog(hwnd, id);
            }
            return TRUE;
        }
        default:
            return FALSE;
    }
}

LRESULT RunForm(bool withTimer) {
    g_form = FormLog{};
    DialogTemplate t = FormTemplate();
    return DialogBoxIndirectParamA(nullptr, &t, nullptr, FormProc, withTimer ? 1 : 0);
}

}  // namespace formtest
