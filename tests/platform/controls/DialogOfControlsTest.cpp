// A dialog made of the standard controls: Tab order, Enter for the default or the focused push
// button, Escape for Cancel, in a modeless and in a modal dialog.
#include <gtest/gtest.h>

#include "tests/support/ControlTestSupport.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

enum : int {
    kName = 500,
    kCheck = 501,
    kRadio1 = 502,
    kRadio2 = 503,
    kCombo = 504,
    kApply = 505,
    kLabel = 506
};

// The order here is the Tab order. WS_GROUP on the first radio button starts the radio group and
// on the combo box ends it; only the first radio button is given WS_TABSTOP.
std::vector<DialogItemTemplate> Items() {
    return {
        Label("名称:", kLabel, 5, 7, 30, 8),
        Edit(kName, 40, 5, 60, 14),
        CheckBox("居中显示", kCheck, 5, 25, 60, 10, WS_GROUP),
        Radio("甲", kRadio1, 5, 40, 40, 10, WS_TABSTOP | WS_GROUP),
        Radio("乙", kRadio2, 5, 52, 40, 10),
        Control("ComboBox", "", kCombo, 5, 66, 60, 50, WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST),
        Button("应用", kApply, 100, 80, 40, 14, WS_GROUP),
        DefButton("确定", IDOK, 150, 80, 40, 14),
        Button("取消", IDCANCEL, 200, 80, 40, 14),
    };
}

TEST(DialogOfControls, TabWalksTheStopsAndEnterAndEscapePressTheRightButtons) {
    Fixture fixture;
    HWND dlg = OpenHost(Items());
    // The tab stop of a radio group moves to its checked button, so Tab has to visit kRadio2 and
    // pass over kRadio1.
    SendDlgItemMessageA(dlg, kRadio2, BM_SETCHECK, BST_CHECKED, 0);
    SetFocus(GetDlgItem(dlg, kName));
    std::vector<int> order;
    // There are seven stops, so the seventh Tab is back at the edit where the walk began.
    for (int i = 0; i < 7; ++i) {
        Press(VK_TAB);
        order.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(order, (std::vector<int>{kCheck, kRadio2, kCombo, kApply, IDOK, IDCANCEL, kName}));
    Press(VK_TAB, true);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);

    g_heard.clear();
    SetFocus(GetDlgItem(dlg, kName));
    Press(VK_RETURN);  // an edit: the default button
    SetFocus(GetDlgItem(dlg, kApply));
    Press(VK_RETURN);  // a focused push button: that one
    Press(VK_ESCAPE);
    std::vector<std::string> clicks;
    // Recorded lines read cmd, id, code, and BN_CLICKED is 0. The size check keeps the subtraction
    // from going below zero.
    for (const auto& h : g_heard)
        if (h.size() > 2 && h.compare(h.size() - 2, 2, " 0") == 0) clicks.push_back(h);  // BN_CLICKED lines
    EXPECT_EQ(clicks,
              (std::vector<std::string>{"cmd 1 0", "cmd " + std::to_string(kApply) + " 0", "cmd 2 0"}));
}

TEST(DialogOfControls, ModalDialogTakesTypingAndEndsWithEnterOrEscape) {
    Fixture fixture;
    StepSource source;
    plat::Screen::instance().setEventSource(&source);
    std::string typed;
    g_hostHook = [&](HWND d, UINT msg, WPARAM wp, LPARAM) -> LRESULT {
        if (msg == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
            // The text must be read before EndDialog, while the edit still exists.
            typed = TextOf(GetDlgItem(d, kName));
            EndDialog(d, LOWORD(wp));
            return TRUE;
        }
        return 0;
    };
    DialogTemplate t = Dialog(0, "模态", 250, 100, kModal, Items());
    // DialogBoxIndirectParamA returns only when the dialog has ended, so its input is queued
    // beforehand. The typing relies on the edit, the first stop, having the initial focus.
    source.steps = {[] { Type("宽度12"); }, [] { Press(VK_RETURN); }};
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &t, nullptr, HostDialogProc, 0), IDOK);
    EXPECT_EQ(typed, "宽度12");
    source.steps = {[] { Type("x"); }, [] { Press(VK_ESCAPE); }};
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &t, nullptr, HostDialogProc, 0), IDCANCEL);
    // The second run creates new controls, so nothing of the first text is left.
    EXPECT_EQ(typed, "x");
}

}  // namespace
