// The host's interactive dialogs under test: a clean screen driven by steps, a clean call log and
// responders with the dialogs installed as the default.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/screen/Screen.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/resources/DialogIds.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/Responders.h"
#include "tests/support/UiTest.h"

namespace refhost::test {

namespace ids = refhost::ids;

class DialogFixture : public uitest::UiTest {
protected:
    DialogFixture() {
        CallLog::instance().clear();
        Responders::instance().reset();
        InstallInteractiveDialogs();
    }
    ~DialogFixture() override { Responders::instance().reset(); }

    // The one call-log entry of `call`.
    ordered_json logged(const char* call) {
        std::vector<ordered_json> entries = CallLog::instance().ofCall(call);
        EXPECT_EQ(entries.size(), 1u) << call;
        return entries.empty() ? ordered_json() : entries[0];
    }

    // A screenshot of the screen for people to look at: <binary dir>/screenshots/NAME.png.
    void screenshot(const std::string& name) {
        const char* binary = std::getenv("PLENARO_BINARY_DIR");
        std::filesystem::path folder = std::filesystem::path(binary ? binary : ".") / "screenshots";
        std::filesystem::create_directories(folder);
        ui.settle();
        EXPECT_TRUE(plat::Screen::instance().snapshot((folder / (name + ".png")).string()));
    }
};

}  // namespace refhost::test
