// Two things a person sees of the focus: the caret of the focused edit blinks on the screen's clock
// (and shows at once when it moves), and the default-button frame follows the focus between push
// buttons, going back to the dialog's default button when the focus leaves them.
#include <gtest/gtest.h>

#include "platform/gdi/Surface.h"
#include "platform/screen/Screen.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
#include "tests/support/UiTest.h"

namespace {

constexpr int kEdit = 1001;
constexpr int kMore = 1002;    // a push button of the dialog
constexpr int kSwatch = 1003;  // an owner-drawn button: it never takes the frame

DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, DWORD style) {
    DialogItemTemplate item;
    item.className = cls;
    item.id = id;
    item.text = text;
    item.x = x;
    item.y = y;
    item.cx = 50;
    item.cy = 14;
    item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
    return item;
}

class FocusLook : public uitest::UiTest {
protected:
    void SetUp() override {
        DialogTemplate t;
        t.caption = "外观";
        t.cx = 200;
        t.cy = 90;
        t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        t.items = {Item("Edit", kEdit, "12", 10, 10, WS_BORDER),
                   Item("Button", kMore, "更多...", 10, 30, BS_PUSHBUTTON),
                   Item("Button", kSwatch, "", 70, 30, BS_OWNERDRAW),
                   Item("Button", IDOK, "确定", 80, 65, BS_DEFPUSHBUTTON),
                   Item("Button", IDCANCEL, "取消", 140, 65, BS_PUSHBUTTON)};
        dlg = CreateDialogIndirectParamA(nullptr, &t, nullptr, nullptr, 0);
        ASSERT_NE(dlg, nullptr);
        plat::PumpPending();
    }
    // The control ids that look like the default button now.
    std::vector<int> framed() const {
        std::vector<int> ids;
        for (int id : {kMore, kSwatch, IDOK, IDCANCEL})
            if ((GetWindowLongPtrA(GetDlgItem(dlg, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
                ids.push_back(id);
        return ids;
    }
    // Whether the caret of the edit is on the screen, in the middle of its height.
    bool caretOnScreen() const {
        HWND edit = GetDlgItem(dlg, kEdit);
        POINT p{};
        GetCaretPos(&p);
        p.y += 6;
        ClientToScreen(edit, &p);
        return plat::Screen::instance().compose().pixel(p.x, p.y) == GetSysColor(COLOR_WINDOWTEXT);
    }

    HWND dlg = nullptr;
};

TEST_F(FocusLook, CaretBlinksOnTheScreensClockAndShowsAtOnceWhenItMoves) {
    ui.focus(kEdit);
    ui.key("End");
    EXPECT_TRUE(caretOnScreen());
    ui.wait(529);
    EXPECT_TRUE(caretOnScreen());
    ui.wait(1);
    EXPECT_FALSE(caretOnScreen()) << "hidden for the second half period";
    ui.type("3");
    EXPECT_TRUE(caretOnScreen()) << "a moved caret shows at once";
    ui.wait(530);
    EXPECT_FALSE(caretOnScreen());
    ui.wait(530);
    EXPECT_TRUE(caretOnScreen());
}

TEST_F(FocusLook, DefaultFrameFollowsTheFocusBetweenPushButtons) {
    struct Step {
        const char* tabbedTo;
        std::vector<int> framed;
    };
    const Step steps[] = {
        {"the push button", {kMore}},
        {"the owner-drawn button", {}},  // Enter would press it: no button shows the frame
        {"OK", {IDOK}},
        {"Cancel", {IDCANCEL}},
        {"the edit", {IDOK}},  // back to the dialog's default button
    };
    ui.focus(kEdit);
    EXPECT_EQ(framed(), std::vector<int>{IDOK});
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tabbedTo);
        ui.key("Tab");
        EXPECT_EQ(framed(), s.framed);
    }
    ui.click(kMore);
    EXPECT_EQ(framed(), std::vector<int>{kMore}) << "a click gives the focus too";
    EXPECT_EQ(GetWindowLongPtrA(GetDlgItem(dlg, kSwatch), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

}  // namespace
