// Picture elements: the image file scaled into the frame, and a crossed box with one warning for a
// file that cannot be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "refhost/elements/PictureElement.h"
#include "refhost/view/PictureFile.h"
#include "tests/refhost/view/PaintingSupport.h"

namespace refhost::test {
namespace {

namespace fs = std::filesystem;

class PicturePaintingTest : public PaintingTest {
protected:
    // The cast in element is to a reference, so an element 8 of any other type throws
    // std::bad_cast here instead of yielding null.
    PictureElement& picture() { return element<PictureElement>(8); }
    // Named after the running test, so that two tests never share a folder. The test that asks for
    // it removes it.
    fs::path scratch() {
        fs::path dir = fs::temp_directory_path() /
                       ("plenaro-picture-" +
                        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir);
        return dir;
    }
};

// The frame is 50 x 15 mm at (350, 20) mm, (3500, 2620) px at its top-left; the sample's logo, 240 x 72
// pixels, has the same shape.
TEST_F(PicturePaintingTest, ImageIsScaledIntoTheFrame) {
    paint(8);
    std::vector<plat::DrawRecord> blits = records("BitBlt");
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].args, (std::vector<int>{3500, 2620, 500, 150, 0, 0}));
    EXPECT_EQ(records("Rectangle").size(), 0u);
}

TEST_F(PicturePaintingTest, ImageKeepsItsProportionsInAWideFrame) {
    // Only the right edge moves, so the frame becomes 1000 x 150 px from x 3500. The height still
    // limits the image to 500 px wide, which leaves (1000 - 500) / 2 = 250 px on each side.
    document_->frameByKey(8)->state().rect.xmax += 50;  // 100 x 15 mm
    paint(8);
    std::vector<plat::DrawRecord> blits = records("BitBlt");
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].args, (std::vector<int>{3500 + 250, 2620, 500, 150, 0, 0}));  // centred
}

TEST_F(PicturePaintingTest, FileThatCannotBeShownGivesACrossedBoxAndOneWarning) {
    fs::path dir = scratch();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // first paint reads it.
    std::ofstream(dir / "notes.png") << "not an image at all";
    struct Case {
        std::string file;
        const char* warning;
    };
    const Case cases[] = {
        {"images/missing.png", "images/missing.png: no such file"},
        {(dir / "notes.png").string(), "neither a PNG nor a JPEG image"},
        {dir.string(), "a folder, not an image file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        picture().setFile(c.file);
        ::testing::internal::CaptureStderr();
        paint(8);
        // Each paint clears the recorder, so the counts below are those of the second paint alone,
        // while the captured stderr spans both.
        paint(8);  // the view repaints often: the warning comes once
        std::string warnings = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
        // First and last match coincide, so the word is not repeated. The search is
        // case-sensitive: the "Warning" in the scratch folder's name, taken from this test's name,
        // does not count.
        EXPECT_EQ(warnings.find("warning"), warnings.rfind("warning")) << warnings;

        EXPECT_EQ(records("BitBlt").size(), 0u);
        ASSERT_EQ(records("Rectangle").size(), 1u);
        // These are edges, not a size as in BitBlt: 3500 + 500 and 2620 + 150.
        EXPECT_EQ(records("Rectangle")[0].args, (std::vector<int>{3500, 2620, 4000, 2770}));
        std::vector<plat::DrawRecord> diagonals = records("LineTo");
        ASSERT_EQ(diagonals.size(), 2u);
        // GDI leaves a rectangle's right and bottom edges out, so its last pixel is (3999, 2769),
        // one less than 4000 and 2770.
        EXPECT_EQ(diagonals[0].args, (std::vector<int>{3999, 2769}));
        EXPECT_EQ(diagonals[1].args, (std::vector<int>{3999, 2620}));
        ASSERT_EQ(labelTexts().size(), 1u);
        EXPECT_EQ(labelTexts()[0], c.file);
    }
    fs::remove_all(dir);
}

TEST(PictureFileTest, ReadsPngAndJpegByTheirContent) {
    struct Case {
        const char* file;
        int width, height;
    };
    const Case cases[] = {
        {"examples/images/logo.png", 240, 72},
        {"tests/refhost/view/data/two-colours.jpg", 40, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        view::PictureRead read = view::ReadPictureFile(SourcePath(c.file));
        ASSERT_NE(read.image, nullptr) << read.error;
        EXPECT_EQ(read.image->width, c.width);
        EXPECT_EQ(read.image->height, c.height);
    }
    // The JPEG is red on the left, blue on the right.
    view::PictureRead jpeg = view::ReadPictureFile(SourcePath("tests/refhost/view/data/two-colours.jpg"));
    ASSERT_NE(jpeg.image, nullptr);
    // Row 10 of a 40-pixel-wide image, columns 5 and 35: indexes 405 and 435. Both lie well away
    // from the colour change, and the limits below are loose because JPEG is lossy.
    std::uint32_t left = jpeg.image->argb[10 * 40 + 5], right = jpeg.image->argb[10 * 40 + 35];
    EXPECT_GT((left >> 16) & 0xFF, 180u);
    EXPECT_GT(right & 0xFF, 160u);
    EXPECT_EQ(left >> 24, 0xFFu);
}

TEST(PictureFileTest, DamagedJpegIsRefusedWithAReason) {
    fs::path file = fs::temp_directory_path() / "plenaro-damaged.jpg";
    std::ifstream in(SourcePath("tests/refhost/view/data/two-colours.jpg"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::ofstream(file, std::ios::binary) << bytes.substr(0, 200);  // cut inside its header
    view::PictureRead read = view::ReadPictureFile(file);
    EXPECT_EQ(read.image, nullptr);
    EXPECT_NE(read.error.find("JPEG"), std::string::npos) << read.error;
    fs::remove(file);
}

TEST(PictureFileTest, ImageAnnouncingAHugeSizeIsRefusedBeforeItIsRead) {
    // A PNG signature and a header chunk claiming 100000 x 100000 pixels, and nothing else.
    const unsigned char header[] = {0x89, 'P', 'N',  'G',  '\r', '\n', 0x1a, '\n', 0,    0,
                                    0,    13,  'I',  'H',  'D',  'R',  0,    1,    0x86, 0xa0,
                                    0,    1,   0x86, 0xa0, 8,    6,    0,    0,    0};
    // The length is passed explicitly because the header contains zero bytes, at which a plain C
    // string would end.
    std::string png(reinterpret_cast<const char*>(header), sizeof header);
    fs::path file = fs::temp_directory_path() / "plenaro-huge.png";
    std::ofstream(file, std::ios::binary) << png;
    view::PictureRead read = view::ReadPictureFile(file);
    EXPECT_EQ(read.image, nullptr);
    // The exact text matters: the file is also cut short, and an error about that would mean the
    // size was not checked first.
    EXPECT_EQ(read.error, "the image is too large");
    fs::remove(file);
}

TEST(PictureFileTest, ScalingAveragesAndLaysTransparencyOverTheBackground) {
    view::PictureImage image{2, 1, {0xFFFF0000u, 0x00000000u}};  // opaque red, fully transparent
    std::vector<std::uint32_t> one = view::ScalePicture(image, 1, 1, RGB(0, 0, 255));
    ASSERT_EQ(one.size(), 1u);
    // 255 / 2 rounds up to 0x80 in red and in blue. RGB() keeps blue in its high byte and the
    // pixels keep it in the low one, so the background has to be reordered.
    EXPECT_EQ(one[0], 0xFF800080u);  // half red, half the blue behind
    std::vector<std::uint32_t> two = view::ScalePicture(image, 2, 1, RGB(0, 0, 255));
    EXPECT_EQ(two, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF0000FFu}));
}

}  // namespace
}  // namespace refhost::test
