// The driver against the standard controls: finding by id and label, typing and caret placement in
// GBK text, check boxes, combo boxes, scroll bars, tabs, pasting, screenshots and the tree dump.
#include <gtest/gtest.h>

#include <filesystem>

#include "FormDialog.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/win/WinApi.h"
#include "tests/support/UiTest.h"

using namespace formtest;
using uitest::Utf8;

namespace {

// Each test passes its work to withForm, which runs it inside the modal form. failureOf turns an
// expected driver failure into text that can be compared.
class DriverTest : public uitest::UiTest {
protected:
    // Runs `body` as the only step of the form, then cancels it.
    void withForm(std::function<void()> body, std::source_location where = std::source_location::current()) {
        // Both steps are queued before RunForm, which returns only when the form closes; without
        // the second step it would stay open. The default argument takes the caller's source
        // location, so a failing step points to the test and not to this helper.
        step(std::move(body), where);
        step([this] { ui.cancel(); }, where);
        RunForm();
    }
    // Catches only StepFailure; other exceptions pass through. An action that succeeds yields "no
    // failure", which then shows up in the failed comparison.
    static std::string failureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const plat::StepFailure& e) {
            // The return copies the text into a string, as what() points into the exception, which
            // ends with this block.
            return e.what();
        }
        return "no failure";
    }
};

TEST_F(DriverTest, FindsControlsByIdAndByLabel) {
    withForm([&] {
        EXPECT_EQ(GetDlgCtrlID(ui.find("X:")), kX);  // the control after the static
        EXPECT_EQ(GetDlgCtrlID(ui.find("名称:")), kName);
        EXPECT_EQ(GetDlgCtrlID(ui.find("显示(&B)")), kShow);  // a button's own text, as written
        EXPECT_EQ(GetDlgCtrlID(ui.find("显示(B)")), kShow);   // or without its mnemonic mark
        EXPECT_EQ(GetDlgCtrlID(ui.find("虚线")), kDashed);
        EXPECT_EQ(ui.find(kStyle), GetDlgItem(ui.window(), kStyle));
        // The literals in this test are GBK, while the driver's messages are UTF-8, so an expected
        // text with Chinese characters is converted before it is compared.
        EXPECT_EQ(failureOf([&] { ui.find(kHidden); }),
                  Utf8("control 1009 is hidden in the window \"表单\""));
        EXPECT_EQ(failureOf([&] { ui.find("Y:"); }), Utf8("no control \"Y:\" in the window \"表单\""));
        EXPECT_FALSE(ui.visible(kHidden));
    });
}

TEST_F(DriverTest, TypesEachGbkCharacterAsOneCharacterMessage) {
    withForm([&] {
        ui.focus(kX);
        ui.type("中文a");
        EXPECT_EQ(ui.text(kX), "中文a");
        // The text is five bytes long, so typing it byte by byte would have given five changes.
        EXPECT_EQ(g_form.changes, 3);  // one change for each character, two-byte ones included
    });
}

TEST_F(DriverTest, CaretCountsCharactersNotBytes) {
    withForm([&] {
        ui.focus(kX);
        ui.type("中文ab");
        // Positions are given in characters, but EM_GETSEL answers in bytes. The two Chinese
        // characters take bytes 0 to 1 and 2 to 3 and "a" is byte 4, so characters 1 to 3 become
        // bytes 2 to 5.
        ui.caret(kX, 1, 3);  // selects "文a"
        DWORD start = 0, end = 0;
        SendMessageA(ui.find(kX), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 2u);
        EXPECT_EQ(end, 5u);
        ui.type("X");
        EXPECT_EQ(ui.text(kX), "中Xb");
        // With one position the caret is placed without a selection. Delete then has to remove
        // both bytes of the first character, or half of it would remain.
        ui.caret(kX, 0);
        ui.key("Delete");
        EXPECT_EQ(ui.text(kX), "Xb");
    });
}

TEST_F(DriverTest, ClicksToggleCheckBoxesAndRadios) {
    withForm([&] {
        ui.click("显示(B)");
        EXPECT_TRUE(ui.checked(kShow));
        ui.click(kShow);
        EXPECT_FALSE(ui.checked(kShow));
        // The dashed radio is the one checked when the form opens, so this also shows that
        // choosing one clears the other.
        ui.click("实线");
        EXPECT_TRUE(ui.checked(kSolid));
        EXPECT_FALSE(ui.checked(kDashed));
    });
}

TEST_F(DriverTest, SelectsComboItemsByIndexAndByTextWithTheMouse) {
    withForm([&] {
        EXPECT_EQ(ui.comboItems(kStyle), (std::vector<std::string>{"实线", "虚线", "点线"}));
        ui.select(kStyle, 2);
        EXPECT_EQ(ui.comboSelection(kStyle), 2);
        ui.select(kStyle, std::string("虚线"));
        EXPECT_EQ(ui.comboSelection(kStyle), 1);
        // Choosing with the mouse opens the list, and it must be closed again afterwards.
        EXPECT_EQ(SendMessageA(ui.find(kStyle), CB_GETDROPPEDSTATE, 0, 0), 0);
        // One notification for each choice, whether made by index or by text.
        EXPECT_EQ(g_form.events, (std::vector<std::string>{"selchange", "selchange"}));
        // Valid indexes are 0 to 2. The message quotes the current selection, which the step above
        // left on the second item.
        EXPECT_EQ(failureOf([&] { ui.select(kStyle, 3); }),
                  Utf8("ComboBox 1006 \"虚线\" has no item 3 (it has 3)"));
    });
}

TEST_F(DriverTest, ScrollClicksTheArrowsOfTheBar) {
    withForm([&] {
        // False clicks the arrow for down and true the one for up. In the log 1 is SB_LINEDOWN, 0
        // is SB_LINEUP and 8 is SB_ENDSCROLL.
        ui.scroll(kBar, false);
        ui.scroll(kBar, true);
        std::vector<std::string> scrolls;
        for (auto& e : g_form.events)
            if (e.rfind("vscroll", 0) == 0) scrolls.push_back(e);
        // Each click: the line step, then the end of scrolling.
        EXPECT_EQ(scrolls, (std::vector<std::string>{"vscroll 1", "vscroll 8", "vscroll 0", "vscroll 8"}));
    });
}

TEST_F(DriverTest, TabsAreReadAndClickedByLabel) {
    withForm([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"常规", "边框", "背景"}));
        ui.tab("背景");
        EXPECT_EQ(ui.activeTab(), 2);
        EXPECT_EQ(g_form.events, (std::vector<std::string>{"tab 2"}));
        EXPECT_EQ(failureOf([&] { ui.tab("颜色"); }),
                  Utf8("no tab \"颜色\" (tabs: \"常规\", \"边框\", \"背景\")"));
    });
}

TEST_F(DriverTest, PasteInsertsTheTextAtTheCaret) {
    withForm([&] {
        ui.focus(kX);
        ui.type("12");
        ui.caret(kX, 1);
        // The caret stands between "1" and "2", so the text goes in there. It travels through the
        // clipboard and is still there afterwards.
        ui.paste(kX, "中5");
        EXPECT_EQ(ui.text(kX), "1中52");
        EXPECT_EQ(plat::GetClipboardText(), "中5");
        // Ctrl stays down until the letter was handled.
        ui.focus(kX);
        // focus() selected the whole text, so the cut empties the edit and puts all of it on the
        // clipboard.
        ui.key("Ctrl+X");
        EXPECT_EQ(ui.text(kX), "");
        EXPECT_EQ(plat::GetClipboardText(), "1中52");
        ui.key("Ctrl+V");
        // The first paste leaves the caret behind the inserted text, so the second one appends and
        // does not replace.
        ui.key("Ctrl+V");
        EXPECT_EQ(ui.text(kX), "1中521中52");
    });
}

TEST_F(DriverTest, DoubleClickOnARowGoesWhereTheRowLocatorPointsTo) {
    // A list-like window with rows 10 pixels high that logs where it is double-clicked.
    static std::vector<int> rowsHit;
    // The vector is static because the window procedure cannot capture anything. It therefore
    // keeps its contents if the test is repeated in one process, and has to be emptied.
    rowsHit.clear();
    WNDCLASSA wc;
    wc.lpszClassName = "RowProbe";
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Turns the click's height back into a row: y 25 divided by 10 is row 2.
        if (m == WM_LBUTTONDBLCLK) rowsHit.push_back(GET_Y_LPARAM(l) / 10);
        return DefWindowProcA(h, m, w, l);
    };
    RegisterClassA(&wc);
    // Tells the driver where a row of this window class lies, as a screen point in the middle of
    // the row: row 2 gives y 25 before the conversion. An empty result means there is no such row,
    // which the driver reports as a failure.
    plat::Driver::registerRowLocator("RowProbe", [](HWND list, int row) -> std::optional<POINT> {
        if (row >= 3) return std::nullopt;
        POINT p{5, row * 10 + 5};
        ClientToScreen(list, &p);
        return p;
    });
    withForm([&] {
        // The window is 30 pixels high and so has rows 0 to 2. Its centre is at y 15, which is why
        // a double-click without a row hits row 1.
        CreateWindowExA(0, "RowProbe", "", WS_CHILD | WS_VISIBLE, 320, 120, 60, 30, ui.window(), 1200,
                        nullptr, nullptr);
        ui.doubleClick(1200, 2);
        ui.doubleClick(1200);  // the centre: row 1
        EXPECT_EQ(rowsHit, (std::vector<int>{2, 1}));
        EXPECT_EQ(failureOf([&] { ui.doubleClick(1200, 3); }), "RowProbe 1200 \"\" has no row 3");
    });
}

TEST_F(DriverTest, ApplyPressesTheWindowsApplyButton) {
    withForm([&] {
        ui.apply();
        EXPECT_EQ(g_form.events, (std::vector<std::string>{"apply"}));
    });
}

TEST_F(DriverTest, ShotWritesAPngIntoTheShotFolderOnly) {
    withForm([&] {
        std::string path = ui.shot("form");
        EXPECT_EQ(path, shotFolder + "/form.png");
        EXPECT_GT(std::filesystem::file_size(path), 0u);
        // A name that would lead out of the folder is refused with a failure, not shortened to its
        // last part.
        EXPECT_EQ(failureOf([&] { ui.shot("../form"); }),
                  "a screenshot name is a plain file name, not \"../form\"");
    });
}

TEST_F(DriverTest, DumpIsStableText) {
    withForm([&] {
        ui.focus(kX);
        ui.type("ab");
        ui.select(kStyle, 1);
        std::string first = ui.dump();
        plat::DrawRecorder& drawing = recordDrawing();
        // Forces a full repaint while drawing is recorded. The second dump must equal the first,
        // so neither painting nor recording may show in it.
        InvalidateRect(ui.window(), nullptr, TRUE);
        ui.settle();
        EXPECT_GT(drawing.records().size(), 0u) << "the repaint was recorded";
        EXPECT_EQ(ui.dump(), first);
        std::string expected = Utf8(R"(#32770 0 "表单" )");
        // Only the head of the first line is compared: class, id and caption. The lines below may
        // stand anywhere in the dump; "sel 2-2" is the caret behind the typed "ab", and "cursel 1"
        // the item selected above.
        EXPECT_EQ(first.substr(0, expected.size()), expected) << first;
        // One line for every window, with what a test checks.
        for (const char* line : {"  Static -1 \"X:\" (15,16 33x16) visible enabled\n",
                                 "  Edit 1001 \"ab\" (53,13 90x20) visible enabled sel 2-2\n",
                                 "  Button 1003 \"显示(&B)\" (15,68 105x16) visible enabled unchecked\n",
                                 "  Button 1005 \"虚线\" (15,130 90x16) visible enabled checked\n",
                                 "  ComboBox 1006 \"虚线\" (180,13 105x21) visible enabled cursel 1\n",
                                 "  Edit 1009 \"\" (180,81 75x20) hidden enabled sel 0-0\n",
                                 "  Edit 1011 \"\" (180,107 75x20) visible disabled sel 0-0\n",
                                 "  SysTabControl32 1010 \"\" (8,163 300x33) visible enabled cursel 0\n"})
            EXPECT_NE(first.find(Utf8(line)), std::string::npos) << Utf8(line) << "in\n" << first;
    });
}

}  // namespace
