// plenaro-host's command line, documents and library loading, seen from outside: what it prints
// and the exit status it gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "refhost/app/PlenaroLibrary.h"
#include "tests/e2e/HostProcess.h"

namespace e2e {
namespace {

using ::testing::HasSubstr;

// The tests below count on this document's exact elements, keys and text, and one builds damaged
// copies from it.
const std::string kSample = SourcePath("examples/sample-layout.json");

TEST(HostCommandLine, HelpNamesEveryOptionAndTheExitCodes) {
    HostResult r = RunHost({"--help"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Looked for as pieces of text, so the order and layout of the help may change.
    for (const char* option :
         {"--list", "--element KEY", "--script FILE", "--window", "--screenshots DIR", "--save FILE",
          "--log FILE", "--export FILE", "--dpi N", "--help", "--version", "PLENARO_LIBRARY", "headless"})
        EXPECT_THAT(r.out, HasSubstr(option));
    EXPECT_THAT(r.out, HasSubstr("3  the library did not give back a reference"));
}

TEST(HostCommandLine, VersionIsTheProjectsVersion) {
    HostResult r = RunHost({"--version"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The whole output has to match, so an extra line fails; the number itself is left open, as in
    // 1.2.3.
    EXPECT_THAT(r.out, ::testing::MatchesRegex("plenaro-host [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

// Listing reads the document only: it works without any library to load.
TEST(HostCommandLine, ListPrintsEveryElementInPageOrder) {
    HostResult r = RunHost({"--list", kSample}, {{"PLENARO_LIBRARY", "/nonexistent/libplenaro.so"}});
    ASSERT_EQ(r.status, 0) << r.err;
    // An empty error stream shows that the missing library is not even warned about.
    EXPECT_EQ(r.err, "");
    std::vector<std::string> lines;
    for (size_t start = 0; start < r.out.size();) {
        size_t end = r.out.find('\n', start);
        lines.push_back(r.out.substr(start, end - start));
        start = end + 1;
    }
    // A heading and ten elements, so the element of index n is lines[n + 1]: index 2, with key 3,
    // stands in lines[3].
    ASSERT_EQ(lines.size(), 11u) << r.out;
    EXPECT_EQ(lines[0], "index\tkey\tkind\tname\tframe");
    EXPECT_EQ(lines[1], U8(u8"0\t1\t12 title\t图名\t155.5 275 264.5 285"));
    EXPECT_EQ(lines[3], U8(u8"2\t3\t1 legend\t图例\t351 125 378.6 225"));
    EXPECT_EQ(lines[9], U8(u8"8\t9\t12 title\t编制说明\t300 27.5 337.7 36"));
    EXPECT_EQ(lines[10], U8(u8"9\t10\t7 chart\t土地利用统计\t350 45 391.9 92.8"));
}

struct UsageCase {
    std::vector<std::string> args;
    std::string message;
};

TEST(HostCommandLine, BadUsageExitsWithTwoAndSaysWhy) {
    TempDir dir;
    // Apart from the cases about the document argument itself, each command line names the valid
    // sample, so the message cannot come from a bad document. Key 42 can be found wrong only once
    // the document has been read.
    const UsageCase cases[] = {
        {{"--bogus", kSample}, "unknown option --bogus"},
        {{}, "no layout document given"},
        {{kSample, kSample}, "one layout document at a time"},
        {{"--element", "abc", kSample}, "--element needs an element key (an integer), not \"abc\""},
        {{kSample, "--script"}, "--script needs a value"},
        {{"--list", "--list", kSample}, "--list is given twice"},
        {{"--list=yes", kSample}, "--list takes no value"},
        {{"--element", "42", kSample}, "--element 42: " + kSample + " has no element with that key"},
        {{"--save", dir / "missing/out.json", kSample},
         "the folder " + (dir / "missing") + " does not exist"},
        {{"--log", dir.path().string(), kSample}, "is a folder, not a file"},
        {{"--script", dir / "none.script", kSample}, dir / "none.script" + ": cannot open the script file"},
        {{"--script", dir.path().string(), kSample}, "is a folder, not a script file"},
        {{dir.path().string()}, "is a folder, not a layout document"},
    };
    for (const UsageCase& c : cases) {
        // Names the failing command line in the test's output, since all cases share the checks
        // below.
        std::string shown;
        for (const std::string& a : c.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        HostResult r = RunHost(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(c.message));
        // Complaints go to the error stream alone, so a caller that reads the output gets nothing.
        EXPECT_EQ(r.out, "");
    }
}

// A refused document gives its own message (the file and the place of the fault); nothing is
// saved, and the call log is still written, empty, so a caller finds the file it asked for.
TEST(HostCommandLine, RefusedDocumentExitsWithTwoNamingThePlace) {
    TempDir dir;
    std::string text = ReadFile(kSample);
    std::string inverted = text;
    // 28 is the length of the rectangle's text; swapping 155.5 and 264.5 puts its first x beyond
    // its second. Were the text gone from the sample, find would give npos and replace would
    // throw, so the case cannot pass on an undamaged copy.
    inverted.replace(inverted.find("[155.5, 275.0, 264.5, 285.0]"), 28, "[264.5, 275.0, 155.5, 285.0]");
    std::string huge = text;
    // -1e999 is well-formed JSON but far beyond a double's range of about 1.8e308.
    huge.replace(huge.find("[500000.0,"), 10, "[-1e999,");
    // A hundred thousand arrays deep inside an element, where reading the element meets them.
    std::string deep = text;
    deep.insert(deep.find("\"mapName\""),
                "\"deep\": " + std::string(100000, '[') + std::string(100000, ']') + ", ");
    // broken.json is checked by its file name alone. deep.json comes twice: once for where the
    // reported path starts, once for where it ends and why.
    const UsageCase cases[] = {
        {{dir / "absent.json"}, dir / "absent.json" + ": cannot be read"},
        {{dir.write("broken.json", "{\"format\": ")}, dir / "broken.json" + ": "},
        {{dir.write("inverted.json", inverted)}, "elements[0].frame.rect"},
        {{dir.write("huge.json", huge)},
         "elements[1].mapFrame.dataRect[0]: number -1e999 is too large for a double"},
        {{dir.write("deep.json", deep)}, "elements[1].mapFrame.deep[0][0][0]"},
        {{dir.write("deep.json", deep)}, "[0][0]: nested deeper than 64 levels"},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.args[0]);
        std::string save = dir / "saved.json";
        std::string log = dir / "calls.jsonl";
        // Saving, logging and an element are asked for together, so the checks show which of them
        // a refused document still leaves behind.
        std::vector<std::string> args = {"--save", save, "--log", log, "--element", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        HostResult r = RunHost(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(c.message));
        EXPECT_FALSE(std::filesystem::exists(save));
        EXPECT_TRUE(std::filesystem::exists(log));
        EXPECT_EQ(ReadFile(log), "");
    }
}

TEST(HostCommandLine, LibraryThatCannotBeUsedExitsWithTwo) {
    // Two steps up from the binary, then into lib: /b/bin/host gives
    // /b/lib/libplenaro-platform.so.
    std::string platform =
        std::filesystem::path(HostBinary()).parent_path().parent_path() / "lib/libplenaro-platform.so";
    // First a file that is not there, then one that exists but lacks the entry: the two failures
    // keep separate messages.
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/libplenaro.so", "cannot load the library /nonexistent/libplenaro.so: no such file"},
        // A real shared library without the entry.
        {platform, "does not export FrameAttributteDlg (" + std::string(refhost::app::kEntrySymbol) + ")"},
    };
    for (const auto& [library, message] : cases) {
        SCOPED_TRACE(library);
        // An element is asked for, unlike with --list, so the library is needed.
        HostResult r = RunHost({"--element", "1", kSample}, {{"PLENARO_LIBRARY", library}});
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(message));
    }
}

// The decorated name the host looks up is the one GCC gives the declaration the library defines.
TEST(HostCommandLine, EntryNameIsTheOneTheCompilerExports) {
    // -D lists the dynamic symbols, which a lookup at run time goes by, and --defined-only drops
    // those merely imported.
    std::string command = "nm -D --defined-only " + StandInLibrary();
    FILE* nm = popen(command.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::string symbols;
    char buffer[512];
    // A long line may come in several pieces of up to 511 characters; appending joins them again.
    while (fgets(buffer, sizeof buffer, nm) != nullptr)
        symbols += buffer;
    ASSERT_EQ(pclose(nm), 0) << command;
    // T marks a global symbol in the code section. The newline ends the match, so a longer name
    // with the same beginning does not count.
    std::string line = " T ";
    line += refhost::app::kEntrySymbol;
    line += "\n";
    EXPECT_THAT(symbols, HasSubstr(line));
}

}  // namespace
}  // namespace e2e
