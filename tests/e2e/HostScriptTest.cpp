// plenaro-host driven by scripts, against the stand-in library (a dialog "替身属性" whose OK moves
// the edited frame to a new xmin and notifies the viewport): the host's own script lines, the
// saved document, the call log, screenshots, failures and the reference check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/e2e/HostProcess.h"

namespace e2e {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

const std::string kSample = SourcePath("examples/sample-layout.json");

class HostScript : public ::testing::Test {
protected:
    // Runs the host on the sample layout with `script` (UTF-8) and the stand-in library.
    HostResult run(const std::string& script, std::vector<std::string> extra = {},
                   std::map<std::string, std::string> env = {}) {
        std::vector<std::string> args = {"--script", dir.write("s.script", script), "--save", save, "--log",
                                         log};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(kSample);
        env.emplace("PLENARO_LIBRARY", StandInLibrary());
        return RunHost(args, env);
    }
    std::vector<Json> logEntries() const {
        std::vector<Json> entries;
        std::string text = ReadFile(log);
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find('\n', start);
            entries.push_back(Json::parse(text.substr(start, end - start)));
            start = end + 1;
        }
        return entries;
    }
    std::vector<std::string> logCalls() const {
        std::vector<std::string> calls;
        for (const Json& e : logEntries())
            calls.push_back(e["call"]);
        return calls;
    }
    // The frame rectangle of the element `key` in the saved document.
    Json savedFrame(int key) const {
        Json document = Json::parse(ReadFile(save));
        for (const Json& e : document["elements"])
            if (e["key"] == key) return e["frame"]["rect"];
        return nullptr;
    }

    TempDir dir;
    std::string save = dir / "saved.json";
    std::string log = dir / "calls.jsonl";
};

// The whole path of one edit: the script opens the element, types, answers the host's colour
// picker, confirms; the document is saved with the new frame and the log shows the writes and
// the viewport's notifications in order.
TEST_F(HostScript, OkWritesTheFrameAndNotifiesTheViewport) {
    HostResult r =
        run(U8(u8R"S(open 5
expect window "替身属性"
expect text "X:" "100"
focus "X:"
type "110"
answer PickColor 1 7
click "颜色..."
expect text 1003 "颜色 7 (1)"
ok
)S"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(savedFrame(5), Json::parse("[110.0, 20.0, 190.0, 28.0]"));
    EXPECT_EQ(logCalls(), (std::vector<std::string>{"PickColor", "SetFrameRect", "SetModified", "Refresh"}));
    std::vector<Json> entries = logEntries();
    EXPECT_THAT(entries[0]["answeredBy"].get<std::string>(), EndsWith("/s.script:6"));
    EXPECT_EQ(entries[0]["written"], 7);
    EXPECT_EQ(entries[2]["args"]["modified"], 1);
    EXPECT_EQ(entries[3]["args"]["mode"], 0);
}

// Several sheets in one run; Cancel writes nothing and tells the viewport nothing.
TEST_F(HostScript, OneScriptVisitsSeveralElements) {
    HostResult r =
        run(U8(u8R"S(open 5
focus "X:"
type "90"
ok
open 1
focus "X:"
type "1"
cancel
open 9
ok
)S"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(savedFrame(5), Json::parse("[90.0, 20.0, 170.0, 28.0]"));
    EXPECT_EQ(savedFrame(1), Json::parse("[155.5, 275.0, 264.5, 285.0]"));
    EXPECT_EQ(logCalls(), (std::vector<std::string>{"SetFrameRect", "SetModified", "Refresh", "SetFrameRect",
                                                    "SetModified", "Refresh"}));
}

// Without a script the run is headless with no input: the sheet of --element is cancelled, every
// reference comes back, and the document is saved as it was.
TEST_F(HostScript, ElementWithoutInputIsCancelled) {
    HostResult r = RunHost({"--element", "3", "--save", save, "--log", log, kSample},
                           {{"PLENARO_LIBRARY", StandInLibrary()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(log), "");
    EXPECT_EQ(ReadFile(save), ReadFile(kSample));
}

TEST_F(HostScript, ElementOptionOpensTheFirstSheetOfTheScript) {
    HostResult r =
        run(U8(u8"expect window \"替身属性\"\nfocus \"X:\"\ntype \"12\"\nok\n"), {"--element", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(savedFrame(2), Json::parse("[12.0, 40.0, 332.0, 265.0]"));
}

TEST_F(HostScript, ShotsGoToTheScreenshotFolder) {
    std::string shots = dir / "shots/deeper";
    HostResult r = run("shot page\nopen 4\nshot sheet\ncancel\n", {"--screenshots", shots});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(shots + "/page.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(shots + "/sheet.png"));
}

struct FailureCase {
    const char* name;
    std::string script;
    int status;
    std::vector<std::string> messages;
    std::map<std::string, std::string> env = {};
};

// Every way a run can go wrong with a script: the status, and a message that names the line.
// Scripts that do not parse run nothing and save nothing.
TEST_F(HostScript, FailuresNameTheLineAndSetTheStatus) {
    const FailureCase cases[] = {
        {"check",
         U8(u8"open 5\nexpect window \"别的\"\ncancel\n"),
         1,
         {U8(u8"s.script:2: expect window \"别的\": found the window \"替身属性\"")}},
        {"parse",
         "open 42\nclik 1\nanswer PickColor 1\nopen 1\n",
         2,
         {"s.script:1: no element with key 42 in the document (keys: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)\n",
          "s.script:2: unknown action clik\n",
          "s.script:3: PickColor 1 needs exactly one number to write\n"}},
        {"shot without a folder",
         "open 5\nshot x\nok\n",
         2,
         {"s.script:2: shot needs a folder to write to: run with --screenshots DIR"}},
        {"script ends with the sheet open",
         "open 5\nfocus 1001\n",
         1,
         {U8(u8"s.script:2: the script ran out of steps while the window \"替身属性\" waited for input")}},
        {"open inside a sheet",
         "open 5\nopen 4\n",
         1,
         {U8(u8"s.script:2: open 4: the window \"替身属性\" is still open: close it (ok or cancel)")}},
        {"answer never asked for",
         "answer PickColor 1 7\nopen 5\nok\n",
         1,
         {"the answer for PickColor (", "s.script:1) was never asked for"}},
        {"answer for another dialog",
         U8(u8"open 5\nanswer PickFont 1 2\nclick \"颜色...\"\nok\n"),
         1,
         {"PickColor was called, but the next answer (", "s.script:2) is for PickFont"}},
        {"reference kept",
         "open 5\nok\n",
         3,
         {"the sheet of element 5 (scale bar)"},
         {{"PLENARO_STANDIN_LEAK", "1"}}},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(save);
        HostResult r = run(c.script, {}, c.env);
        EXPECT_EQ(r.status, c.status) << r.err;
        for (const std::string& message : c.messages)
            EXPECT_THAT(r.err, HasSubstr(message));
        EXPECT_EQ(std::filesystem::exists(save), c.status != 2);
    }
}

// In a window the script plays the same way (SDL's dummy display: no screen needed).
TEST_F(HostScript, WindowPlaysTheScriptToo) {
    HostResult r = run(U8(u8"open 5\nfocus \"X:\"\ntype \"120\"\nok\n"), {"--window", "--delay", "0"},
                       {{"SDL_VIDEODRIVER", "dummy"}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(savedFrame(5), Json::parse("[120.0, 20.0, 200.0, 28.0]"));
}

// No display: the window system named is not there, or none is named and SDL would fall back to
// a driver that shows nothing. Either way the run is refused before any sheet opens.
TEST_F(HostScript, WindowWithoutDisplayExitsWithTwo) {
    const struct {
        const char* driver;
        const char* message;
    } cases[] = {{"x11", "cannot open a window"}, {"", "cannot open a window: there is no display"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("SDL_VIDEODRIVER=") + c.driver);
        HostResult r = run("open 5\nok\n", {"--window"},
                           {{"SDL_VIDEODRIVER", c.driver}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_THAT(r.err, HasSubstr("--window needs a display"));
        EXPECT_FALSE(std::filesystem::exists(save));
    }
}

// The reference check names the object the library kept, also when no script runs.
TEST_F(HostScript, KeptReferenceIsReportedWithoutScriptToo) {
    HostResult r = RunHost({"--element", "5", kSample},
                           {{"PLENARO_LIBRARY", StandInLibrary()}, {"PLENARO_STANDIN_LEAK", "1"}});
    EXPECT_EQ(r.status, 3);
    EXPECT_THAT(
        r.err,
        HasSubstr(U8(u8"the sheet of element 5 (scale bar) \"比例尺\" did not give back every reference")));
    EXPECT_THAT(r.err, HasSubstr("frame 5 (scale bar): 1 reference(s) not given back"));
    EXPECT_THAT(r.err, Not(HasSubstr("viewport")));
}

}  // namespace
}  // namespace e2e
