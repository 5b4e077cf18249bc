// plenaro-host --export: the page written at its real size, alone or after a script, as PDF and
// SVG in points and PNG in pixels at the chosen resolution.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "tests/e2e/HostProcess.h"

namespace e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Initialised before main runs, so PLENARO_SOURCE_DIR must already be in the environment when the
// test program starts.
const std::string kSample = SourcePath("examples/sample-layout.json");
// The sample's page, 420 x 297 mm, in points.
constexpr double kWidthPt = 420 / 25.4 * 72, kHeightPt = 297 / 25.4 * 72;

// Two numbers after `pattern`'s one group of each, e.g. the MediaBox's width and height.
std::pair<double, double> TwoNumbers(const std::string& text, const std::string& pattern) {
    std::smatch m;
    // The match list counts the whole match too, so two groups make a size of 3. The fallback of
    // -1 lies far from any page size, so a missing pattern fails the caller's comparison.
    if (!std::regex_search(text, m, std::regex(pattern)) || m.size() < 3) return {-1, -1};
    return {std::stod(m[1]), std::stod(m[2])};
}

// A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
// which puts the big-endian width at offset 16 and the height at 20. Hence the minimum of 24
// bytes; anything shorter or with another signature gives {0, 0}. The casts to unsigned char keep
// bytes of 0x80 and above from being sign-extended.
std::pair<unsigned, unsigned> PngSize(const std::string& bytes) {
    auto be32 = [&](size_t at) {
        return (unsigned(static_cast<unsigned char>(bytes[at])) << 24) |
               (unsigned(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (unsigned(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    return {be32(16), be32(20)};
}

TEST(PageExport, PdfAndSvgHaveThePageSizeInPoints) {
    TempDir dir;
    struct Case {
        const char* file;
        const char* size;  // the pattern of the width and height in the file
    };
    // The expected size is about 1190.55 x 841.89 points. The upper-case extension also checks
    // that the format is chosen without regard to case.
    const Case cases[] = {
        {"page.pdf", R"(/MediaBox \[ *0 +0 +([0-9.]+) +([0-9.]+) *\])"},
        {"page.SVG", R"re(<svg[^>]* width="([0-9.]+)pt" height="([0-9.]+)pt")re"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HostResult r = RunHost({"--export", dir / c.file, kSample});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.err, Not(HasSubstr("plenaro-host:")));  // no warning (a sanitizer may add its summary)
        auto [w, h] = TwoNumbers(ReadFile(dir / c.file), c.size);
        EXPECT_NEAR(w, kWidthPt, 0.01);
        EXPECT_NEAR(h, kHeightPt, 0.01);
    }
    // The page's drawing is in them: an image of it at 300 dpi.
    EXPECT_NE(ReadFile(dir / "page.SVG").find("width=\"4961\" height=\"3508\""), std::string::npos);
    // One file per case is expected, so a temporary file left beside them would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no leftovers
}

TEST(PageExport, PngHasTheSizeTheResolutionGives) {
    TempDir dir;
    struct Case {
        std::vector<std::string> dpi;
        unsigned width, height;
    };
    // Pixels are millimetres / 25.4 * dpi, rounded to the nearest whole number: at 150 dpi, 420 mm
    // gives 2480.3, so 2480, and 297 mm gives 1753.9, so 1754. The last case passes the option and
    // its value as a single argument.
    const Case cases[] = {
        {{}, 2480, 1754},  // 150 dpi
        {{"--dpi", "72"}, 1191, 842},
        {{"--dpi=300"}, 4961, 3508},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Each case writes to the same name, so from the second one on the export also has to
        // replace an existing file.
        std::vector<std::string> args = {"--export", dir / "page.png", kSample};
        args.insert(args.begin(), c.dpi.begin(), c.dpi.end());
        HostResult r = RunHost(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(PngSize(ReadFile(dir / "page.png")), std::make_pair(c.width, c.height));
    }
}

TEST(PageExport, RunsAfterAScript) {
    TempDir dir;
    std::string script = dir.write("shot.script", "shot before\n");
    // The screenshot folder does not exist yet, so the host has to create it. No --dpi is given,
    // and the exported size is therefore the one for 150 dpi.
    HostResult r =
        RunHost({"--script", script, "--screenshots", dir / "shots", "--export", dir / "after.png", kSample},
                {{"PLENARO_LIBRARY", StandInLibrary()}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "shots/before.png"));
    EXPECT_EQ(PngSize(ReadFile(dir / "after.png")), std::make_pair(2480u, 1754u));
}

TEST(PageExport, BadExportOptionsExitWithTwoAndSayWhy) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The cases cover a number below the range, a value that is no number, --dpi without an export
    // or with a PDF, and paths that cannot be written. The path ending in a slash names a folder
    // and has no extension, so it gets the same complaint as an unknown one.
    const Case cases[] = {
        {{"--export", dir / "page.bmp"}, "the file must end in .pdf, .svg or .png"},
        {{"--export", dir / "page.png", "--dpi", "5"},
         "--dpi needs dots per inch from 10 to 1200, not \"5\""},
        {{"--export", dir / "page.png", "--dpi", "high"}, "--dpi needs dots per inch"},
        {{"--dpi", "300"}, "--dpi is the resolution of a PNG export"},
        {{"--export", dir / "page.pdf", "--dpi", "300"}, "--dpi is the resolution of a PNG export"},
        {{"--export", dir / "missing/page.pdf"}, "the folder " + (dir / "missing") + " does not exist"},
        {{"--export", dir.path().string() + "/"}, "the file must end in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::vector<std::string> args = c.args;
        args.push_back(kSample);
        HostResult r = RunHost(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(c.message));
    }
    // All cases share this folder, so one check at the end shows that no refused run left a file
    // or created the missing folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

}  // namespace
}  // namespace e2e
