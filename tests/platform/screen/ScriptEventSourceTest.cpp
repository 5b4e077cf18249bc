// The script event source: steps run in order when modal loops are idle, nested loops take the
// next step, and a run that fails or runs dry unwinds every loop with a report naming the line.
#include <gtest/gtest.h>

#include "platform/win/DialogTemplate.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/WinApi.h"
#include "tests/support/UiTest.h"

namespace {

// Each test queues its steps first and then calls OpenPlain, which blocks in the dialog's modal
// loop while the steps run. Locals captured by reference are therefore filled in by the time
// OpenPlain returns.
class ScriptSource : public uitest::UiTest {
protected:
    static DialogTemplate Plain(const char* caption) {
        return plat::dialog::Dialog(0, caption, 120, 60, plat::dialog::kModal);
    }
    // Ends with the id of OK and Cancel commands.
    static LRESULT EndingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
        if (msg != WM_COMMAND || (LOWORD(wp) != IDOK && LOWORD(wp) != IDCANCEL)) return FALSE;
        EndDialog(hwnd, LOWORD(wp));
        return TRUE;
    }
    // The template can live on this stack frame because the call returns only after the dialog has
    // ended. The result is the id that EndingProc passed to EndDialog, unless the run was unwound.
    static LRESULT OpenPlain(const char* caption) {
        DialogTemplate t = Plain(caption);
        return DialogBoxIndirectParamA(nullptr, &t, nullptr, EndingProc, 0);
    }
};

TEST_F(ScriptSource, StepsRunInOrderAndANestedLoopTakesTheNextStep) {
    std::vector<std::string> seen;
    int boxResult = 0;
    step([&] {
        seen.push_back("outer " + ui.caption());
        // A message box opened from a step: its loop runs the following steps before this returns.
        boxResult = MessageBoxA(ui.window(), "继续？", "提示", MB_OKCANCEL);
        // The box's loop has ended by now, so the depth is back from 2 to 1: only the outer dialog
        // is still running.
        seen.push_back("after box " + std::to_string(plat::ModalDepth()));
    });
    step([&] {
        seen.push_back("inner " + std::to_string(plat::ModalDepth()) + " " + ui.messageText().value_or("-"));
        ui.key("Enter");
    });
    // Runs after the first step has returned, so Escape reaches the outer dialog and gives
    // IDCANCEL, while the Enter before it gave the box IDOK.
    step([&] { ui.key("Escape"); });
    EXPECT_EQ(OpenPlain("外层"), IDCANCEL);
    EXPECT_EQ(boxResult, IDOK);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer 外层", "inner 2 继续？", "after box 1"}));
    EXPECT_EQ(plat::ModalDepth(), 0);
}

TEST_F(ScriptSource, RunningDryInsideNestedLoopsFailsWithTheWaitingBoxAndUnwinds) {
    int boxResult = -1;
    // The report names the line of the step call, so this line must stay directly above it.
    int line = __LINE__ + 1;
    // No second step follows, so the box's loop asks for input while this step is still waiting
    // inside MessageBoxA.
    step([&] { boxResult = MessageBoxA(ui.window(), "要继续吗？", "提示", MB_YESNO); });
    EXPECT_EQ(OpenPlain("属性"), IDCANCEL);
    EXPECT_EQ(boxResult, IDCANCEL) << "a yes/no box that ignores Cancel is ended all the same";
    EXPECT_EQ(plat::ModalDepth(), 0);
    EXPECT_EQ(takeFailure(),
              "ScriptEventSourceTest.cpp:" + std::to_string(line) +
                  uitest::Utf8(": the script ran out of steps while the message box \"提示\" saying "
                               "\"要继续吗？\" waited for input (modal depth 2)"));
}

TEST_F(ScriptSource, NoStepAtAllNamesTheDialogThatWaited) {
    EXPECT_EQ(OpenPlain("图例"), IDCANCEL);
    EXPECT_EQ(takeFailure(),
              uitest::Utf8("before the first step: the script ran out of steps while the window "
                           "\"图例\" waited for input (modal depth 1)"));
}

TEST_F(ScriptSource, AFailingStepStopsTheRunAndLaterStepsStayUnrun) {
    bool laterRan = false;
    int line = __LINE__ + 1;
    step([&] { ui.click(4711); });
    step([&] { laterRan = true; });
    EXPECT_EQ(OpenPlain("属性"), IDCANCEL);
    EXPECT_FALSE(laterRan);
    // Two steps were queued: the failing one was taken off the queue, and the one after it is
    // still there.
    EXPECT_EQ(source.pending(), 1u);
    EXPECT_EQ(takeFailure(), "ScriptEventSourceTest.cpp:" + std::to_string(line) +
                                 uitest::Utf8(": no control 4711 in the window \"属性\""));
}

TEST_F(ScriptSource, AnyExceptionOfAStepIsReportedAsAnError) {
    step([] { throw std::logic_error("broken fixture"); });
    OpenPlain("属性");
    std::string failure = takeFailure();
    // Only the end of the report is compared; the file and line in front of it are left open.
    EXPECT_NE(failure.find(": error: broken fixture"), std::string::npos) << failure;
}

TEST_F(ScriptSource, ScriptLinesReportTheirFileLineAndWhatWasFound) {
    script(u8"# checks\nexpect window \"属性\"\nexpect window \"图例\"\nok\n", "checks.txt");
    OpenPlain("属性");
    EXPECT_EQ(takeFailure(), uitest::Utf8("checks.txt:3: expect window \"图例\": found the window \"属性\""));
}

}  // namespace
