#include "FormDialog.h"

#include "platform/win/WinApi.h"

namespace formtest {

FormLog g_form;

namespace {

DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy,
                        DWORD style) {
    DialogItemTemplate i;
    i.className = cls;
    i.id = id;
    i.text = text;
    i.x = x;
    i.y = y;
    i.cx = cx;
    i.cy = cy;
    i.style = WS_CHILD | WS_VISIBLE | style;
    return i;
}

void AddTab(HWND tabs, int index, const char* label) {
    TCITEMA item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(label);
    SendMessageA(tabs, TCM_INSERTITEM, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

DialogTemplate FormTemplate() {
    DialogTemplate t;
    t.caption = "表单";
    t.cx = 260;
    t.cy = 170;
    const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    t.items = {
        Item("Static", IDC_STATIC, "X:", 10, 10, 22, 10, SS_LEFT),
        Item("Edit", kX, "", 35, 8, 60, 12, edit),
        Item("Static", IDC_STATIC, "名称:", 10, 26, 22, 10, SS_LEFT),
        Item("Edit", kName, "", 35, 24, 60, 12, edit),
        Item("Button", kShow, "显示(&B)", 10, 42, 70, 10, BS_AUTOCHECKBOX | WS_TABSTOP),
        Item("Button", IDC_STATIC, "线型", 5, 56, 100, 40, BS_GROUPBOX),
        Item("Button", kSolid, "实线", 10, 66, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP),
        Item("Button", kDashed, "虚线", 10, 80, 60, 10, BS_AUTORADIOBUTTON),
        Item("ComboBox", kStyle, "", 120, 8, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP),
        Item("ScrollBar", kBar, "", 230, 8, 10, 60, SBS_VERT),
        Item("Button", kAsk, "询问", 120, 30, 50, 14, BS_PUSHBUTTON | WS_TABSTOP),
        Item("Edit", kHidden, "", 120, 50, 50, 12, edit),
        Item("Edit", kLocked, "", 120, 66, 50, 12, edit | WS_DISABLED),
        Item("SysTabControl32", kTabs, "", 5, 100, 200, 20, 0),
        Item("Button", IDOK, "确定", 90, 150, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP),
        Item("Button", IDCANCEL, "取消", 145, 150, 50, 14, BS_PUSHBUTTON | WS_TABSTOP),
        Item("Button", 12321, "应用(&A)", 200, 150, 50, 14, BS_PUSHBUTTON | WS_TABSTOP),
    };
    t.items[11].style &= ~WS_VISIBLE;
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
            if (h->code == TCN_SELCHANGE)
                g_form.events.push_back("tab " +
                                        std::to_string(SendMessageA(h->hwndFrom, TCM_GETCURSEL, 0, 0)));
            return FALSE;
        }
        case WM_COMMAND: {
            int id = LOWORD(wp), code = HIWORD(wp);
            if (id == kX && code == EN_CHANGE) ++g_form.changes;
            if (id == kStyle && code == CBN_SELCHANGE) g_form.events.push_back("selchange");
            if (id == kAsk && code == BN_CLICKED)
                g_form.boxResult = MessageBoxA(hwnd, "要继续吗？", "提示", MB_OKCANCEL | MB_ICONQUESTION);
            if (id == 12321 && code == BN_CLICKED) g_form.events.push_back("apply");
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
