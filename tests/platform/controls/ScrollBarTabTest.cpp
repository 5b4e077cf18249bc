// The arrows-only scroll bar (press, hold on the screen clock, release) and the tab control
// (items, clicks, the parent refusing a change).
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/ControlTestSupport.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

// Opens a host dialog with scroll bars or a tab control, drives them with mouse, keys and
// messages, and checks what the parent hears. The host's record is the shared list g_heard, one
// text line for each event. scrolls() and notes() filter that list, and the tests compare the
// result with an exact sequence, so a missing, extra or misplaced notification fails. Clearing
// g_heard starts a new step; without it the earlier lines would count again. The scroll tests move
// the screen clock themselves, which lets them check repeats to the millisecond.
enum : int { kScroll = 400, kHorz = 401, kTab = 410, kFocusable = 411 };

class ScrollBarTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;
    HWND bar = nullptr;

    void SetUp() override {
        // The north-arrow page's angle stepper: 10 x 14 dialog units, all arrows.
        dlg = OpenHost({ScrollBar(kScroll, 10, 10, 10, 14, WS_TABSTOP | SBS_VERT),
                        ScrollBar(kHorz, 40, 10, 60, 10, SBS_HORZ)});
        bar = GetDlgItem(dlg, kScroll);
    }

    // Picks out the scroll lines in the order they came, so anything else the host recorded, in
    // between or before, does not disturb the exact comparisons.
    std::vector<std::string> scrolls() {
        std::vector<std::string> out;
        for (const auto& h : g_heard)
            if (h.rfind("vscroll", 0) == 0 || h.rfind("hscroll", 0) == 0) out.push_back(h);
        return out;
    }
    static std::string v(UINT code) { return "vscroll " + std::to_string(code); }
};

TEST_F(ScrollBarTest, HoldingAnArrowRepeatsOnTheClockAndReleaseEndsTheScroll) {
    RECT c;
    GetClientRect(bar, &c);
    auto& screen = plat::Screen::instance();
    MouseDown(bar, c.right / 2, 2);  // upper arrow
    EXPECT_EQ(scrolls(), std::vector<std::string>{v(SB_LINEUP)});
    screen.advanceClock(399);
    EXPECT_EQ(scrolls().size(), 1u);
    screen.advanceClock(1);  // 400 ms: the first repeat
    screen.advanceClock(50);
    screen.advanceClock(50);
    // The press itself and the repeats at 400, 450 and 500 ms make four.
    EXPECT_EQ(scrolls().size(), 4u);
    MouseUp(bar, c.right / 2, 2);
    // Ten more repeat intervals pass without another step: the release has to stop the timer as
    // well as send SB_ENDSCROLL.
    screen.advanceClock(500);
    EXPECT_EQ(scrolls(), (std::vector<std::string>{v(SB_LINEUP), v(SB_LINEUP), v(SB_LINEUP), v(SB_LINEUP),
                                                   v(SB_ENDSCROLL)}));

    g_heard.clear();
    Click(bar, c.right / 2, c.bottom - 2);  // lower arrow
    EXPECT_EQ(scrolls(), (std::vector<std::string>{v(SB_LINEDOWN), v(SB_ENDSCROLL)}));
}

TEST_F(ScrollBarTest, RepeatsPauseWhileTheMouseIsOffTheArrow) {
    RECT c;
    GetClientRect(bar, &c);
    auto& screen = plat::Screen::instance();
    MouseDown(bar, c.right / 2, c.bottom - 2);
    POINT away = ScreenPoint(bar, 100, 100);
    screen.mouseMove(away.x, away.y);
    plat::PumpPending();
    // Long enough for the first delay and many repeats, yet the count stays at the one step from
    // the press.
    screen.advanceClock(1000);
    EXPECT_EQ(scrolls().size(), 1u);
    POINT back = ScreenPoint(bar, c.right / 2, c.bottom - 2);
    screen.mouseMove(back.x, back.y);
    plat::PumpPending();
    // One interval after the return gives exactly one step: no new 400 ms delay starts, and the
    // repeats missed while away are not made up.
    screen.advanceClock(50);
    EXPECT_EQ(scrolls().size(), 2u);
    MouseUp(bar, c.right / 2, c.bottom - 2);
}

TEST_F(ScrollBarTest, ArrowKeysScrollWhileFocusedAndTheHorizontalBarToo) {
    SetFocus(bar);
    Press(VK_UP);
    Press(VK_DOWN);
    EXPECT_EQ(scrolls(),
              (std::vector<std::string>{v(SB_LINEUP), v(SB_ENDSCROLL), v(SB_LINEDOWN), v(SB_ENDSCROLL)}));
    g_heard.clear();
    HWND horz = GetDlgItem(dlg, kHorz);
    RECT c;
    GetClientRect(horz, &c);
    // Two pixels from the left edge hits the left arrow. SB_LINELEFT has the same value as
    // SB_LINEUP, so only the message tells the two directions apart.
    Click(horz, 2, c.bottom / 2);
    EXPECT_EQ(scrolls(), (std::vector<std::string>{"hscroll " + std::to_string(SB_LINEUP),
                                                   "hscroll " + std::to_string(SB_ENDSCROLL)}));
    // Without this answer the dialog would take the arrow keys to move between controls, and the
    // bar would not get them.
    EXPECT_EQ(SendMessageA(bar, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
    SendMessageA(horz, SBM_SETRANGE, 0, 10);
    // SBM_SETPOS returns the previous position, 0, while the new one is held to the range: 20
    // becomes 10.
    EXPECT_EQ(SendMessageA(horz, SBM_SETPOS, 20, TRUE), 0);
    EXPECT_EQ(SendMessageA(horz, SBM_GETPOS, 0, 0), 10);
}

class TabTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;
    HWND tab = nullptr;

    void SetUp() override {
        dlg = OpenHost({Control("Edit", "", kFocusable, 200, 10, 50, 14, WS_TABSTOP, WS_EX_CLIENTEDGE),
                        Control("SysTabControl32", "", kTab, 10, 10, 150, 100, WS_TABSTOP)});
        tab = GetDlgItem(dlg, kTab);
        const char* labels[] = {"位置与大小", "外框和背景", "线"};
        for (int i = 0; i < 3; ++i) {
            TCITEMA item;
            item.mask = TCIF_TEXT | TCIF_PARAM;
            item.pszText = const_cast<char*>(labels[i]);
            item.lParam = 100 + i;
            EXPECT_EQ(SendMessageA(tab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item)), i);
        }
        g_heard.clear();
    }

    // Drops only the command lines and keeps everything else, so an unexpected notification still
    // breaks the comparison.
    std::vector<std::string> notes() {
        std::vector<std::string> out;
        for (const auto& h : g_heard)
            if (h.rfind("cmd", 0) != 0) out.push_back(h);
        return out;
    }
    // Asks the control where the tab is instead of assuming label widths. It returns void because
    // ASSERT_TRUE needs that.
    void clickTab(int index) {
        RECT r{};
        ASSERT_TRUE(SendMessageA(tab, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)));
        Click(tab, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    int cur() { return static_cast<int>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)); }
    // Notification codes are negative numbers kept in an unsigned type; the cast gives them back
    // their sign, so TCN_SELCHANGE reads "notify 410 -551".
    static std::string n(UINT code) {
        return "notify " + std::to_string(kTab) + " " + std::to_string(static_cast<int>(code));
    }
};

TEST_F(TabTest, ItemsKeepTheirLabelsAndParams) {
    EXPECT_EQ(SendMessageA(tab, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(cur(), 0);  // the first tab inserted is selected
    // Room for two characters of two bytes each and the terminator; the label's other three
    // characters do not fit.
    char buf[5];
    TCITEMA item;
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = buf;
    item.cchTextMax = sizeof buf;
    ASSERT_TRUE(SendMessageA(tab, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(buf, "外框");  // cut to the buffer without splitting a character
    EXPECT_EQ(item.lParam, 101);
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("区");
    SendMessageA(tab, TCM_SETITEM, 2, reinterpret_cast<LPARAM>(&item));
    char full[32];
    // The item still points at a string literal, so it needs a writable buffer before the control
    // copies text into it.
    item.pszText = full;
    item.cchTextMax = sizeof full;
    SendMessageA(tab, TCM_GETITEM, 2, reinterpret_cast<LPARAM>(&item));
    EXPECT_STREQ(full, "区");
    // The return value is the tab selected before, not the new one.
    EXPECT_EQ(SendMessageA(tab, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_EQ(cur(), 2);
    // Removing a tab before the selected one moves the selection's index from 2 to 1, so the same
    // tab stays selected.
    EXPECT_TRUE(SendMessageA(tab, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(cur(), 1);
    EXPECT_EQ(g_heard, std::vector<std::string>{});  // nothing from code is told

    // FALSE turns the control's rectangle into the page area below the labels, and TRUE goes the
    // other way, so the two calls together must give back the starting numbers.
    RECT display{0, 0, 225, 162};
    SendMessageA(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    RECT first{};
    SendMessageA(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    EXPECT_GT(display.top, first.bottom);
    SendMessageA(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&display));
    EXPECT_EQ(display.left, 0);
    EXPECT_EQ(display.top, 0);
    EXPECT_EQ(display.right, 225);
    EXPECT_EQ(display.bottom, 162);
}

TEST_F(TabTest, AClickAsksTheParentThenChanges) {
    clickTab(2);
    EXPECT_EQ(cur(), 2);
    EXPECT_EQ(GetFocus(), tab);
    EXPECT_EQ(notes(), (std::vector<std::string>{n(TCN_SELCHANGING), n(TCN_SELCHANGE)}));
    g_heard.clear();
    // From tab 2 the key moves one to the left and asks the parent just as a click does.
    Press(VK_LEFT);
    EXPECT_EQ(cur(), 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{n(TCN_SELCHANGING), n(TCN_SELCHANGE)}));
    TCHITTESTINFO hit;
    RECT r{};
    SendMessageA(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
    hit.pt = POINT{r.left + 3, r.top + 3};
    EXPECT_EQ(SendMessageA(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
    EXPECT_EQ(hit.flags, TCHT_ONITEM);
}

TEST_F(TabTest, TheParentCanRefuseTheChange) {
    // TRUE as the answer to TCN_SELCHANGING forbids the change. Other notifications get 0 and
    // would be recorded as usual, so the single "refused" line at the end also shows that no
    // TCN_SELCHANGE followed.
    g_hostHook = [](HWND, UINT msg, WPARAM, LPARAM lp) -> LRESULT {
        if (msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(lp)->code == TCN_SELCHANGING) {
            g_heard.push_back("refused");
            return TRUE;
        }
        return 0;
    };
    clickTab(1);
    EXPECT_EQ(cur(), 0);
    EXPECT_EQ(notes(), std::vector<std::string>{"refused"});
}

}  // namespace
