// plenaro-host with the real libplenaro.so: an edit on the position page reaches the saved
// document and the call log, and the bundled tour runs through. Until the library exports its
// entry these tests are skipped, saying why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/e2e/HostProcess.h"

namespace e2e {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

const std::string kSample = SourcePath("examples/sample-layout.json");

// Empty when the library can be used; else why not.
const std::string& LibraryMissing() {
    static const std::string why = [] {
        HostResult r = RunHost({"--element", "1", kSample}, {{"PLENARO_LIBRARY", RealLibrary()}});
        if (r.status == 2 && r.err.find("does not export FrameAttributteDlg") != std::string::npos)
            return r.err;
        return std::string();
    }();
    return why;
}

class WithRealLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        if (!LibraryMissing().empty()) GTEST_SKIP() << LibraryMissing();
    }
    HostResult run(const std::string& scriptPath, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--script", scriptPath, "--save", save, "--log", log};
        args.insert(args.end(), extra.begin(), extra.end());
        args.push_back(kSample);
        return RunHost(args, {{"PLENARO_LIBRARY", RealLibrary()}});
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
    Json savedElement(int key) const {
        Json document = Json::parse(ReadFile(save));
        for (const Json& e : document["elements"])
            if (e["key"] == key) return e;
        return nullptr;
    }

    TempDir dir;
    std::string save = dir / "saved.json";
    std::string log = dir / "calls.jsonl";
};

// The frame write happens on OK, and the entry then tells the viewport, SetModified before
// Refresh, as the last calls of the run.
TEST_F(WithRealLibrary, PositionPageMovesTheFrameOnOk) {
    std::string script = dir.write("move.script", U8(u8R"S(open 5
expect window "比例尺"
tab "位置与大小"
expect text "X:" "100"
focus "X:"
type "110"
ok
)S"));
    HostResult r = run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(savedElement(5)["frame"]["rect"], Json::parse("[110.0, 20.0, 190.0, 28.0]"));
    std::vector<Json> entries = logEntries();
    ASSERT_GE(entries.size(), 3u);
    auto frameWrite = std::find_if(entries.begin(), entries.end(), [](const Json& e) {
        return e["call"] == "SetFrameRect" && e["args"]["key"] == 5;
    });
    ASSERT_NE(frameWrite, entries.end()) << ReadFile(log);
    EXPECT_EQ((*frameWrite)["args"]["rect"], Json::parse("[110.0, 20.0, 190.0, 28.0]"));
    EXPECT_EQ(entries[entries.size() - 2]["call"], "SetModified");
    EXPECT_EQ(entries[entries.size() - 2]["args"]["modified"], 1);
    EXPECT_EQ(entries.back()["call"], "Refresh");
    EXPECT_LT(frameWrite - entries.begin(), static_cast<long>(entries.size()) - 2);
}

TEST_F(WithRealLibrary, CancelWritesNothing) {
    std::string script =
        dir.write("cancel.script", U8(u8"open 5\ntab \"位置与大小\"\nfocus \"X:\"\ntype \"110\"\ncancel\n"));
    HostResult r = run(script);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(save), ReadFile(kSample));
    for (const Json& e : logEntries())
        EXPECT_NE(e["call"], "SetModified") << e;
}

// The demo's tour: every element, both common pages, OK each time, no reference kept; the
// changed layout loads again.
TEST_F(WithRealLibrary, TourRunsThroughEveryElement) {
    std::string shots = dir / "shots";
    HostResult r = run(SourcePath("examples/tour.script"), {"--screenshots", shots});
    ASSERT_EQ(r.status, 0) << r.err;
    size_t pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shots))
        pictures += entry.path().extension() == ".png";
    std::string tour = ReadFile(SourcePath("examples/tour.script"));
    size_t shotLines = 0;
    for (size_t at = 0; (at = tour.find("\nshot ", at)) != std::string::npos; ++at)
        ++shotLines;
    EXPECT_EQ(pictures, shotLines);
    EXPECT_GE(pictures, 2u + 9 * 2);  // the page twice, and both common pages of every element
    size_t confirmed = 0;
    for (const Json& e : logEntries())
        confirmed += e["call"] == "SetModified";
    EXPECT_EQ(confirmed, 10u);
    EXPECT_EQ(savedElement(5)["frame"]["rect"], Json::parse("[110.0, 20.0, 190.0, 28.0]"));
    // The chart was fitted: its chart part is 36 wide at the frame's left edge.
    Json chart = savedElement(10);
    EXPECT_EQ(chart["chart"]["chartPart"]["position"][0], 0.0);
    EXPECT_EQ(chart["chart"]["chartPart"]["frame"][2], 36.0);
    EXPECT_EQ(savedElement(3)["frame"]["showBackground"], true);
    HostResult again = RunHost({"--list", save});
    EXPECT_EQ(again.status, 0) << again.err;
}

}  // namespace
}  // namespace e2e
