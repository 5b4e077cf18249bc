// Input goes to the innermost modal window. Each key, character and mouse event finds its window
// when it is delivered, not when it was given: what a person typed or clicked after a modal window
// opened goes to that window, though it was given before (fast typing, a burst of SDL events);
// windows disabled by the modal loop, and windows outside it, get none of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/Screen.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
#include "tests/support/UiTest.h"

namespace {

constexpr int kEdit = 1001;
constexpr int kCheck = 1002;
constexpr int kOpen = 1003;
constexpr int kInnerEdit = 2001;

DialogItemTemplate Item(const char* cls, int id, const char* text, int y, DWORD style) {
    DialogItemTemplate item;
    item.className = cls;
    item.id = id;
    item.text = text;
    item.x = 10;
    item.y = y;
    item.cx = 80;
    item.cy = 12;
    item.style = WS_CHILD | WS_VISIBLE | style;
    return item;
}

DialogTemplate Form(const char* caption, std::vector<DialogItemTemplate> items) {
    DialogTemplate t;
    t.caption = caption;
    t.cx = 160;
    t.cy = 100;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
    items.push_back(Item("Button", IDOK, "确定", 80, WS_TABSTOP | BS_DEFPUSHBUTTON));
    t.items = std::move(items);
    return t;
}

// What the dialogs saw.
struct Seen {
    int prompts = 0;        // message boxes the edit's change opened
    int promptResult = 0;   // what the last one returned
    std::string innerText;  // the inner dialog's edit when it was confirmed
    LRESULT innerResult = 0;
} g_seen;

LRESULT InnerProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND || (LOWORD(wp) != IDOK && LOWORD(wp) != IDCANCEL)) return FALSE;
    char text[64] = "";
    GetDlgItemTextA(dlg, kInnerEdit, text, sizeof text);
    g_seen.innerText = text;
    EndDialog(dlg, LOWORD(wp));
    return TRUE;
}

// The outer form: its edit refuses what is not digits with a message box, as a page's exchange at
// every keystroke does; its button opens a modal dialog with an edit of its own.
LRESULT FormProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    if (LOWORD(wp) == kEdit && HIWORD(wp) == EN_CHANGE) {
        char text[64] = "";
        GetDlgItemTextA(dlg, kEdit, text, sizeof text);
        if (std::string(text).find_first_not_of("0123456789") != std::string::npos) {
            ++g_seen.prompts;
            g_seen.promptResult = MessageBoxA(dlg, "请输入一个数。", "提示", MB_OK | MB_ICONEXCLAMATION);
        }
        return TRUE;
    }
    if (LOWORD(wp) == kOpen && HIWORD(wp) == BN_CLICKED) {
        DialogTemplate inner = Form("内层", {Item("Edit", kInnerEdit, "", 10, WS_TABSTOP | WS_BORDER)});
        g_seen.innerResult = DialogBoxIndirectParamA(nullptr, &inner, dlg, InnerProc, 0);
        return TRUE;
    }
    return FALSE;
}

class ModalInput : public uitest::UiTest {
protected:
    void SetUp() override {
        g_seen = {};
        DialogTemplate t = Form("表单", {Item("Edit", kEdit, "", 10, WS_TABSTOP | WS_BORDER),
                                         Item("Button", kCheck, "显示边框", 30, WS_TABSTOP | BS_AUTOCHECKBOX),
                                         Item("Button", kOpen, "打开", 50, WS_TABSTOP | BS_PUSHBUTTON)});
        form = CreateDialogIndirectParamA(nullptr, &t, nullptr, FormProc, 0);
        ASSERT_NE(form, nullptr);
        plat::PumpPending();
    }
    std::string editText() const {
        char text[64] = "";
        GetDlgItemTextA(form, kEdit, text, sizeof text);
        return text;
    }
    static POINT centreOf(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static void pressAndRelease(UINT vk) {
        plat::Screen::instance().keyDown(vk);
        plat::Screen::instance().keyUp(vk);
    }

    HWND form = nullptr;
};

// "1x" is refused when the "x" arrives; the "y" and the Enter given right after it go to the
// message box, whose OK the Enter presses: one prompt, and the edit holds what it held when the
// prompt opened.
TEST_F(ModalInput, InputGivenBeforeAMessageBoxOpenedGoesToIt) {
    ui.focus(kEdit);
    plat::Screen& screen = plat::Screen::instance();
    for (char c : std::string("1xy"))
        screen.character(static_cast<unsigned char>(c));
    pressAndRelease(VK_RETURN);
    plat::PumpPending();

    EXPECT_EQ(g_seen.prompts, 1);
    EXPECT_EQ(g_seen.promptResult, IDOK);
    EXPECT_EQ(editText(), "1x");
    // With the prompt gone, typing goes on in the edit.
    ui.caret(kEdit, 2);
    ui.key("Backspace");
    ui.type("2");
    EXPECT_EQ(editText(), "12");
    EXPECT_EQ(g_seen.prompts, 1);
}

// A key pressed and a click given while a message box is up change nothing on the form behind it,
// whether the box disabled the form (it owns the box) or not (a box with no owner).
TEST_F(ModalInput, KeysAndClicksWhileAMessageBoxIsUpLeaveTheFormAlone) {
    for (bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned by the form" : "no owner");
        SetDlgItemTextA(form, kEdit, "12");
        ui.focus(kEdit);
        RECT formBefore{};
        GetWindowRect(form, &formBefore);
        step([&] {
            plat::Screen& screen = plat::Screen::instance();
            screen.character('9');
            pressAndRelease(VK_BACK);
            pressAndRelease(VK_DELETE);
            // The check box's left end, beside the message box, which may cover the rest.
            HWND checkBox = GetDlgItem(form, kCheck);
            RECT r{};
            GetWindowRect(checkBox, &r);
            POINT check{r.left + 4, (r.top + r.bottom) / 2};
            ASSERT_EQ(WindowFromPoint(check), checkBox);
            screen.mouseDown(check.x, check.y);
            screen.mouseUp(check.x, check.y);
            // The form's caption: a drag would move a window that takes input.
            ASSERT_EQ(WindowFromPoint(POINT{formBefore.left + 40, formBefore.top + 10}), form);
            screen.mouseDown(formBefore.left + 40, formBefore.top + 10);
            screen.mouseMove(formBefore.left + 140, formBefore.top + 60);
            screen.mouseUp(formBefore.left + 140, formBefore.top + 60);
            ui.settle();
            EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8("要继续吗？"));
            ui.ok();
        });
        EXPECT_EQ(MessageBoxA(owned ? form : nullptr, "要继续吗？", "提示", MB_OKCANCEL), IDOK);
        EXPECT_EQ(editText(), "12");
        EXPECT_EQ(IsDlgButtonChecked(form, kCheck), BST_UNCHECKED);
        RECT formAfter{};
        GetWindowRect(form, &formAfter);
        EXPECT_TRUE(EqualRect(&formBefore, &formAfter));
    }
}

// Space on the form's button opens a dialog when it is released; the characters and the Enter
// typed right after go to that dialog's edit and its default button, not to the form.
TEST_F(ModalInput, TypingAfterAButtonOpenedADialogGoesToTheDialog) {
    ui.focus(kOpen);
    pressAndRelease(VK_SPACE);
    plat::Screen::instance().character('a');
    plat::Screen::instance().character('b');
    pressAndRelease(VK_RETURN);
    plat::PumpPending();

    EXPECT_EQ(g_seen.innerResult, IDOK);
    EXPECT_EQ(g_seen.innerText, "ab");
    EXPECT_EQ(editText(), "");
}

// A dialog follows the mouse that drags it by its caption, and only then: a drag that starts in
// its client area moves nothing.
TEST_F(ModalInput, DialogsMoveWhenDraggedByTheirCaption) {
    plat::Screen& screen = plat::Screen::instance();
    RECT start{};
    GetWindowRect(form, &start);
    POINT inside = centreOf(GetDlgItem(form, kEdit));
    screen.mouseDown(inside.x, inside.y);
    screen.mouseMove(inside.x + 100, inside.y + 100);
    screen.mouseUp(inside.x + 100, inside.y + 100);
    plat::PumpPending();
    RECT r{};
    GetWindowRect(form, &r);
    EXPECT_TRUE(EqualRect(&r, &start)) << "dragged from the client area";

    screen.mouseDown(start.left + 40, start.top + 10);
    screen.mouseMove(start.left + 90, start.top + 40);
    screen.mouseMove(start.left + 140, start.top + 70);
    screen.mouseUp(start.left + 140, start.top + 70);
    screen.mouseMove(start.left + 300, start.top + 300);  // released: the dialog stays
    plat::PumpPending();
    GetWindowRect(form, &r);
    EXPECT_EQ(r.left, start.left + 100);
    EXPECT_EQ(r.top, start.top + 60);
    EXPECT_EQ(r.right - r.left, start.right - start.left);
}

}  // namespace
