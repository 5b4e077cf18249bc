// Combo boxes of both kinds: the list contents, selection and edit text from code, the popup list
// with the mouse and the keys, the order of notifications, and focus.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/win/Window.h"
#include "platform/win/controls/ComboList.h"
#include "tests/support/ControlTestSupport.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

// kList has no edit of its own and shows the chosen item, while kDrop has an edit inside it.
// kEditAfter is a plain edit that the tests use to take the focus away from both.
enum : int { kList = 300, kDrop = 301, kEditAfter = 302 };

// A test starts with both combos holding the same four items, with nothing selected and g_heard
// empty. g_heard is shared with the dialog's host and collects notifications in order, so a test
// clears it just before the step it wants to measure and reads it back through codes().
class ComboTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;

    void SetUp() override {
        dlg = OpenHost({
            DropList(kList, 10, 10, 80, 60),
            DropDown(kDrop, 10, 30, 80, 60),
            Edit(kEditAfter, 10, 120, 80, 14),
            DefButton("确定", IDOK, 200, 10, 50, 14),
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null dialog.
        ASSERT_NE(dlg, nullptr);
        // Both kinds get equal lists, so a test can loop over the ids with the same indices: 0 is
        // 1:5千, 1 is 1:1万, 2 is 1:2.5万 and 3 is 1:5万.
        for (int id : {kList, kDrop})
            for (const char* s : {"1:5千", "1:1万", "1:2.5万", "1:5万"})
                SendMessageA(combo(id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        g_heard.clear();
    }

    HWND combo(int id) { return GetDlgItem(dlg, id); }
    // The edit is a child of the combo, not of the dialog, so it is looked up in the combo. The
    // tests ask for it with kDrop.
    HWND editOf(int id) { return GetDlgItem(combo(id), 1001); }
    // Gives CB_ERR, which is -1, when nothing is selected.
    int cur(int id) { return static_cast<int>(SendMessageA(combo(id), CB_GETCURSEL, 0, 0)); }

    // The open list is a top-level window and not a child of the combo, so it is found by class
    // name. Entries marked destroyed are skipped, because they can still stand in the list of
    // windows. Null means that no list is open; the first match is taken, so this counts on one
    // open list at a time.
    HWND popup() {
        for (auto& top : plat::TopLevelWindows())
            if (!top->destroyed && top->className == plat::controls::kComboListClass) return top.get();
        return nullptr;
    }
    // The screen point in the middle of a row of the open list.
    POINT row(int index) {
        // The rectangle comes in the list's client coordinates and has to be turned into a screen
        // point for the mouse. The list must be open, and the row scrolled into view.
        RECT r{};
        SendMessageA(popup(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        return ScreenPoint(popup(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // The notification codes as decimal strings, oldest first, to be compared with strings made by
    // c().
    std::vector<std::string> codes(int id) { return Commands(id); }
    static std::string c(UINT code) { return std::to_string(code); }
};

TEST_F(ComboTest, ContentsAndSelectionFromCodeWithoutNotifications) {
    for (int id : {kList, kDrop}) {
        SCOPED_TRACE(id);
        HWND cb = combo(id);
        // Inserting returns the new index, 0. The four old items move to 1 to 4, so the item added
        // next lands at 5, at the end: the list is not sorted.
        EXPECT_EQ(SendMessageA(cb, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("1:500")), 0);
        EXPECT_EQ(SendMessageA(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("1:10万")), 5);
        EXPECT_EQ(SendMessageA(cb, CB_GETCOUNT, 0, 0), 6);
        // Index 2 is now 1:1万, since 1:500 stands in front of the original items.
        EXPECT_EQ(SendMessageA(cb, CB_SETCURSEL, 2, 0), 2);
        EXPECT_EQ(TextOf(cb), "1:1万");
        char buf[32];
        // The return value is the length in bytes without the terminator: five ASCII characters
        // and one two-byte GBK character make 7.
        EXPECT_EQ(SendMessageA(cb, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buf)), 7);
        EXPECT_STREQ(buf, "1:2.5万");
        EXPECT_EQ(SendMessageA(cb, CB_GETLBTEXTLEN, 9, 0), CB_ERR);
        SendMessageA(cb, CB_INSERTSTRING, 0,
                     reinterpret_cast<LPARAM>("x"));  // the selection follows its item
        EXPECT_EQ(cur(id), 3);
        // The list is now x, 1:500, 1:5千, 1:1万, 1:2.5万, 1:5万, 1:10万. A search begins after the
        // index given, so -1 starts at item 0.
        EXPECT_EQ(SendMessageA(cb, CB_FINDSTRING, -1, reinterpret_cast<LPARAM>("1:5")), 1);  // a prefix
        EXPECT_EQ(SendMessageA(cb, CB_FINDSTRING, 1, reinterpret_cast<LPARAM>("1:5")), 2);   // after item 1
        EXPECT_EQ(SendMessageA(cb, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("1:5万")), 5);
        // Three items begin with 1:5 but none equals it, so the exact search fails where the
        // prefix search succeeded.
        EXPECT_EQ(SendMessageA(cb, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("1:5")), CB_ERR);
        // Selecting by string matches a prefix as well, and it sets the text shown along with the
        // index.
        EXPECT_EQ(SendMessageA(cb, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("1:2.")), 4);
        EXPECT_EQ(TextOf(cb), "1:2.5万");
        SendMessageA(cb, CB_SETITEMDATA, 4, 77);
        EXPECT_EQ(SendMessageA(cb, CB_GETITEMDATA, 4, 0), 77);
        // The return value is the number of items left, 7 - 1 = 6.
        EXPECT_EQ(SendMessageA(cb, CB_DELETESTRING, 4, 0), 6);  // the selected one: no selection
        EXPECT_EQ(cur(id), CB_ERR);
        EXPECT_EQ(TextOf(cb), "");
        SendMessageA(cb, CB_RESETCONTENT, 0, 0);
        EXPECT_EQ(SendMessageA(cb, CB_GETCOUNT, 0, 0), 0);
    }
    // Nothing was heard from either combo: contents and selection changed by messages from code
    // send the dialog no notification.
    EXPECT_EQ(g_heard, std::vector<std::string>{});
}

TEST_F(ComboTest, SetTextPicksTheMatchingItemOfAListAndSetsTheEditOfADropDown) {
    // A drop-down list has no free text, so setting its text means selecting the item that equals
    // it, and a text that no item has is refused with CB_ERR.
    EXPECT_EQ(SetWindowTextA(combo(kList), "1:2.5万"), TRUE);
    EXPECT_EQ(cur(kList), 2);
    EXPECT_EQ(SendMessageA(combo(kList), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("none")), CB_ERR);
    // The edit takes a text that is not in the list, and the combo then reports no selection.
    SetWindowTextA(combo(kDrop), "1:3");
    EXPECT_EQ(TextOf(editOf(kDrop)), "1:3");
    EXPECT_EQ(cur(kDrop), CB_ERR);
    EXPECT_EQ(g_heard, std::vector<std::string>{});
}

TEST_F(ComboTest, TheClosedComboIsOneRowHighAndTheListUsesTheTemplateHeight) {
    RECT r;
    GetWindowRect(combo(kList), &r);
    // The template asked for 60 units of height, but that covers the closed row and the list
    // together; the closed window keeps just the row.
    EXPECT_GE(r.bottom - r.top, 20);
    EXPECT_LE(r.bottom - r.top, 24);
    SendMessageA(combo(kList), CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = popup();
    ASSERT_NE(list, nullptr);
    RECT lr;
    GetWindowRect(list, &lr);
    // The list hangs directly under the combo, sharing its left edge.
    EXPECT_EQ(lr.top, r.bottom);
    EXPECT_EQ(lr.left, r.left);
    // Measured from the top of the combo and not of the list, because the template height includes
    // the closed row.
    EXPECT_LE(lr.bottom - r.top, plat::DialogUnitsToPixelsY(60));  // all four rows fit in 60 units
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(GetParent(list), dlg);
    // The combo holds the mouse capture while its list is open, which is how it gets to hear of
    // clicks elsewhere.
    EXPECT_EQ(GetCapture(), combo(kList));
}

TEST_F(ComboTest, ClickOpensAndAClickOnARowSelectsItAndCloses) {
    for (int id : {kList, kDrop}) {
        SCOPED_TRACE(id);
        // The focus has to be outside the combo before the click, or no CBN_SETFOCUS would come.
        // Clearing afterwards drops what this move itself caused.
        SetFocus(GetDlgItem(dlg, kEditAfter));
        g_heard.clear();
        RECT client;
        GetClientRect(combo(id), &client);
        // Five pixels from the right edge lies on the button for both kinds; further left, the
        // drop-down has its edit.
        Click(combo(id), client.right - 5, 5);  // the drop button
        ASSERT_NE(popup(), nullptr);
        EXPECT_EQ(SendMessageA(combo(id), CB_GETDROPPEDSTATE, 0, 0), TRUE);
        ClickScreen(row(1));
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(cur(id), 1);
        EXPECT_EQ(TextOf(combo(id)), "1:1万");
        // Focus first, then the opening, then the choice.
        EXPECT_EQ(codes(id), (std::vector<std::string>{c(CBN_SETFOCUS), c(CBN_DROPDOWN), c(CBN_SELCHANGE),
                                                       c(CBN_SELENDOK), c(CBN_CLOSEUP)}));
    }
}

TEST_F(ComboTest, AClickOutsideOrEscapeClosesWithoutChanging) {
    SendMessageA(combo(kList), CB_SETCURSEL, 0, 0);
    SetFocus(combo(kList));
    g_heard.clear();
    // A drop-down list has no edit to click into, so a click on its text part opens it too.
    Click(combo(kList), 5, 5);
    ASSERT_NE(popup(), nullptr);
    plat::Screen::instance().mouseMove(row(3).x, row(3).y);  // highlighting is not choosing
    plat::PumpPending();
    // A point of the dialog away from the combo and its list: this click cancels the list.
    Click(dlg, 400, 250);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(cur(kList), 0);
    Press(VK_F4);
    ASSERT_NE(popup(), nullptr);
    // Moves the highlight off item 0, so that Escape has something to discard.
    Press(VK_DOWN);
    Press(VK_ESCAPE);  // the list's, not the dialog's
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(cur(kList), 0);
    EXPECT_TRUE(IsWindow(dlg));
    // Both ways of cancelling send the same three codes, without a CBN_SELCHANGE, since the
    // selection stayed at 0.
    EXPECT_EQ(codes(kList), (std::vector<std::string>{c(CBN_DROPDOWN), c(CBN_SELENDCANCEL), c(CBN_CLOSEUP),
                                                      c(CBN_DROPDOWN), c(CBN_SELENDCANCEL), c(CBN_CLOSEUP)}));
    EXPECT_EQ(Commands(IDCANCEL), std::vector<std::string>{});
}

TEST_F(ComboTest, KeysChangeTheSelectionAndEnterChoosesFromTheOpenList) {
    SetFocus(combo(kList));
    g_heard.clear();
    // With nothing selected the first Down picks item 0; the second goes on to 1. The closed combo
    // selects at once, with a CBN_SELCHANGE for each key.
    Press(VK_DOWN);
    EXPECT_EQ(cur(kList), 0);
    Press(VK_DOWN);
    EXPECT_EQ(cur(kList), 1);
    // The highlight starts on the selected item 1, so two Downs bring it to 3.
    Press(VK_F4);
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(cur(kList), 1);  // moving in the open list only highlights
    EXPECT_EQ(SendMessageA(popup(), LB_GETCURSEL, 0, 0), 3);
    Press(VK_RETURN);
    EXPECT_EQ(cur(kList), 3);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(Commands(IDOK), std::vector<std::string>{});  // Enter was the list's
    // The first two codes are from the keys on the closed combo. The two Downs in the open list
    // sent none; their result arrives as a single CBN_SELCHANGE on Enter.
    EXPECT_EQ(codes(kList), (std::vector<std::string>{c(CBN_SELCHANGE), c(CBN_SELCHANGE), c(CBN_DROPDOWN),
                                                      c(CBN_SELCHANGE), c(CBN_SELENDOK), c(CBN_CLOSEUP)}));
}

// A list longer than its rows scrolls within its ends: to follow the highlight, by the wheel (three
// rows) and by its arrows (one); rows removed while it is open leave the highlight on a row, and
// the first row shown when it closed is the combo's top index afterwards.
TEST_F(ComboTest, TheOpenListScrollsWithinItsEndsAndFollowsTheHighlight) {
    HWND cb = combo(kList);
    // Sixteen more items make 20, with indices 0 to 19.
    for (int i = 4; i < 20; ++i)
        SendMessageA(cb, CB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(("1:" + std::to_string(i) + "万").c_str()));
    SetFocus(cb);
    Press(VK_F4);
    HWND list = popup();
    ASSERT_NE(list, nullptr);
    RECT client{}, first{};
    GetClientRect(list, &client);
    SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    // The number of whole rows shown; the division drops a partly visible one. The limits below
    // make sure that the list really has something to scroll.
    int rows = client.bottom / (first.bottom - first.top);
    ASSERT_GE(rows, 2);
    ASSERT_LT(rows, 20);
    auto top = [&] { return static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0)); };
    auto hot = [&] { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); };
    // Sends one message per notch, with 120 in the high word for a notch up and -120 for one down.
    // They go to the combo, not to the list.
    auto wheel = [&](int notches) {
        for (int i = 0; i < std::abs(notches); ++i)
            SendMessageA(cb, WM_MOUSEWHEEL, MAKEWPARAM(0, notches > 0 ? 120 : -120), 0);
    };

    Press(VK_END);
    EXPECT_EQ(hot(), 19);
    // The largest top index is the one that puts the last item in the last row: 20 - rows.
    EXPECT_EQ(top(), 20 - rows);
    Press(VK_HOME);
    EXPECT_EQ(hot(), 0);
    EXPECT_EQ(top(), 0);
    // From row 0 this many steps reach index rows, one past the last row in view. With 8 rows, the
    // highlight is on 8 and rows 1 to 8 are shown.
    for (int i = 0; i < rows; ++i)
        Press(VK_DOWN);
    EXPECT_EQ(hot(), rows);
    EXPECT_EQ(top(), 1);  // one row on: the highlight is the last row shown

    // One notch down adds three rows, 1 + 3 = 4.
    wheel(-1);
    EXPECT_EQ(top(), 4);
    // Ten notches ask for 30 rows, more than the list has, so the scroll stops at its end; the ten
    // back stop at 0 in the same way.
    wheel(-10);
    EXPECT_EQ(top(), 20 - rows);
    wheel(10);
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(hot(), rows);                                               // scrolling moves no highlight
    ClickScreen(ScreenPoint(list, client.right - 3, client.bottom - 3));  // the down arrow
    EXPECT_EQ(top(), 1);
    EXPECT_NE(popup(), nullptr);

    Press(VK_END);
    // Removes items 19, 18 and 17, the last one each time, the first of them being the highlighted
    // one. That leaves 17 items, so the highlight falls back to 16 and the top index to 17 - rows.
    for (int i = 0; i < 3; ++i)
        SendMessageA(cb, CB_DELETESTRING, 19 - i, 0);
    EXPECT_EQ(hot(), 16);
    EXPECT_EQ(top(), 17 - rows);
    Press(VK_ESCAPE);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(SendMessageA(cb, CB_GETTOPINDEX, 0, 0), 17 - rows);
    // Moving the highlight never selected anything, and Escape dropped it.
    EXPECT_EQ(cur(kList), -1);
}

TEST_F(ComboTest, TypingInTheDropDownsEditNotifiesAndClearsTheSelection) {
    SendMessageA(combo(kDrop), CB_SETCURSEL, 1, 0);
    Click(editOf(kDrop), 3, 3);
    EXPECT_EQ(GetFocus(), editOf(kDrop));
    g_heard.clear();
    // Puts the caret behind the text, so that the typed 0 is appended.
    Press(VK_END);
    Type("0");
    EXPECT_EQ(TextOf(combo(kDrop)), "1:1万0");
    // The text no longer equals the selected item, so the combo lets go of its selection.
    EXPECT_EQ(cur(kDrop), CB_ERR);
    EXPECT_EQ(codes(kDrop), (std::vector<std::string>{c(CBN_EDITUPDATE), c(CBN_EDITCHANGE)}));
    g_heard.clear();
    Press(VK_DOWN);  // Up and Down in the edit step through the list
    // With no selection left, Down starts from the first item. It replaces the edit's text, yet
    // the dialog hears CBN_SELCHANGE and no CBN_EDITCHANGE.
    EXPECT_EQ(cur(kDrop), 0);
    EXPECT_EQ(TextOf(editOf(kDrop)), "1:5千");
    EXPECT_EQ(codes(kDrop), (std::vector<std::string>{c(CBN_SELCHANGE)}));
    // Start and end are packed into one value here, and an end of -1 means the end of the text:
    // 1:5千 is 3 + 2 = 5 bytes.
    SendMessageA(combo(kDrop), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    DWORD start = 0, end = 0;
    SendMessageA(combo(kDrop), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
}

TEST_F(ComboTest, FocusNotificationsCountTheComboAndItsEditAsOne) {
    SetFocus(GetDlgItem(dlg, kEditAfter));
    g_heard.clear();
    SetFocus(combo(kDrop));  // passes on to the edit, which selects its text
    EXPECT_EQ(GetFocus(), editOf(kDrop));
    // Moving the focus between the combo and its own edit is no change for the dialog, so the
    // single CBN_SETFOCUS stays alone.
    SetFocus(combo(kDrop));
    SetFocus(editOf(kDrop));
    EXPECT_EQ(codes(kDrop), (std::vector<std::string>{c(CBN_SETFOCUS)}));
    SendMessageA(combo(kDrop), CB_SHOWDROPDOWN, TRUE, 0);
    g_heard.clear();
    // Losing the focus cancels the open list first, and CBN_KILLFOCUS comes after it has closed.
    SetFocus(GetDlgItem(dlg, kEditAfter));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(codes(kDrop),
              (std::vector<std::string>{c(CBN_SELENDCANCEL), c(CBN_CLOSEUP), c(CBN_KILLFOCUS)}));
    // Tab into the drop-down list and out again.
    SetFocus(GetDlgItem(dlg, kEditAfter));
    g_heard.clear();
    // The first Tab goes from the edit to the button, the last stop, and the second wraps round to
    // kList.
    Press(VK_TAB);
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), combo(kList));
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), editOf(kDrop));
    EXPECT_EQ(codes(kList), (std::vector<std::string>{c(CBN_SETFOCUS), c(CBN_KILLFOCUS)}));
}

TEST_F(ComboTest, AKillFocusHandlerThatOpensADialogIsSafe) {
    // As the ratio field does: leaving it with a bad text shows a message box.
    StepSource source;
    // The message box runs its own message loop and blocks the test, so its answer must come from
    // this source.
    plat::Screen::instance().setEventSource(&source);
    int boxes = 0;
    g_hostHook = [&](HWND d, UINT msg, WPARAM wp, LPARAM) -> LRESULT {
        // Shows the box while the focus change is still under way, which is the nesting under
        // test.
        if (msg == WM_COMMAND && LOWORD(wp) == kDrop && HIWORD(wp) == CBN_KILLFOCUS) {
            ++boxes;
            MessageBoxA(d, "格式不对", "提示", MB_OK);
        }
        return 0;
    };
    // Queued before the click, because the click does not return until the box is answered.
    source.steps.push_back([] { Press(VK_RETURN); });
    SetFocus(editOf(kDrop));
    Click(GetDlgItem(dlg, kEditAfter), 3, 3);
    // The box takes the focus itself, but that must not bring a second CBN_KILLFOCUS.
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(source.steps.empty());
}

}  // namespace
