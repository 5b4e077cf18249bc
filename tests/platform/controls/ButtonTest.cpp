// Buttons and statics: when a click counts, check boxes and radio groups, owner drawing, the
// dialog codes, and the colours a parent chooses for a label.
#include <gtest/gtest.h>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/win/Window.h"
#include "tests/support/ControlTestSupport.h"

using namespace ctltest;
using namespace plat::dialog;

namespace {

enum : int {
    kPush = 200,
    kCheck = 201,
    kOwner = 202,
    kRadioA = 210,
    kRadioB = 211,
    kRadioC = 212,
    kOtherRadio = 213,  // the next group
    kGroupBox = 220,
    kLabel = 230,
    kNotifyLabel = 231,
    kManualCheck = 240,
};

class ButtonTest : public ::testing::Test {
protected:
    Fixture fixture;
    HWND dlg = nullptr;

    void SetUp() override {
        // Creation order and WS_GROUP together form the radio groups: one starts at kRadioA and
        // runs through kRadioC, and the flag on kOtherRadio starts the next. A radio button
        // inserted between them would join the first group.
        dlg = OpenHost({
            Button("按钮", kPush, 10, 10, 50, 14),
            CheckBox("显示边框", kCheck, 10, 30, 60, 10),
            OwnerDrawn(kOwner, 10, 45, 40, 14),
            GroupBox("选择", kGroupBox, 80, 5, 100, 70),
            Radio("甲", kRadioA, 90, 20, 60, 10, WS_TABSTOP | WS_GROUP),
            Radio("乙", kRadioB, 90, 32, 60, 10),
            Radio("丙", kRadioC, 90, 44, 60, 10),
            Radio("丁", kOtherRadio, 90, 60, 60, 10, WS_TABSTOP | WS_GROUP),
            Label("比例尺不正确！", kLabel, 10, 80, 80, 8),
            Label("点我", kNotifyLabel, 10, 95, 40, 8, SS_NOTIFY),
            Control("Button", "手动", kManualCheck, 10, 110, 60, 10, WS_TABSTOP | BS_CHECKBOX),
            DefButton("确定", IDOK, 200, 10, 50, 14),
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests can use dlg
        // without checking it.
        ASSERT_NE(dlg, nullptr);
    }

    HWND item(int id) { return GetDlgItem(dlg, id); }
    UINT checkOf(int id) { return static_cast<UINT>(SendMessageA(item(id), BM_GETCHECK, 0, 0)); }
    // Counts exact log entries, such as "cmd 200 0" for kPush, BN_CLICKED being 0. The count runs
    // over the whole test, so the expectations are running totals and not clicks since the last
    // check.
    int clicks(int id) { return CountOf("cmd " + std::to_string(id) + " " + std::to_string(BN_CLICKED)); }
};

TEST_F(ButtonTest, AClickCountsWhenTheReleaseIsOverTheButtonThatWasPressed) {
    HWND b = item(kPush);
    Click(b, 10, 10);
    EXPECT_EQ(clicks(kPush), 1);
    EXPECT_EQ(GetFocus(), b);
    // Pressing without releasing makes the state in between visible. The capture is what brings a
    // release outside the button back to it, so that it can drop the press without a click.
    MouseDown(b, 10, 10);
    EXPECT_EQ(GetCapture(), b);
    EXPECT_TRUE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    MouseUp(b, 300, 300);  // released elsewhere
    EXPECT_EQ(clicks(kPush), 1);
    EXPECT_EQ(GetCapture(), nullptr);
    MouseDown(b, 10, 10);
    // Client point (300, 300) lies outside the button and is turned into screen coordinates for
    // the move. Leaving only lifts the pushed look; the press itself lives on, so coming back to
    // (5, 5) and releasing there makes the second click.
    plat::Screen::instance().mouseMove(ScreenPoint(b, 300, 300).x, ScreenPoint(b, 300, 300).y);
    plat::PumpPending();
    EXPECT_FALSE(SendMessageA(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    plat::Screen::instance().mouseMove(ScreenPoint(b, 5, 5).x, ScreenPoint(b, 5, 5).y);
    MouseUp(b, 5, 5);  // came back before letting go
    EXPECT_EQ(clicks(kPush), 2);
}

TEST_F(ButtonTest, BmClickAndSpaceClickOnceAndADisabledButtonNever) {
    HWND b = item(kPush);
    SendMessageA(b, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks(kPush), 1);
    // Key presses go to the window with the focus, so the button needs it before the space bar can
    // press it.
    SetFocus(b);
    plat::Screen::instance().keyDown(VK_SPACE);
    plat::PumpPending();
    EXPECT_EQ(clicks(kPush), 1);  // the press alone does not click
    plat::Screen::instance().keyUp(VK_SPACE);
    plat::PumpPending();
    EXPECT_EQ(clicks(kPush), 2);
    // Both ways in are tried on the disabled button, the message and the mouse, and the total has
    // to stay at 2.
    EnableWindow(b, FALSE);
    SendMessageA(b, BM_CLICK, 0, 0);
    Click(b, 10, 10);
    EXPECT_EQ(clicks(kPush), 2);
}

TEST_F(ButtonTest, AutoCheckBoxTogglesAndSetCheckDoesNotNotify) {
    Click(item(kCheck), 5, 5);
    EXPECT_EQ(checkOf(kCheck), BST_CHECKED);
    SendMessageA(item(kCheck), BM_CLICK, 0, 0);
    EXPECT_EQ(checkOf(kCheck), BST_UNCHECKED);
    EXPECT_EQ(clicks(kCheck), 2);
    // Sets the state from code. The count below stays at 2, so a parent can set a check without
    // hearing its own change as a click.
    SendMessageA(item(kCheck), BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(IsDlgButtonChecked(dlg, kCheck), BST_CHECKED);
    EXPECT_EQ(clicks(kCheck), 2);
    // A manual check box only tells; the parent checks it.
    Click(item(kManualCheck), 5, 5);
    EXPECT_EQ(clicks(kManualCheck), 1);
    EXPECT_EQ(checkOf(kManualCheck), BST_UNCHECKED);
}

TEST_F(ButtonTest, AutoRadioChecksItselfAndUnchecksOnlyItsGroup) {
    // Gives the next group a check to lose; without it, unchecking too widely would go unnoticed.
    SendMessageA(item(kOtherRadio), BM_SETCHECK, BST_CHECKED, 0);
    Click(item(kRadioA), 5, 5);
    EXPECT_EQ(checkOf(kRadioA), BST_CHECKED);
    Click(item(kRadioC), 5, 5);
    SendMessageA(item(kRadioB), BM_CLICK, 0, 0);
    EXPECT_EQ(checkOf(kRadioA), BST_UNCHECKED);
    EXPECT_EQ(checkOf(kRadioB), BST_CHECKED);
    EXPECT_EQ(checkOf(kRadioC), BST_UNCHECKED);
    EXPECT_EQ(checkOf(kOtherRadio), BST_CHECKED);  // the next group keeps its check
    // One click each for A, C and B. Were the buttons that lose their check to send a click too,
    // the sum would be above 3.
    EXPECT_EQ(clicks(kRadioA) + clicks(kRadioB) + clicks(kRadioC), 3);
    // Arrow keys walk the group and check as they go (the dialog manager clicks).
    SetFocus(item(kRadioB));
    Press(VK_DOWN);
    EXPECT_EQ(GetFocus(), item(kRadioC));
    EXPECT_EQ(checkOf(kRadioC), BST_CHECKED);
    EXPECT_EQ(checkOf(kRadioB), BST_UNCHECKED);
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDrawWithItsState) {
    HWND b = item(kOwner);
    // Forces a fresh draw request, so that g_lastDraw describes this button and the whole of its
    // client area.
    InvalidateRect(b, nullptr, TRUE);
    plat::PumpPending();
    RECT client;
    GetClientRect(b, &client);
    EXPECT_EQ(g_lastDraw.CtlType, ODT_BUTTON);
    EXPECT_EQ(g_lastDraw.CtlID, static_cast<UINT>(kOwner));
    EXPECT_EQ(g_lastDraw.itemAction, ODA_DRAWENTIRE);
    // Zero means neither pressed, focused nor disabled: the focus is still on another control at
    // this point.
    EXPECT_EQ(g_lastDraw.itemState, 0u);
    EXPECT_EQ(g_lastDraw.hwndItem, b);
    EXPECT_NE(g_lastDraw.hDC, nullptr);
    EXPECT_TRUE(EqualRect(&g_lastDraw.rcItem, &client));
    MouseDown(b, 5, 5);
    // The press also takes the focus, hence both flags; the release below removes only the
    // selected one.
    EXPECT_EQ(g_lastDraw.itemState, ODS_SELECTED | ODS_FOCUS);
    MouseUp(b, 5, 5);
    EXPECT_EQ(g_lastDraw.itemState, ODS_FOCUS);
    EXPECT_EQ(clicks(kOwner), 1);
    // The focus moves away before the button is disabled, so that ODS_DISABLED is the only flag
    // left to expect.
    SetFocus(item(kPush));
    EnableWindow(b, FALSE);
    plat::PumpPending();
    EXPECT_EQ(g_lastDraw.itemState, ODS_DISABLED);
}

TEST_F(ButtonTest, DialogCodesTellTheDialogManagerWhatEachButtonIs) {
    struct Row {
        int id;
        UINT code;
    };
    // The codes are compared for equality, so an extra flag fails as well as a lacking one. An
    // owner-drawn button counts as a push button here, while a group box answers like a label.
    const Row rows[] = {
        {kPush, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {IDOK, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {kOwner, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {kCheck, DLGC_BUTTON},
        {kRadioA, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {kGroupBox, DLGC_STATIC},
        {kLabel, DLGC_STATIC},
    };
    // The default-button frame follows the focus between push buttons: with the focus on a check
    // box it is on the dialog's default button, OK.
    SetFocus(item(kCheck));
    for (const Row& r : rows)
        EXPECT_EQ(SendMessageA(item(r.id), WM_GETDLGCODE, 0, 0), static_cast<LRESULT>(r.code)) << r.id;
    // The code follows the button's current style: kPush, not the default in the table above,
    // reports itself as the default once its style is changed.
    SendMessageA(item(kPush), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessageA(item(kPush), WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(ButtonTest, GroupBoxNeverTakesFocusOrClicks) {
    SetFocus(item(kPush));
    // Sent straight to the group box, without the hit testing real mouse input goes through, so
    // its own handling of the messages is what gets tested.
    SendMessageA(item(kGroupBox), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(item(kGroupBox), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    SendMessageA(item(kGroupBox), BM_CLICK, 0, 0);
    EXPECT_EQ(GetFocus(), item(kPush));
    EXPECT_EQ(clicks(kGroupBox), 0);
}

TEST_F(ButtonTest, LabelsDrawInTheParentsColourAndNotifyOnlyWithSsNotify) {
    // In WM_CTLCOLORSTATIC wp is the device context the label will draw with and lp the label's
    // window. The text colour is set on that context, and the returned brush paints the
    // background.
    g_hostHook = [](HWND, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
        if (msg == WM_CTLCOLORSTATIC && GetDlgCtrlID(reinterpret_cast<HWND>(lp)) == kLabel) {
            SetTextColor(reinterpret_cast<HDC>(wp), RGB(255, 0, 0));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        return 0;
    };
    plat::DrawRecorder recorder;
    // Active only while the label repaints, and taken out again before the local recorder goes out
    // of scope.
    plat::SetActiveRecorder(&recorder);
    InvalidateRect(item(kLabel), nullptr, TRUE);
    plat::PumpPending();
    plat::SetActiveRecorder(nullptr);
    // Stays false when the label draws no text at all, so a paint that never happened fails too.
    // With several draws the last one decides.
    bool red = false;
    for (const auto& r : recorder.ofOp("DrawText"))
        if (r.target == "Static:" + std::to_string(kLabel)) red = r.state.textColor == RGB(255, 0, 0);
    EXPECT_TRUE(red) << recorder.dump();

    Click(item(kNotifyLabel), 3, 3);
    EXPECT_EQ(CountOf("cmd " + std::to_string(kNotifyLabel) + " " + std::to_string(STN_CLICKED)), 1);
    Click(item(kLabel), 3, 3);
    // Expects no command of whatever code from the plain label, which is stricter than counting
    // STN_CLICKED alone.
    EXPECT_EQ(Commands(kLabel), std::vector<std::string>{});
}

}  // namespace
