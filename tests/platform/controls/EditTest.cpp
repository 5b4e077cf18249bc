// The edit control: editing GBK text by character, the clipboard characters and undo, the context
// menu's paste that passes no WM_CHAR, change notifications, positions and scrolling.
#include <gtest/gtest.h>

#include <functional>

#include "platform/win/Window.h"
#include "platform/win/controls/ContextMenu.h"
#include "tests/support/ControlTestSupport.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

constexpr int kEdit = 100;
constexpr int kMulti = 101;
constexpr int kNarrow = 102;  // no ES_AUTOHSCROLL
constexpr int kReadOnly = 103;
constexpr int kOther = 104;
constexpr int kWrap = 105;  // multi-line without ES_AUTOHSCROLL: wraps

// One dialog holds edits that differ in style or width, and a test picks one by id. Most tests go
// through prepare(), which sets text, caret and focus and empties g_heard, then act with keys,
// mouse or messages and look at text, selection and notifications.
class EditTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;

    void SetUp() override {
        // kMulti and kWrap have the same styles and differ in size. kMulti is 80 units wide,
        // enough for the short lines typed there, while kWrap, at 40, has to wrap its text.
        dlg = OpenHost({
            Edit(kEdit, 10, 10, 80, 14),
            Control("Edit", "", kMulti, 10, 30, 80, 40, WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN,
                    WS_EX_CLIENTEDGE),
            Control("Edit", "", kNarrow, 10, 80, 30, 14, WS_TABSTOP, WS_EX_CLIENTEDGE),
            Control("Edit", "只读文本", kReadOnly, 10, 100, 80, 14, WS_TABSTOP | ES_READONLY,
                    WS_EX_CLIENTEDGE),
            Edit(kOther, 10, 120, 80, 14),
            DefButton("确定", IDOK, 200, 10, 50, 14),
            Control("Edit", "", kWrap, 100, 30, 40, 30, WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN,
                    WS_EX_CLIENTEDGE),
        });
        ASSERT_NE(dlg, nullptr);
    }

    HWND edit(int id = kEdit) { return GetDlgItem(dlg, id); }

    // Focuses the edit with `text` in it and the caret at byte `caret`.
    HWND prepare(const char* text, int caret, int id = kEdit) {
        // The order matters. Setting the text puts the caret at the start, so the caret is placed
        // after it, and g_heard is cleared last, so that the notifications of this preparation are
        // not counted by the test.
        HWND e = edit(id);
        SetFocus(e);
        SetWindowTextA(e, text);
        SendMessageA(e, EM_SETSEL, caret, caret);
        plat::PumpPending();
        g_heard.clear();
        return e;
    }

    // Counts the EN_CHANGE codes the dialog heard from one edit since g_heard was last cleared.
    int changes(int id = kEdit) {
        int n = 0;
        for (const auto& c : Commands(id))
            n += c == std::to_string(EN_CHANGE);
        return n;
    }
};

// ---- editing GBK text by character ---------------------------------------------------------------

struct KeyCase {
    const char* name;
    const char* text;
    // A byte offset, not a count of characters: a GBK pair takes two.
    int caret;
    std::function<void()> act;
    const char* expectedText;
    // Start and end in bytes; they are equal when nothing is selected and there is just a caret.
    std::pair<int, int> expectedSel;
};

TEST_F(EditTest, KeysEditAndMoveByCharacterOverGbkPairs) {
    // "a中文b": a at 0, 中 at 1-2, 文 at 3-4, b at 5.
    const KeyCase cases[] = {
        {"backspace deletes a whole pair", "a中文b", 5, [] { Press(VK_BACK); }, "a中b", {3, 3}},
        {"delete removes the pair after the caret", "a中文b", 1, [] { Press(VK_DELETE); }, "a文b", {1, 1}},
        {"left steps over a pair", "a中文b", 5, [] { Press(VK_LEFT); }, "a中文b", {3, 3}},
        {"right steps over a pair", "a中文b", 1, [] { Press(VK_RIGHT); }, "a中文b", {3, 3}},
        {"shift+left selects one character",
         "a中文b",
         6,
         [] {
             // From 6 the caret steps over b to 5 and over the pair 文 to 3, while the other end of
             // the selection stays at 6.
             Press(VK_LEFT, true);
             Press(VK_LEFT, true);
         },
         "a中文b",
         {3, 6}},
        {"shift+home selects to the start", "a中文b", 3, [] { Press(VK_HOME, true); }, "a中文b", {0, 3}},
        {"home and end",
         "a中文b",
         3,
         [] {
             // Home alone would leave the caret at 0, so ending at 6 shows that End went over the
             // whole text.
             Press(VK_HOME);
             Press(VK_END);
         },
         "a中文b",
         {6, 6}},
        {"a typed pair is one character", "ab", 1, [] { TypeChar(0xD6D0); }, "a中b", {3, 3}},
        {"typing replaces the selection",
         "a中文b",
         1,
         [] {
             // Selects the two pairs, bytes 1 to 5. The x replaces them and y follows it, which
             // leaves the caret at 3.
             Press(VK_RIGHT, true);
             Press(VK_RIGHT, true);
             Type("xy");
         },
         "axyb",
         {3, 3}},
        {"a lone lead byte and control characters are no text",
         "ab",
         1,
         [] {
             // 0xD6 begins a pair, but no second byte follows. Character 1 must not select the
             // text either, since the selection is expected to stay at 1.
             TypeChar(0xD6);
             TypeChar(1);
             TypeChar(0x7F);
             TypeChar(0x9);
         },
         "ab",
         {1, 1}},
        {"backspace at the start does nothing", "中", 0, [] { Press(VK_BACK); }, "中", {0, 0}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one edit; preparing it anew keeps them independent of each other.
        HWND e = prepare(c.text, c.caret);
        c.act();
        EXPECT_EQ(TextOf(e), c.expectedText);
        EXPECT_EQ(SelOf(e), c.expectedSel);
    }
}

TEST_F(EditTest, PositionsFromCodeSnapToCharacterBoundaries) {
    HWND e = prepare("a中文b", 0);
    // Byte 2 is the second half of 中 and byte 4 that of 文, so both ends move back to the first
    // half, to 1 and 3.
    SendMessageA(e, EM_SETSEL, 2, 4);  // both inside pairs
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{1, 3}));
    SendMessageA(e, EM_SETSEL, 0, -1);
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{0, 6}));
    SendMessageA(e, EM_SETSEL, -1, 0);  // deselects, the caret stays at the end
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{6, 6}));
    // The ends snap to 3 and 1 as before, but now 3 is the fixed end and 1 the moving one. That is
    // why Shift+Left then extends the selection from 1 to 0 and keeps 3.
    SendMessageA(e, EM_SETSEL, 4, 2);  // backwards: the caret is at the start
    EXPECT_EQ(SendMessageA(e, EM_GETCARETINDEX, 0, 0), 1);
    Press(VK_LEFT, true);
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{0, 3}));
}

// ---- clipboard characters and undo -----------------------------------------------------------------

TEST_F(EditTest, ControlCharactersCopyPasteCutAndUndoOneStep) {
    HWND e = prepare("位置12", 0);
    // The two characters of 位置 are the first four bytes.
    SendMessageA(e, EM_SETSEL, 0, 4);
    Press('C', false, true);  // character 3
    EXPECT_EQ(plat::GetClipboardText(), "位置");
    SendMessageA(e, EM_SETSEL, 6, 6);
    Press('V', false, true);  // character 22
    EXPECT_EQ(TextOf(e), "位置12位置");
    // Bytes 4 to 6 are the digits between the two copies of 位置.
    SendMessageA(e, EM_SETSEL, 4, 6);
    Press('X', false, true);  // character 24
    EXPECT_EQ(TextOf(e), "位置位置");
    EXPECT_EQ(plat::GetClipboardText(), "12");
    Press('Z', false, true);  // character 26: the cut is undone
    EXPECT_EQ(TextOf(e), "位置12位置");
    // There is one level of undo, and undoing swaps the two states, so a second Ctrl+Z does not
    // reach back to the paste.
    Press('Z', false, true);  // undoing the undo cuts again
    EXPECT_EQ(TextOf(e), "位置位置");
}

TEST_F(EditTest, TypingIsOneUndoStepAndSettingTextClearsUndo) {
    HWND e = prepare("ab", 2);
    // Three characters typed in a row are one step, so a single undo takes the text from abcde
    // back to ab.
    Type("cde");
    EXPECT_EQ(TextOf(e), "abcde");
    TypeChar(26);
    EXPECT_EQ(TextOf(e), "ab");
    // Without this clearing, the Ctrl+Z below would bring back a text from before the program set
    // a new one.
    SetWindowTextA(e, "new");
    EXPECT_EQ(SendMessageA(e, EM_CANUNDO, 0, 0), FALSE);
    TypeChar(26);
    EXPECT_EQ(TextOf(e), "new");
}

// ---- context menu --------------------------------------------------------------------------------

HWND FindContextMenu() {
    // An open menu is a top-level window of its own. Destroyed entries are passed over, so null
    // means that the menu is closed.
    for (auto& top : plat::TopLevelWindows())
        if (!top->destroyed && top->className == plat::controls::kContextMenuClass) return top.get();
    return nullptr;
}

// The items are child windows of the menu, walked from the first child through its siblings. Null
// is returned when no label matches, so callers check the result or rely on the item being there.
HWND FindMenuItem(HWND menu, const char* label) {
    for (HWND item = GetWindow(menu, GW_CHILD); item; item = GetWindow(item, GW_HWNDNEXT))
        if (plat::controls::MenuItemLabel(item) == label) return item;
    return nullptr;
}

// GetWindowRect gives screen coordinates, which ClickScreen takes as they are.
void ClickCentre(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    ClickScreen(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// The procedure the edit had before it was subclassed. DropAllChars hands it every message but
// WM_CHAR, so the edit otherwise works as usual.
WNDPROC g_editProc = nullptr;
// Global because a window procedure cannot capture; the test sets it to 0 before use.
int g_droppedChars = 0;
// A subclass that drops every typed character, as the numeric filters do with what they refuse.
LRESULT DropAllChars(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CHAR) {
        ++g_droppedChars;
        return 0;
    }
    return CallWindowProcA(g_editProc, hwnd, msg, wp, lp);
}

TEST_F(EditTest, ContextMenuPasteInsertsWithoutCharacterMessages) {
    HWND e = prepare("1", 1);
    // Reset before the subclass goes in, so the count covers just this test's characters.
    g_droppedChars = 0;
    g_editProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(e, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DropAllChars)));
    plat::SetClipboardText("-2e5");
    Type("9");
    Press('V', false, true);  // Ctrl+V is a character too: dropped
    EXPECT_EQ(TextOf(e), "1");
    // The 9 and the character 22 that Ctrl+V produces.
    EXPECT_EQ(g_droppedChars, 2);

    Click(e, 5, 5, true);
    HWND menu = FindContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetParent(menu), dlg);  // owned by the edit's top-level
    // The menu holds the capture, so it also receives clicks made outside it.
    EXPECT_EQ(GetCapture(), menu);
    HWND paste = FindMenuItem(menu, "粘贴");
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(IsWindowEnabled(paste));
    EXPECT_FALSE(IsWindowEnabled(FindMenuItem(menu, "复制")));  // nothing selected
    g_heard.clear();
    // The paste goes into the edit directly. The text grows to 1-2e5 while the count of dropped
    // characters stays at 2, so a filter on WM_CHAR does not see pasted text and a program has to
    // check it on EN_CHANGE.
    ClickCentre(paste);
    EXPECT_EQ(TextOf(e), "1-2e5");
    EXPECT_EQ(g_droppedChars, 2);
    EXPECT_EQ(FindContextMenu(), nullptr);
    // Four characters come in as one change.
    EXPECT_EQ(changes(), 1);
}

TEST_F(EditTest, ContextMenuClosesOnOutsideClickAndEscapeWithoutActing) {
    HWND e = prepare("abc", 3);
    // Filled so that a paste made by mistake would show up in the text.
    plat::SetClipboardText("zz");
    Click(e, 5, 5, true);
    ASSERT_NE(FindContextMenu(), nullptr);
    // A point of the dialog outside the menu.
    Click(dlg, 290, 250);
    EXPECT_EQ(FindContextMenu(), nullptr);
    Click(e, 5, 5, true);
    ASSERT_NE(FindContextMenu(), nullptr);
    Press(VK_ESCAPE);  // the menu's, not the dialog's
    EXPECT_EQ(FindContextMenu(), nullptr);
    EXPECT_TRUE(IsWindow(dlg));
    EXPECT_EQ(TextOf(e), "abc");
    Click(e, 5, 5, true);
    Press(VK_DOWN);  // the first enabled item: 剪切 and 复制 are off, so 粘贴
    Press(VK_RETURN);
    EXPECT_EQ(TextOf(e), "abczz");  // a right click leaves the caret where it was
}

TEST_F(EditTest, ContextMenuSelectAllAndReadOnlyItems) {
    // prepare() is not used here because it would replace the text from the template.
    HWND ro = edit(kReadOnly);
    SetFocus(ro);
    plat::SetClipboardText("x");
    Click(ro, 5, 5, true);
    HWND menu = FindContextMenu();
    ASSERT_NE(menu, nullptr);
    // Off although the clipboard has text, because the edit is read-only.
    EXPECT_FALSE(IsWindowEnabled(FindMenuItem(menu, "粘贴")));
    ClickCentre(FindMenuItem(menu, "全选"));
    // Four characters of two bytes each.
    EXPECT_EQ(SelOf(ro), (std::pair<int, int>{0, 8}));
    // Copying still works in a read-only edit; the typed character and Delete leave its text
    // alone.
    Press('C', false, true);
    EXPECT_EQ(plat::GetClipboardText(), "只读文本");
    Type("y");
    Press(VK_DELETE);
    EXPECT_EQ(TextOf(ro), "只读文本");
}

// ---- change notifications --------------------------------------------------------------------------

TEST_F(EditTest, EveryChangeOfTextNotifiesUpdateThenChangeOnce) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        // The number of EN_CHANGE notifications the action should cause.
        int expected;
    };
    const Case cases[] = {
        {"typing", [](HWND) { Type("x"); }, 1},
        {"backspace", [](HWND) { Press(VK_BACK); }, 1},
        {"delete",
         [](HWND e) {
             // The caret starts behind the text, where Delete would have nothing to remove.
             SendMessageA(e, EM_SETSEL, 0, 0);
             Press(VK_DELETE);
         },
         1},
        {"paste",
         [](HWND) {
             plat::SetClipboardText("p");
             TypeChar(22);
         },
         1},
        {"cut",
         [](HWND e) {
             SendMessageA(e, EM_SETSEL, 0, 1);
             TypeChar(24);
         },
         1},
        {"undo",
         [](HWND) {
             // One change for the typed q and one for taking it back, hence 2.
             Type("q");
             TypeChar(26);
         },
         2},
        {"text set by code", [](HWND e) { SetWindowTextA(e, "code"); }, 1},
        {"the same text set again", [](HWND e) { SetWindowTextA(e, "abc"); }, 1},
        {"replace selection",
         [](HWND e) { SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("r")); }, 1},
        {"clear",
         [](HWND e) {
             // Selects ab first, as clearing removes the selection and counts as one change.
             SendMessageA(e, EM_SETSEL, 0, 2);
             SendMessageA(e, WM_CLEAR, 0, 0);
         },
         1},
        {"caret moves and selection",
         [](HWND e) {
             // Moving and selecting leave the text as it is, so nothing may be sent.
             Press(VK_HOME);
             Press(VK_END, true);
             SendMessageA(e, EM_SETSEL, 1, 2);
         },
         0},
        {"copy",
         [](HWND e) {
             SendMessageA(e, EM_SETSEL, 0, 2);
             // Character 3 copies the selection, which does not alter the edit.
             TypeChar(3);
         },
         0},
        {"backspace at the start",
         [](HWND e) {
             // Nothing stands before the caret, so the key has no effect and must not notify.
             SendMessageA(e, EM_SETSEL, 0, 0);
             Press(VK_BACK);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from abc with the caret at the end. Setting that text notifies as well,
        // but prepare() clears the record afterwards.
        HWND e = prepare("abc", 3);
        c.act(e);
        EXPECT_EQ(changes(), c.expected);
        // EN_UPDATE comes right before each EN_CHANGE.
        auto cmds = Commands(kEdit);
        // Looks at the code just before each EN_CHANGE, so a missing EN_UPDATE or one out of place
        // is caught even when the count is right.
        for (size_t i = 0; i < cmds.size(); ++i)
            if (cmds[i] == std::to_string(EN_CHANGE)) {
                // Keeps i - 1 from wrapping round when EN_CHANGE is the first code.
                ASSERT_GT(i, 0u);
                EXPECT_EQ(cmds[i - 1], std::to_string(EN_UPDATE));
            }
    }
}

TEST_F(EditTest, ChangeHandlerThatRewritesTheTextRunsAgainAndWins) {
    // As the angle fields do: a value over 360 is put back to the last good one.
    HWND e = prepare("40", 2);
    // Runs inside the edit's own notification. Setting the text there sends EN_CHANGE again before
    // the first call has returned; the recursion ends because 40 is not over 360.
    g_hostHook = [](HWND d, UINT msg, WPARAM wp, LPARAM) -> LRESULT {
        if (msg == WM_COMMAND && LOWORD(wp) == kEdit && HIWORD(wp) == EN_CHANGE) {
            char buf[32];
            GetDlgItemTextA(d, kEdit, buf, sizeof buf);
            if (std::atoi(buf) > 360) SetDlgItemTextA(d, kEdit, "40");
        }
        return 0;
    };
    // Gives 400, which the handler puts back to 40: one change from the key and one from the
    // handler.
    Type("0");
    EXPECT_EQ(TextOf(e), "40");
    EXPECT_EQ(changes(), 2);
    // The result is therefore 140 and not 401, and since it is under the limit it stays.
    Type("1");  // the caret went to the start with the text set by code
    EXPECT_EQ(TextOf(e), "140");
}

TEST_F(EditTest, ChangeHandlerThatDestroysTheEditEndsTheKeystrokeQuietly) {
    HWND e = prepare("1", 1);
    g_hostHook = [](HWND d, UINT msg, WPARAM wp, LPARAM) -> LRESULT {
        // EN_UPDATE comes before EN_CHANGE, so the edit is gone in the middle of handling the key.
        // The control must not touch its own window again after the notification returns.
        if (msg == WM_COMMAND && LOWORD(wp) == kEdit && HIWORD(wp) == EN_UPDATE)
            DestroyWindow(GetDlgItem(d, kEdit));
        return 0;
    };
    Type("2");
    // The handle is stale by now, so asking whether it is still a window is all that is done with
    // it.
    EXPECT_FALSE(IsWindow(e));
}

TEST_F(EditTest, FocusNotificationsAndClickPlacesTheCaret) {
    HWND e = prepare("abcdef", 0);
    // Takes the focus away first, so that the click below has a focus change to report.
    SetFocus(edit(kOther));
    g_heard.clear();
    // The answer holds client x in the low word and y in the high word. One pixel to the right of
    // it still lies in the left part of character 3, so the click puts the caret at 3.
    LRESULT pos = SendMessageA(e, EM_POSFROMCHAR, 3, 0);
    Click(e, GET_X_LPARAM(pos) + 1, GET_Y_LPARAM(pos) + 2);
    EXPECT_EQ(GetFocus(), e);
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{3, 3}));
    EXPECT_EQ(Commands(kOther), (std::vector<std::string>{std::to_string(EN_KILLFOCUS)}));
    EXPECT_EQ(Commands(kEdit), (std::vector<std::string>{std::to_string(EN_SETFOCUS)}));
    // Dragging selects.
    LRESULT end = SendMessageA(e, EM_POSFROMCHAR, 5, 0);
    // Press at 3, move with the button held, release at 5: the point of the press is the fixed end
    // of the selection.
    MouseDown(e, GET_X_LPARAM(pos) + 1, 5);
    // The mouse is moved in screen coordinates, unlike the helpers around it, which take client
    // ones.
    plat::Screen::instance().mouseMove(ScreenPoint(e, GET_X_LPARAM(end) + 1, 5).x, ScreenPoint(e, 0, 5).y);
    MouseUp(e, GET_X_LPARAM(end) + 1, 5);
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{3, 5}));
}

// ---- positions and scrolling -----------------------------------------------------------------------

TEST_F(EditTest, CharFromPosAndPosFromCharAgreeOnEveryBoundary) {
    for (int id : {kEdit, kMulti}) {
        SCOPED_TRACE(id);
        // In the multi-line text a is at 0, 中 at 1-2, the line break at 3-4, 文 at 5-6 and b12 at 7
        // to 9.
        HWND e = prepare(id == kMulti ? "a中\r\n文b12" : "a中文b12", 0, id);
        std::string text = TextOf(e);
        // Lower than any position expected, so the first boundary passes the comparison.
        int lastX = -1000, lastY = -1;
        // Runs up to and including the size, because the place behind the last character is a
        // caret position too.
        for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
            // The bytes that are no boundary: second halves of pairs, at 2 and 4 in the single
            // line and at 2 and 6 in the multi-line text, and the line feed at 4.
            bool trail = (i == 2) || (id == kEdit && i == 4) || (id == kMulti && (i == 4 || i == 6));
            LRESULT p = SendMessageA(e, EM_POSFROMCHAR, i, 0);
            LRESULT c = SendMessageA(e, EM_CHARFROMPOS, 0, p);
            if (trail) continue;  // inside a pair or a line break: snapped, checked below
            // The low word is the character index; the high word carries the line and is checked
            // further down.
            EXPECT_EQ(LOWORD(c), i);
            int x = GET_X_LPARAM(p), y = GET_Y_LPARAM(p);
            // Positions advance to the right, or start again further down on a new line.
            EXPECT_TRUE(y > lastY || x > lastX) << "position " << i;
            lastX = x;
            lastY = y;
        }
        // Byte 2 is the second half of 中, so it reports the place where the pair begins.
        EXPECT_EQ(SendMessageA(e, EM_POSFROMCHAR, 2, 0), SendMessageA(e, EM_POSFROMCHAR, 1, 0));
    }
    HWND m = edit(kMulti);
    LRESULT second = SendMessageA(m, EM_POSFROMCHAR, 5, 0);  // 文, the start of line 1
    EXPECT_EQ(HIWORD(SendMessageA(m, EM_CHARFROMPOS, 0, second)), 1);
    EXPECT_EQ(SendMessageA(m, EM_LINEINDEX, 1, 0), 5);
    EXPECT_EQ(SendMessageA(m, EM_GETLINECOUNT, 0, 0), 2);
}

TEST_F(EditTest, TheCaretPointTurnsBackIntoTheCaretIndex) {
    // What the numeric fields do on every key: ask where the caret is, then which character is there.
    auto caretIndex = [](HWND e) {
        // The caret position is in client coordinates, the same ones that EM_CHARFROMPOS expects.
        POINT p{};
        GetCaretPos(&p);
        return static_cast<int>(LOWORD(SendMessageA(e, EM_CHARFROMPOS, 0, MAKELPARAM(p.x, p.y))));
    };
    HWND e = prepare("a中文b12", 0);
    for (int i : {0, 1, 3, 5, 6, 7, 8}) {  // the character boundaries, in bytes
        SendMessageA(e, EM_SETSEL, i, i);
        EXPECT_EQ(caretIndex(e), i) << "caret at " << i;
    }
    Press(VK_END);
    // The fixed end is 8 and the caret goes to 0, so a point taken from the far end of the
    // selection would give the wrong index.
    Press(VK_HOME, true);
    EXPECT_EQ(SelOf(e), (std::pair<int, int>{0, 8}));
    EXPECT_EQ(caretIndex(e), 0) << "a selection's caret is at its moving end";
    // Goes back over the whole selection to the fixed end, leaving the caret at 8.
    Press(VK_END, true);
    EXPECT_EQ(caretIndex(e), 8);

    // Scrolled: the start of the text is out of view, the caret still turns into its index.
    prepare("", 0);
    // Twenty characters of two bytes, 40 in all, too wide for the edit.
    Type("一二三四五六七八九十一二三四五六七八九十");
    // Makes sure that the text has scrolled; otherwise the checks below would prove nothing about
    // it. The coordinate is negative then, so it has to be read as signed.
    ASSERT_LT(GET_X_LPARAM(SendMessageA(e, EM_POSFROMCHAR, 0, 0)), 0);
    EXPECT_EQ(caretIndex(e), 40);
    // One character back is two bytes, from 40 to 38.
    Press(VK_LEFT);
    EXPECT_EQ(caretIndex(e), 38);
}

TEST_F(EditTest, AutoScrollKeepsTheCaretVisibleAndWithoutItTypingStopsAtTheEdge) {
    HWND e = prepare("", 0);
    RECT client;
    GetClientRect(e, &client);
    Type("一二三四五六七八九十一二三四五六七八九十");
    LRESULT caret = SendMessageA(e, EM_POSFROMCHAR, static_cast<WPARAM>(TextOf(e).size()), 0);
    EXPECT_LT(GET_X_LPARAM(caret), client.right);
    // The caret is close to the right edge too: the edit scrolls about as far as needed and does
    // not leave a wide gap.
    EXPECT_GE(GET_X_LPARAM(caret), client.right - 14);
    EXPECT_LT(GET_X_LPARAM(SendMessageA(e, EM_POSFROMCHAR, 0, 0)), 0);  // the start scrolled away
    Press(VK_HOME);
    // Back at the start the text is unscrolled, with its first character one pixel in.
    EXPECT_EQ(GET_X_LPARAM(SendMessageA(e, EM_POSFROMCHAR, 0, 0)), 1);

    // Without ES_AUTOHSCROLL a character that no longer fits is refused instead of scrolling the
    // text.
    HWND narrow = prepare("", 0, kNarrow);
    Type("12345678901234567890");
    std::string kept = TextOf(narrow);
    EXPECT_LT(kept.size(), 20u);
    EXPECT_GT(kept.size(), 3u);
    // What was kept is the beginning of the typed text, with no gap in it.
    EXPECT_EQ(kept, std::string("12345678901234567890").substr(0, kept.size()));
    // One change per accepted character; the refused ones notify nothing.
    EXPECT_EQ(changes(kNarrow), static_cast<int>(kept.size()));
    EXPECT_EQ(GET_X_LPARAM(SendMessageA(narrow, EM_POSFROMCHAR, 0, 0)), 1);
}

// ---- multi-line, read-only, disabled -------------------------------------------------------------

TEST_F(EditTest, MultiLineEnterBreaksTheLineAndLinesAreWalkedByArrows) {
    HWND m = prepare("ab", 2, kMulti);
    Press(VK_RETURN);
    Type("cd");
    EXPECT_EQ(TextOf(m), "ab\r\ncd");
    EXPECT_EQ(Commands(IDOK), std::vector<std::string>{});  // Enter was the edit's
    // The caret goes from behind cd, at 6, to the same column of the line above, at 2.
    Press(VK_UP);
    EXPECT_EQ(SelOf(m), (std::pair<int, int>{2, 2}));
    // Extends from 2 back down to 6, so the selection includes the two bytes of the line break.
    Press(VK_DOWN, true);
    EXPECT_EQ(SelOf(m), (std::pair<int, int>{2, 6}));
    // Offset 4 is the start of the second line, after ab and the two-byte break.
    SendMessageA(m, EM_SETSEL, 4, 4);
    Press(VK_BACK);  // the line break goes as one
    EXPECT_EQ(TextOf(m), "abcd");
    HWND single = prepare("x", 1);
    Press(VK_RETURN);  // a single-line edit leaves Enter to the default button
    EXPECT_EQ(TextOf(single), "x");
    // The click is the dialog's answer to Enter, and it is the only one, since the Enter in the
    // multi-line edit caused none.
    EXPECT_EQ(Commands(IDOK), (std::vector<std::string>{std::to_string(BN_CLICKED)}));
}

TEST_F(EditTest, MultiLineWithoutHorizontalScrollWrapsAfterBlanksAndScrollsDown) {
    HWND w = prepare("", 0, kWrap);
    Type("ab cd ef gh ij kl mn op qr st");
    int lines = static_cast<int>(SendMessageA(w, EM_GETLINECOUNT, 0, 0));
    EXPECT_GT(lines, 2);
    std::string text = TextOf(w);
    for (int i = 1; i < lines; ++i) {
        auto start = static_cast<size_t>(SendMessageA(w, EM_LINEINDEX, i, 0));
        // The blank stays at the end of the line above, so a wrapped line begins with a whole
        // word.
        EXPECT_EQ(text[start - 1], ' ') << "line " << i << " starts inside a word";
    }
    // The caret's line is shown: the first lines scrolled away.
    EXPECT_GT(SendMessageA(w, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    RECT client;
    GetClientRect(w, &client);
    // The place behind the last character, where typing left the caret; it must lie within the
    // visible area.
    LRESULT caret = SendMessageA(w, EM_POSFROMCHAR, static_cast<WPARAM>(text.size()), 0);
    EXPECT_LT(GET_Y_LPARAM(caret), client.bottom);
    EXPECT_LT(GET_X_LPARAM(caret), client.right);
    // Ctrl+Home goes to the start of the text, not just of the line, and scrolls the first line
    // back into view.
    Press(VK_HOME, false, true);
    EXPECT_EQ(SendMessageA(w, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(EditTest, ReadOnlyAndDisabledEditsAskForStaticColoursAndTakeNoInput) {
    // One number per request: the id times 10, plus 1 for the static colours. So 1000 is kEdit
    // asking as an edit and 1031 is kReadOnly asking as a static.
    std::vector<int> asked;
    g_hostHook = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> LRESULT {
        if (msg == WM_CTLCOLORSTATIC || msg == WM_CTLCOLOREDIT)
            asked.push_back(GetDlgCtrlID(reinterpret_cast<HWND>(lp)) * 10 + (msg == WM_CTLCOLORSTATIC));
        return 0;
    };
    HWND plain = edit(kEdit), ro = edit(kReadOnly);
    // A colour is asked for when the edit paints, so both are made to repaint; kOther does so
    // because it is disabled. The painting itself happens in PumpPending.
    InvalidateRect(plain, nullptr, TRUE);
    InvalidateRect(ro, nullptr, TRUE);
    EnableWindow(edit(kOther), FALSE);
    plat::PumpPending();
    EXPECT_NE(std::find(asked.begin(), asked.end(), kEdit * 10), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), kReadOnly * 10 + 1), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), kOther * 10 + 1), asked.end());

    HWND disabled = edit(kOther);
    SetFocus(plain);
    Click(disabled, 5, 5);
    // A click on a disabled edit does not take the focus from the one that has it.
    EXPECT_EQ(GetFocus(), plain);
    SendMessageA(disabled, WM_CHAR, 'x', 0);  // input straight to a disabled edit is dropped too
    EXPECT_EQ(TextOf(disabled), "");
    SetWindowTextA(disabled, "code");  // code still sets it
    EXPECT_EQ(TextOf(disabled), "code");
}

TEST_F(EditTest, DialogCodesAskForCharactersAndEnterOnlyWithWantReturn) {
    // A key message made by hand, because the answer may depend on the key the dialog is asking
    // about.
    MSG enter{nullptr, WM_KEYDOWN, VK_RETURN, 0};
    // With a message it asks about that key; with null it asks in general what the edit wants.
    auto code = [&](int id, const MSG* m) {
        return static_cast<UINT>(
            SendMessageA(edit(id), WM_GETDLGCODE, m ? m->wParam : 0, reinterpret_cast<LPARAM>(m)));
    };
    UINT base = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    EXPECT_EQ(code(kEdit, nullptr), base);
    // A single-line edit claims nothing more for Enter, so the dialog can press its default
    // button.
    EXPECT_EQ(code(kEdit, &enter), base);
    // ES_WANTRETURN makes the edit claim this key, which keeps it from the default button.
    EXPECT_EQ(code(kMulti, &enter), base | DLGC_WANTALLKEYS);
    // The claim is tied to the Enter message and is missing from the general answer.
    EXPECT_EQ(code(kMulti, nullptr), base);
}

}  // namespace
