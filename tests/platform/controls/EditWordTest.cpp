// Double-clicking in an edit selects the word under the pointer: the run between blanks and line
// ends, GBK pairs whole, also for a word of a hundred thousand characters (whose selection
// would not end within the suite's time limit if it cost more than linear time).
#include <gtest/gtest.h>

#include "tests/support/ControlTestSupport.h"
#include "platform/win/DialogTemplate.h"

using namespace ctltest;

namespace {

constexpr int kEdit = 100;

struct WordCase {
    const char* text;
    int clicked;  // byte offset of the character double-clicked
    int start, end;
};

class EditWordTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg =
        OpenHost({plat::dialog::Control("Edit", "", kEdit, 10, 10, 200, 40,
                                        WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE)});
    HWND edit = GetDlgItem(dlg, kEdit);

    // Double-clicks inside the character at byte `offset` (a little right of its left edge).
    void doubleClickAt(int offset) {
        LRESULT pos = SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(offset), 0);
        POINT p = ScreenPoint(edit, LOWORD(pos) + 2, HIWORD(pos) + 4);
        plat::Screen::instance().mouseDoubleClick(p.x, p.y);
        plat::PumpPending();
    }
};

TEST_F(EditWordTest, DoubleClickSelectsTheWordUnderThePointer) {
    const WordCase cases[] = {
        {"ab 地图x cd", 5, 3, 8},  // in the second half of 地图x
        {"ab 地图x cd", 0, 0, 2},     {"ab 地图x cd", 9, 9, 11},
        {"地图\t标题", 5, 5, 9},  // a tab ends a word
        {"a\r\n地图b\r\nc", 5, 3, 8},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.text);
        SetWindowTextA(edit, c.text);
        doubleClickAt(c.clicked);
        EXPECT_EQ(SelOf(edit), std::make_pair(c.start, c.end));
    }
}

TEST_F(EditWordTest, AVeryLongWordIsSelectedWhole) {
    std::string word;
    while (word.size() < 200000)
        word += "地图x";
    SetWindowTextA(edit, ("a " + word + " b").c_str());
    doubleClickAt(2);
    EXPECT_EQ(SelOf(edit), std::make_pair(2, static_cast<int>(2 + word.size())));
}

}  // namespace
