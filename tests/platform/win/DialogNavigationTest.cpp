// Keyboard navigation of dialogs: Tab order over nested control parents, radio groups and arrow
// keys, Enter and Escape.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "platform/win/Window.h"

using namespace coretest;
using namespace plat::dialog;

namespace {

std::vector<int> g_commands;

LRESULT RecordCommands(HWND, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_COMMAND) g_commands.push_back(LOWORD(wp));
    // FALSE leaves the message to the default dialog handling. Nothing here ends the dialog on
    // IDCANCEL, so a test can press Escape more than once.
    return FALSE;
}

class DialogNavigation : public ::testing::Test {
protected:
    // Constructed before SetUp runs, which registers the probe class in time for the dialog
    // created there.
    ScreenReset reset;
    HWND dlg = nullptr;

    void SetUp() override {
        g_commands.clear();
        DialogTemplate t =
            Dialog(0, "导航", 300, 200, kModal,
                   {Probe(1001, "a", 5, 5), Probe(1002, "no stop", 5, 20, 0), Probe(1003, "hidden", 5, 35),
                    Probe(1004, "disabled", 5, 50, WS_TABSTOP | WS_DISABLED)});
        // Index 2 is control 1003. It is hidden before creation so that the Tab order test can
        // show it being skipped.
        t.items[2].style &= ~WS_VISIBLE;
        dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, RecordCommands, 0);
        ASSERT_NE(dlg, nullptr);

        // A nested control parent, as a property page inside a sheet.
        DialogTemplate page =
            Dialog(0, "", 100, 60, kPage | WS_VISIBLE, {Probe(2001, "p1", 5, 5), Probe(2002, "p2", 5, 20)});
        page.x = 60;
        page.y = 5;
        // Creation order gives the Tab order. The page is made after the first four controls and
        // before the extras, so its 2001 and 2002 come between 1001 and 1005.
        ASSERT_NE(CreateDialogIndirectParamA(nullptr, &page, dlg, nullptr, 0), nullptr);

        struct Extra {
            int id;
            const char* text;
            int y;
            DWORD style;
        };
        // WS_GROUP on 3001 starts the radio group and WS_GROUP on IDOK starts the next one, so the
        // group is exactly 3001 to 3003.
        const Extra extras[] = {{1005, "b", 80, WS_TABSTOP},
                                {3001, "radio", 95, WS_TABSTOP | WS_GROUP},
                                {3002, "radio", 110, 0},
                                {3003, "radio", 125, 0},
                                {IDOK, "push", 140, WS_TABSTOP | WS_GROUP},
                                {IDCANCEL, "push", 155, WS_TABSTOP}};
        for (auto [id, text, y, style] : extras) {
            // Only the style of this item is used. The position is given again below because
            // CreateWindowExA takes pixels, not dialog units.
            DialogItemTemplate item = Probe(id, text, 5, y, style);
            HWND h = CreateWindowExA(0, "CoreProbe", text, item.style, 10, y * 2, 60, 20, dlg, id, nullptr,
                                     nullptr);
            ASSERT_NE(h, nullptr);
        }
        // Checks the middle button, which has no WS_TABSTOP of its own, so a test can tell
        // entering the group at its checked button from entering at its first.
        SendDlgItemMessageA(dlg, 3002, BM_SETCHECK, 1, 0);
        ShowWindow(dlg, SW_SHOW);
        SetFocus(GetDlgItem(dlg, 1001));
        plat::PumpPending();
        // Drops the focus entry caused by the SetFocus above, so each test starts with an empty
        // log and the focus on 1001.
        g_events.clear();
    }

    // Shift goes down before the key and up after it, so it is held for the whole press. Pumping
    // at the end means the focus has already moved when the caller reads it.
    void press(UINT vk, bool shift = false) {
        auto& screen = plat::Screen::instance();
        if (shift) screen.keyDown(VK_SHIFT);
        screen.keyDown(vk);
        screen.keyUp(vk);
        if (shift) screen.keyUp(VK_SHIFT);
        plat::PumpPending();
    }

    int focusedId() { return GetDlgCtrlID(GetFocus()); }
};

TEST_F(DialogNavigation, TabVisitsVisibleEnabledTabStopsIncludingNestedPagesAndWraps) {
    std::vector<int> order;
    // The cycle has seven stops, so the seventh press must wrap round to 1001, where the focus
    // started.
    for (int i = 0; i < 7; ++i) {
        press(VK_TAB);
        order.push_back(focusedId());
    }
    // Into the radio group at its checked button; hidden, disabled and non-stops are passed over.
    EXPECT_EQ(order, (std::vector<int>{2001, 2002, 1005, 3002, IDOK, IDCANCEL, 1001}));
}

TEST_F(DialogNavigation, ShiftTabWalksBackwards) {
    std::vector<int> order;
    for (int i = 0; i < 4; ++i) {
        press(VK_TAB, true);
        order.push_back(focusedId());
    }
    // The first step back from 1001 wraps to IDCANCEL, the last control. The radio group is again
    // entered at its checked button, 3002.
    EXPECT_EQ(order, (std::vector<int>{IDCANCEL, IDOK, 3002, 1005}));
}

TEST_F(DialogNavigation, ArrowKeysMoveWithinTheRadioGroupAndCheck) {
    SetFocus(GetDlgItem(dlg, 3002));
    press(VK_DOWN);
    EXPECT_EQ(focusedId(), 3003);
    // The check moves along with the focus: clicking a radio probe clears the others in its group,
    // so 3002 must read 0 afterwards.
    EXPECT_EQ(SendDlgItemMessageA(dlg, 3003, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageA(dlg, 3002, BM_GETCHECK, 0, 0), 0);
    press(VK_DOWN);  // wraps inside the group, never leaves it
    EXPECT_EQ(focusedId(), 3001);
    press(VK_UP);
    EXPECT_EQ(focusedId(), 3003);
}

TEST_F(DialogNavigation, EnterPressesFocusedPushButtonOtherwiseTheDefault) {
    press(VK_RETURN);  // focus on a plain control: the default button (IDOK)
    SetFocus(GetDlgItem(dlg, IDCANCEL));
    press(VK_RETURN);  // focus on a push button: that button
    // IDOK is 1 and IDCANCEL is 2. No focus entry precedes "clicked 1", which shows that Enter
    // pressed the default button without moving the focus; "focus 2" comes from the SetFocus call.
    EXPECT_EQ(g_events, (std::vector<std::string>{"clicked 1", "focus 2", "clicked 2"}));
}

TEST_F(DialogNavigation, EscapeSendsCancelAndDisabledCancelBlocksIt) {
    press(VK_ESCAPE);
    EXPECT_EQ(g_commands, (std::vector<int>{IDCANCEL}));
    EnableWindow(GetDlgItem(dlg, IDCANCEL), FALSE);
    press(VK_ESCAPE);
    // The list still holds only the first Escape's command, so the disabled button let no second
    // one through.
    EXPECT_EQ(g_commands, (std::vector<int>{IDCANCEL}));
}

TEST(DialogUnits, ConvertAtOneAndAHalfByOneAndFiveEighthsPixels) {
    // This test has no fixture, so it registers the probe class and resets the screen itself.
    ScreenReset reset;
    EXPECT_EQ(plat::DialogUnitsToPixelsX(82), 123);
    // 83 * 13 / 8 is 134.875, which must round to 135 rather than be cut to 134. Horizontally, 82
    // * 3 / 2 is exactly 123.
    EXPECT_EQ(plat::DialogUnitsToPixelsY(83), 135);
    DialogTemplate t = Dialog(0, "", 200, 120, kModal, {Probe(7, "x", 10, 8, WS_TABSTOP, 82, 83)});
    HWND dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, nullptr, 0);
    ASSERT_NE(dlg, nullptr);
    RECT client{};
    GetClientRect(dlg, &client);
    // The template size describes the client area, without caption and frame: 200 units give 300
    // pixels across and 120 give 195 down.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 195);
    RECT r{};
    GetWindowRect(GetDlgItem(dlg, 7), &r);
    POINT topLeft{r.left, r.top};
    // GetWindowRect answers in screen coordinates, so the corner is converted before comparing: 10
    // units across are 15 pixels and 8 down are 13.
    ScreenToClient(dlg, &topLeft);
    EXPECT_EQ(topLeft.x, 15);
    EXPECT_EQ(topLeft.y, 13);
    EXPECT_EQ(r.right - r.left, 123);
    EXPECT_EQ(r.bottom - r.top, 135);
}

}  // namespace
