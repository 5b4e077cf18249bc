// Releasing the pages of mapped font files: text measures and draws the same afterwards, only
// font files are touched, and a mapping holding a private copy of a page is left alone.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/FontFilePages.h"
#include "tests/platform/gdi/GdiFixture.h"

namespace {

TEST(FontFilePages, FontFilesAreKnownByTheirSuffix) {
    struct Case {
        const char* path;
        bool font;
    } cases[] = {
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", true},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.TTF", true},
        {"/opt/fonts/Serif.otf", true},
        {"/opt/fonts/Serif.otc", true},
        {"/usr/lib/x86_64-linux-gnu/libfreetype.so.6.18.3", false},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf (deleted)", false},
        {"/opt/fonts/ttf", false},
        {"[heap]", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plat::gdi::IsFontFilePath(c.path), c.font) << c.path;
}

// Resident kilobytes and private copies of the mapping that starts at `start`, from smaps.
struct Resident {
    long rss = -1, anonymous = -1;
};
Resident ResidentAt(const volatile void* start) {
    std::ifstream smaps("/proc/self/smaps");
    char head[32];
    std::snprintf(head, sizeof head, "%lx-", reinterpret_cast<unsigned long>(const_cast<const void*>(start)));
    Resident r;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.find('-') != std::string::npos && line.find(':') > line.find(' '))
            inside = line.rfind(head, 0) == 0;
        if (!inside) continue;
        if (line.rfind("Rss:", 0) == 0) r.rss = std::atol(line.c_str() + 4);
        if (line.rfind("Anonymous:", 0) == 0) r.anonymous = std::atol(line.c_str() + 10);
    }
    return r;
}

class FontFileMapping : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/plenaro-font-pages-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        dir_ = dir;
        path_ = dir_ + "/probe.ttf";
        std::vector<char> bytes(16 * 4096, 'f');
        std::ofstream(path_, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
        fd_ = open(path_.c_str(), O_RDONLY);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override {
        for (auto [p, n] : maps_)
            munmap(p, n);
        if (fd_ >= 0) close(fd_);
        std::remove(path_.c_str());
        rmdir(dir_.c_str());
    }
    char* map(int protection) {
        void* p = mmap(nullptr, kSize, protection, MAP_PRIVATE, fd_, 0);
        EXPECT_NE(p, MAP_FAILED);
        maps_.push_back({p, kSize});
        return static_cast<char*>(p);
    }
    static constexpr size_t kSize = 16 * 4096;
    std::string dir_, path_;
    int fd_ = -1;
    std::vector<std::pair<void*, size_t>> maps_;
};

TEST_F(FontFileMapping, CleanPagesAreReleasedAndReadTheSameAgain) {
    const volatile char* clean = map(PROT_READ);
    for (size_t i = 0; i < kSize; i += 4096)
        (void)clean[i];
    ASSERT_GT(ResidentAt(clean).rss, 0);
    EXPECT_GT(plat::gdi::ReleaseFontFilePages(), 0);
    EXPECT_EQ(ResidentAt(clean).rss, 0);
    EXPECT_EQ(clean[4096], 'f');
}

// A private copy made while the mapping was writable would be lost by dropping the page (it would
// read from the file again), so such a mapping is kept whole, and one that is writable now too.
TEST_F(FontFileMapping, MappingsWithPrivateCopiesOrWritableAreLeftAlone) {
    char* copied = map(PROT_READ | PROT_WRITE);
    copied[0] = 'c';
    ASSERT_EQ(mprotect(copied, kSize, PROT_READ), 0);
    char* writable = map(PROT_READ | PROT_WRITE);
    volatile char first = writable[4096];
    (void)first;
    ASSERT_GT(ResidentAt(copied).anonymous, 0);
    long writableRss = ResidentAt(writable).rss;
    ASSERT_GT(writableRss, 0);

    plat::gdi::ReleaseFontFilePages();
    EXPECT_EQ(copied[0], 'c');
    EXPECT_GT(ResidentAt(copied).rss, 0);
    EXPECT_EQ(ResidentAt(writable).rss, writableRss);
}

// The fonts the pages use, released between two drawings of the same text: same widths, same
// pixels.
class FontPagesText : public GdiFixture {};

TEST_F(FontPagesText, TextDrawsAndMeasuresTheSameAfterItsFontPagesAreReleased) {
    const char* text = "线宽 Abc 中文字体";
    auto draw = [&] {
        make(160, 24);
        SIZE size{};
        GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
        TextOut(dc, 2, 2, text, static_cast<int>(std::strlen(text)));
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 160; ++x)
                pixels.push_back(at(x, y));
        return std::make_pair(size.cx, pixels);
    };
    auto before = draw();
    ASSERT_GT(plat::gdi::ReleaseFontFilePages(), 0) << "the fonts just drawn with were mapped";
    EXPECT_EQ(draw(), before);
}

}  // namespace
