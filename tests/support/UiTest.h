// The fixture of UI tests: a clean screen for every test, a script event source that modal loops
// take their input from, and the driver to act on the UI.
//
//   TEST_F(MyDialogTest, OkKeepsTheText) {
//       step([&] { ui.focus(1001); ui.type("12"); });
//       step([&] { ui.ok(); });
//       EXPECT_EQ(DialogBoxIndirectParamA(nullptr, &tmpl, nullptr, Proc, 0), IDOK);
//   }
//
// Every modal loop must be fed by a step: a loop that finds no step left fails the test with the
// caption of the window that was waiting, and a step that throws fails it with the step's line.
// Steps still queued when the test ends fail it too. A fixture that overrides TearDown calls
// UiTest::TearDown().
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/automation/Driver.h"
#include "platform/automation/Script.h"
#include "platform/screen/ScriptEventSource.h"

namespace plat {
class DrawRecorder;
}

namespace uitest {

// UTF-8 of an ANSI text: failure texts are UTF-8, narrow literals of the tests are GBK.
std::string Utf8(std::string_view ansi);

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;
    void TearDown() override;

    // Queues a C++ step, labelled with the file and line of the call.
    void step(std::function<void()> run, std::source_location where = std::source_location::current());
    // Queues the steps of a script text; a bad line fails the test at once (and queues nothing).
    // Narrow literals are GBK here: write script texts as u8"..." literals.
    void script(std::u8string_view utf8, const std::string& name = "script");
    void script(std::string_view utf8, const std::string& name = "script");
    // Records the drawing of every context the window system makes, until the test ends.
    plat::DrawRecorder& recordDrawing();
    // The script's failure text, then forgets it and every unrun step: for tests whose subject is a
    // failing run.
    std::string takeFailure();

    plat::ScriptEventSource source;
    plat::Driver ui;
    plat::Script scripts{ui};
    std::string shotFolder;  // where `shot` writes: build/<preset>/test-shots/<suite>.<test>

private:
    std::unique_ptr<plat::DrawRecorder> recorder_;
};

}  // namespace uitest
