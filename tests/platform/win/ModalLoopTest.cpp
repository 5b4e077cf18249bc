// Modal loops: nested loops that take input from the same source, cancelling when the source runs
// dry, dialogs destroyed by their own handlers, and what a message box answers.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "platform/win/WinInternal.h"
#include "platform/win/Window.h"

using namespace coretest;

namespace {

// Each test queues its user input as steps on a StepSource and then makes a blocking call that
// opens a dialog or message box. The modal loop inside that call takes the steps one at a time,
// and a loop nested in a handler goes on with the same queue. The dialog procedure is a plain
// function with no access to the fixture, so tests steer it and read its answer through g_outcome.
// The last two tests run no modal loop: one advances the clock by hand for timers, the other pumps
// posted messages.
struct Outcome {
    int messageBoxResult = -1;
    bool destroyOnClick = false;
    bool ignoreCancel = false;
} g_outcome;

// Handles two commands and reports the rest as unhandled. Command 4001 either destroys the dialog
// or asks through a message box, and destroying comes first, so no box opens then. With
// ignoreCancel set, IDCANCEL is reported as handled although the dialog was not ended.
LRESULT AskingDialog(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_COMMAND) return FALSE;
    switch (LOWORD(wp)) {
        case 4001:
            if (g_outcome.destroyOnClick) {
                DestroyWindow(hwnd);
                return TRUE;
            }
            // Blocks in a nested loop inside this handler, so the result is stored only once the
            // box has closed. The initial -1 therefore means that no box has answered.
            g_outcome.messageBoxResult =
                MessageBoxA(hwnd, "要继续吗？", "提示", MB_OKCANCEL | MB_ICONQUESTION);
            return TRUE;
        case IDCANCEL:
            if (!g_outcome.ignoreCancel) EndDialog(hwnd, IDCANCEL);
            return TRUE;
        default:
            return FALSE;
    }
}

DialogTemplate AskingTemplate() {
    return plat::dialog::Dialog(0, "询问", 160, 80, plat::dialog::kModal, {Probe(4001, "push", 10, 10)});
}

class ModalLoop : public ::testing::Test {
protected:
    ScreenReset reset;
    StepSource source;
    void SetUp() override {
        // g_outcome is a global and would otherwise carry the flags and answer of one test into
        // the next.
        g_outcome = Outcome{};
        plat::Screen::instance().setEventSource(&source);
    }
    // Static, so that steps can call it without capturing the fixture. The innermost modal window
    // is looked up when the step runs, not when it is queued.
    static void clickControl(int id) {
        RECT r;
        GetWindowRect(GetDlgItem(plat::InnermostModalWindow(), id), &r);
        plat::Screen::instance().mouseDown((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        plat::Screen::instance().mouseUp((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        // The probe reports a click only through BM_CLICK; a real button would on mouse up.
        SendDlgItemMessageA(plat::InnermostModalWindow(), id, BM_CLICK, 0, 0);
    }
};

// Step one clicks in the dialog, whose handler opens the box before returning. Step two therefore
// runs at depth 2, and Enter answers the box with IDOK. Only then does the dialog's own loop
// resume and take step three, Escape, which ends it with IDCANCEL.
TEST_F(ModalLoop, MessageBoxOpenedByAHandlerTakesTheNextStep) {
    std::string seenText;
    int depthInBox = 0;
    source.steps.push_back([] { clickControl(4001); });
    // Capturing locals by reference works because the step runs inside the DialogBoxIndirectParamA
    // call below, while they still exist.
    source.steps.push_back([&] {
        depthInBox = plat::ModalDepth();
        plat::GetMessageBoxInfo(plat::InnermostModalWindow(), &seenText, nullptr);
        plat::Screen::instance().keyDown(VK_RETURN);
    });
    source.steps.push_back([] { plat::Screen::instance().keyDown(VK_ESCAPE); });
    DialogTemplate t = AskingTemplate();
    LRESULT result = DialogBoxIndirectParamA(nullptr, &t, nullptr, AskingDialog, 0);
    EXPECT_EQ(depthInBox, 2);
    EXPECT_EQ(seenText, "要继续吗？");
    EXPECT_EQ(g_outcome.messageBoxResult, IDOK);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(source.dryPumps, 0);
    EXPECT_EQ(plat::ModalDepth(), 0);
}

TEST_F(ModalLoop, SourceRunningDryCancelsEveryOpenLoop) {
    source.steps.push_back([] { clickControl(4001); });  // opens the message box, then nothing more
    DialogTemplate t = AskingTemplate();
    LRESULT result = DialogBoxIndirectParamA(nullptr, &t, nullptr, AskingDialog, 0);
    EXPECT_EQ(g_outcome.messageBoxResult, IDCANCEL);
    EXPECT_EQ(result, IDCANCEL);
    // One dry pump for each open loop: the message box is cancelled first, then the dialog's loop
    // resumes, finds nothing either and is cancelled in turn.
    EXPECT_EQ(source.dryPumps, 2);
}

// No steps are queued, so the loop is dry from the start. The procedure swallows IDCANCEL without
// calling EndDialog, yet the call must return and leave no window behind.
TEST_F(ModalLoop, DialogThatIgnoresCancelIsEndedAllTheSame) {
    g_outcome.ignoreCancel = true;
    DialogTemplate t = AskingTemplate();
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &t, nullptr, AskingDialog, 0), IDCANCEL);
    EXPECT_TRUE(plat::TopLevelWindows().empty());
}

// The handler never calls EndDialog here, so the loop has to end because its window is gone. Zero
// dry pumps shows that it did so without asking for further input.
TEST_F(ModalLoop, DialogDestroyedByItsOwnHandlerEndsTheLoop) {
    g_outcome.destroyOnClick = true;
    source.steps.push_back([] { clickControl(4001); });
    DialogTemplate t = AskingTemplate();
    EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &t, nullptr, AskingDialog, 0), IDCANCEL);
    EXPECT_EQ(source.dryPumps, 0);
    EXPECT_TRUE(plat::TopLevelWindows().empty());
}

// A message box answers with the button pressed; Escape and the close box mean Cancel, or OK for a
// lone OK button, and do nothing in a box without either.
struct BoxCase {
    const char* name;
    UINT type;
    std::vector<UINT> keys;  // pressed one a step; kCloseBox clicks the close box
    int result;
};

// Zero is no virtual key code, so it can stand in the key list beside real keys.
constexpr UINT kCloseBox = 0;

void ClickCloseBox(HWND window) {
    // The close box is relative to the window's corner while the mouse takes screen coordinates,
    // hence the added r.left and r.top.
    RECT box = plat::internal::CloseBoxRect(plat::FromHandle(window)), r;
    GetWindowRect(window, &r);
    int x = r.left + (box.left + box.right) / 2, y = r.top + (box.top + box.bottom) / 2;
    plat::Screen::instance().mouseDown(x, y);
    plat::Screen::instance().mouseUp(x, y);
}

class MessageBoxAnswer : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxAnswer, IsTheButtonThatEndedIt) {
    ScreenReset reset;
    StepSource source;
    plat::Screen::instance().setEventSource(&source);
    UINT typeSeen = 0;
    // Queues one step per key. The key is captured by value because the loop variable is gone by
    // the time the step runs, inside MessageBoxA.
    for (UINT key : GetParam().keys)
        source.steps.push_back([&typeSeen, key] {
            HWND box = plat::InnermostModalWindow();
            plat::GetMessageBoxInfo(box, nullptr, &typeSeen);
            if (key == kCloseBox) return ClickCloseBox(box);
            plat::Screen::instance().keyDown(key);
            plat::Screen::instance().keyUp(key);
        });
    // MB_OK is 0, the same as the initial typeSeen, so without the icon flag the OK cases would
    // pass even if the type were never read.
    UINT type = GetParam().type | MB_ICONINFORMATION;
    EXPECT_EQ(MessageBoxA(nullptr, "已完成。", "提示", type), GetParam().result);
    EXPECT_EQ(typeSeen, type) << "the automation reads the box's type";
    EXPECT_EQ(source.dryPumps, 0) << "every key was taken by the box";
    EXPECT_EQ(plat::ModalDepth(), 0);
    // The screen was given a pointer to a local, which must be withdrawn before the local goes out
    // of scope.
    plat::Screen::instance().setEventSource(nullptr);
}

// In YesNoIgnoresEscape, Escape leaves the box open, Tab moves from Yes to No, and Enter then
// answers IDNO.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxAnswer,
    ::testing::Values(BoxCase{"OkByEnter", MB_OK, {VK_RETURN}, IDOK},
                      BoxCase{"LoneOkByEscape", MB_OK, {VK_ESCAPE}, IDOK},
                      BoxCase{"LoneOkByCloseBox", MB_OK, {kCloseBox}, IDOK},
                      BoxCase{"OkCancelByEscape", MB_OKCANCEL, {VK_ESCAPE}, IDCANCEL},
                      BoxCase{"YesNoCancelByCloseBox", MB_YESNOCANCEL, {kCloseBox}, IDCANCEL},
                      BoxCase{"YesNoIgnoresEscape", MB_YESNO, {VK_ESCAPE, VK_TAB, VK_RETURN}, IDNO},
                      BoxCase{"RetryByEnter", MB_RETRYCANCEL, {VK_RETURN}, IDRETRY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Timers, FireAtTheirDueTimesWhenTheClockAdvances) {
    ScreenReset reset;
    // Static because a timer callback is a plain function pointer and its lambda cannot capture;
    // cleared because it would keep its entries if the test were repeated.
    static std::vector<DWORD> fired;
    fired.clear();
    HWND w = CreateWindowExA(0, "CoreProbe", "t", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
    SetTimer(w, 5, 100, [](HWND, UINT, UINT_PTR, DWORD) { fired.push_back(GetTickCount()); });
    // One jump of 350 over a period of 100 gives three calls, and each sees the clock at its own
    // due time, not at 350.
    plat::Screen::instance().advanceClock(350);
    EXPECT_EQ(fired, (std::vector<DWORD>{100, 200, 300}));
    KillTimer(w, 5);
    plat::Screen::instance().advanceClock(500);
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_EQ(GetTickCount(), 850u);
}

// Message 1 is handled first: it posts 3 behind the waiting 4, then sends 2, which runs at once
// inside the handler. The queue then yields 4 and 3, giving 1, 2, 4, 3.
TEST(Messages, PostedMessagesArriveInOrderAfterTheSendsOfTheHandler) {
    ScreenReset reset;
    static std::vector<UINT> got;
    got.clear();
    WNDCLASSA wc;
    wc.lpszClassName = "CoreOrder";
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
        // Leaves out the system messages that creating the window brings, and records the others
        // by their offset from WM_USER.
        if (m >= WM_USER) got.push_back(m - WM_USER);
        if (m == WM_USER + 1) {
            PostMessageA(h, WM_USER + 3, 0, 0);
            SendMessageA(h, WM_USER + 2, 0, 0);
        }
        return DefWindowProcA(h, m, wp, lp);
    };
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, "CoreOrder", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr, nullptr);
    PostMessageA(w, WM_USER + 1, 0, 0);
    PostMessageA(w, WM_USER + 4, 0, 0);
    plat::PumpPending();
    EXPECT_EQ(got, (std::vector<UINT>{1, 2, 4, 3}));
}

}  // namespace
