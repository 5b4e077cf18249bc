// Scripts run against a real dialog: nested message boxes answered by the next line, Enter and
// Escape, Tab order, timers on `wait`, checks that fail with their line and what was found.
#include <gtest/gtest.h>

#include <cctype>

#include "FormDialog.h"
#include "platform/win/WinApi.h"
#include "tests/support/UiTest.h"

using namespace formtest;
using uitest::Utf8;

namespace {

class ScriptRun : public uitest::UiTest {};

TEST_F(ScriptRun, AClickThatOpensAMessageBoxIsAnsweredByTheNextLine) {
    script(
        u8R"(click "询问"
expect message "要继续吗？"
expect window "提示"
ok
expect window "表单"
cancel
)");
    EXPECT_EQ(RunForm(), IDCANCEL);
    EXPECT_EQ(g_form.boxResult, IDOK);
}

TEST_F(ScriptRun, EscapeOnTheMessageBoxAnswersCancelAndTheDialogGoesOn) {
    script(
        u8R"(click 1008
key Escape
expect window "表单"
focus "X:"
type "7"
key Enter
)");
    EXPECT_EQ(RunForm(), IDOK);
    EXPECT_EQ(g_form.boxResult, IDCANCEL);
    EXPECT_EQ(g_form.xOnOk, "7");
}

struct KeyCase {
    const char8_t* lines;
    LRESULT result;
};

// Test names show the lines with only plain characters, so test runners take them as they are.
void PrintPlain(const char8_t* text, std::ostream* out) {
    for (const char8_t* p = text; *p; ++p)
        *out << (std::isalnum(*p) || *p == ' ' ? static_cast<char>(*p) : '_');
}

void PrintTo(const KeyCase& c, std::ostream* out) {
    PrintPlain(c.lines, out);
}

class EnterAndEscape : public uitest::UiTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EnterAndEscape, EndTheDialogThroughTheDialogManager) {
    script(GetParam().lines);
    EXPECT_EQ(RunForm(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterAndEscape,
                         ::testing::Values(KeyCase{u8"focus 1001\nkey Enter\n", IDOK},  // the default button
                                           KeyCase{u8"focus 1001\nkey Escape\n", IDCANCEL},
                                           KeyCase{u8"focus 1\nkey Escape\n", IDCANCEL},
                                           // Enter on a focused push button presses that button
                                           KeyCase{u8"focus 2\nkey Enter\n", IDCANCEL}));

TEST_F(ScriptRun, TabAndShiftTabFollowTheTabStopsAndSelectAnEditsText) {
    std::vector<int> order;
    auto record = [&] { order.push_back(GetDlgCtrlID(GetFocus())); };
    step([&] {
        SetDlgItemTextA(ui.window(), kName, "名称");
        ui.focus(kX);
        record();
    });
    // Forward over every stop: the radio group is entered at its checked button, the hidden and
    // the disabled edit are skipped, and the last stop wraps to the first.
    for (int i = 0; i < 9; ++i)
        step([&] {
            ui.key("Tab");
            record();
        });
    step([&] {
        ui.key("Shift+Tab");
        record();
        for (int i = 0; i < 7; ++i)
            ui.key("Shift+Tab");
        record();
        // Tab gave the edit its focus with the whole text selected: typing replaces it.
        ui.type("新");
    });
    step([&] {
        EXPECT_EQ(ui.text(kName), "新");
        ui.cancel();
    });
    RunForm();
    EXPECT_EQ(order, (std::vector<int>{kX, kName, kShow, kDashed, kStyle, kAsk, IDOK, IDCANCEL, 12321, kX,
                                       12321, kName}));
}

TEST_F(ScriptRun, TimersFireOnWaitAtTheirDueTimes) {
    script(u8"wait 1200\nwait 299\n");
    step([&] {
        EXPECT_EQ(g_form.events, (std::vector<std::string>{"timer 500", "timer 1000"}));
        ui.wait(1);
        EXPECT_EQ(g_form.timerTicks, 3);
        ui.cancel();
    });
    RunForm(true);
}

TEST_F(ScriptRun, AClickOnADisabledControlFailsTheRun) {
    script(u8"click 1011\n", "locked.txt");
    RunForm();
    EXPECT_EQ(takeFailure(), Utf8("locked.txt:1: click 1011: control 1011 (Edit 1011 \"\") is disabled"));
}

struct FailingCheck {
    const char8_t* line;
    const char* found;  // what the report says after the line
};

void PrintTo(const FailingCheck& c, std::ostream* out) {
    PrintPlain(c.line, out);
}

class FailingChecks : public uitest::UiTest, public ::testing::WithParamInterface<FailingCheck> {};

TEST_P(FailingChecks, NameTheLineAndWhatWasFound) {
    std::string line = reinterpret_cast<const char*>(GetParam().line);
    script(u8"focus 1001\ntype \"5\"\n" + std::u8string(GetParam().line) + u8"\nok\n", "checks.txt");
    EXPECT_EQ(RunForm(), IDCANCEL);
    EXPECT_EQ(takeFailure(), "checks.txt:3: " + line + ": " + Utf8(GetParam().found));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, FailingChecks,
    ::testing::Values(FailingCheck{u8"expect text 1001 \"6\"", "found \"5\""},
                      FailingCheck{u8"expect text \"X:\" \"\"", "found \"5\""},
                      FailingCheck{u8"expect checked \"显示(B)\"", "found unchecked"},
                      FailingCheck{u8"expect unchecked 1005", "found checked"},
                      FailingCheck{u8"expect disabled 1001", "found enabled"},
                      FailingCheck{u8"expect enabled 1011", "found disabled"},
                      FailingCheck{u8"expect visible 1009", "found hidden"},
                      FailingCheck{u8"expect hidden 1001", "found visible"},
                      FailingCheck{u8"expect window \"提示\"", "found the window \"表单\""},
                      FailingCheck{u8"expect message \"要继续吗？\"",
                                   "found the window \"表单\", not a message box"},
                      FailingCheck{u8"expect tabs \"常规\" \"背景\"", "found \"常规\" \"边框\" \"背景\""},
                      FailingCheck{u8"expect text 4242 \"\"", "no control 4242 in the window \"表单\""}));

TEST_F(ScriptRun, PassingChecksLetTheScriptGoOn) {
    script(
        u8R"(expect tabs "常规" "边框" "背景"
expect checked 1005
expect unchecked "实线"
expect hidden 1009
expect disabled 1011
expect enabled "名称:"
expect visible "线型"
cancel
)");
    EXPECT_EQ(RunForm(), IDCANCEL);
}

}  // namespace
