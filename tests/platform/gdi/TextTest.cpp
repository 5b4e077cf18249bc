// Fonts and text: face mapping, metrics, measuring that matches drawing, rotation and DrawText.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "platform/gdi/FontAliases.h"
#include "platform/gdi/FontFace.h"
#include "tests/platform/gdi/GdiFixture.h"

namespace {

// Creates fonts through the GDI calls, selects them into the fixture's `dc` and compares what
// measuring reports with what drawing leaves on the surface. `GdiText` owns one font at a time:
// `use` swaps it, `width` measures with whatever is selected, and `TearDown` releases it. Drawing
// tests call `make` for a surface, draw, then examine the box that `ink` returns, refilling with
// `kPaper` before drawing afresh. Ordinary string literals are in a two-byte encoding, so every
// length passed to a text call counts bytes, not characters.
constexpr COLORREF kInk = RGB(0, 0, 0);

// A negative `height` asks for a character height and a positive one for a cell height;
// `escapement` is in tenths of a degree. Copying at most LF_FACESIZE - 1 bytes into the zeroed
// struct leaves the name terminated however long `face` is.
LOGFONTA Font(int height, const char* face = "", int escapement = 0) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    lf.lfEscapement = escapement;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

class GdiText : public GdiFixture {
protected:
    // The font is taken out of `dc` before it is deleted, and this comes before the base class's
    // teardown because it still needs `dc`.
    void TearDown() override {
        if (font_) {
            SelectObject(dc, plat::UiFont());
            DeleteObject(font_);
        }
        GdiFixture::TearDown();
    }
    // Selecting the UI font first means the previous font is no longer in `dc` when it is deleted.
    // The new one stays selected until the next `use` or the teardown.
    void use(const LOGFONTA& lf) {
        SelectObject(dc, plat::UiFont());
        if (font_) DeleteObject(font_);
        font_ = CreateFontIndirect(&lf);
        SelectObject(dc, font_);
    }
    int width(const char* s) {
        SIZE size{};
        GetTextExtentPoint32(dc, s, static_cast<int>(std::strlen(s)), &size);
        return size.cx;
    }
    // Owned here; null until a test first calls `use`, and until then text is measured with the
    // font the fixture left in `dc`.
    HFONT font_ = nullptr;
};

TEST_F(GdiText, FaceNamesResolveToTheInstalledFaces) {
    struct Case {
        const char* face;
        // The family is spelled in UTF-8 whatever encoding the ordinary literals have, hence the
        // cast where it is compared.
        const char8_t* family;
    } cases[] = {
        {"", u8"WenQuanYi Micro Hei"},
        {"宋体", u8"AR PL UMing CN"},
        {"WenQuanYi Micro Hei", u8"WenQuanYi Micro Hei"},
    };
    for (const Case& c : cases) {
        LOGFONTA lf = Font(-16, c.face);
        HFONT f = CreateFontIndirect(&lf);
        EXPECT_EQ(plat::ResolvedFontFamily(f), reinterpret_cast<const char*>(c.family)) << c.face;
        DeleteObject(f);
    }
    EXPECT_EQ(plat::ResolvedFontFamily(plat::UiFont()), "WenQuanYi Micro Hei");
}

TEST_F(GdiText, TheLibraryCarriesTheShippedFontConfiguration) {
    const char* source = std::getenv("PLENARO_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "PLENARO_SOURCE_DIR not set";
    // Binary mode keeps line endings as they are, so the comparison is byte for byte.
    std::ifstream file(std::string(source) + "/platform/gdi/fonts.conf", std::ios::binary);
    ASSERT_TRUE(file) << "fonts.conf missing";
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), plat::gdi::FontAliasConfig());
}

TEST_F(GdiText, HeightsFollowTheSignConventionAndWidthScales) {
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_GE(tm.tmHeight, 12);  // the UI font: 12 px characters
    // Internal leading is the part of the cell beyond the character height, so a 12 px font must
    // report exactly the rest.
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 12);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);

    use(Font(-20));
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 20);
    int natural = tm.tmAveCharWidth;

    use(Font(20));  // cell height
    GetTextMetrics(dc, &tm);
    // Here the 20 covers the whole cell, leading included; one pixel less is allowed, but never
    // more.
    EXPECT_LE(tm.tmHeight, 20);
    EXPECT_GE(tm.tmHeight, 19);

    LOGFONTA wide = Font(-20);
    wide.lfWidth = natural * 2;
    use(wide);
    GetTextMetrics(dc, &tm);
    EXPECT_NEAR(tm.tmAveCharWidth, natural * 2, 1);
}

TEST_F(GdiText, ExtentsAddUpPerCharacterSoCaretsSitBetweenGlyphs) {
    for (const char* face : {"", "宋体"}) {
        use(Font(-12, face));
        const char* text = "ab中文 c,1";
        int total = 0, previous = 0;
        for (size_t i = 0; text[i];) {
            // A byte from 0x81 up leads a two-byte character. The text is 10 bytes but 8
            // characters, and cutting between the halves of one would measure something else.
            size_t len = (static_cast<unsigned char>(text[i]) >= 0x81) ? 2 : 1;
            std::string one(text + i, len);
            total += width(one.c_str());
            std::string prefix(text, i + len);
            int w = width(prefix.c_str());
            EXPECT_GT(w, previous) << face << " at " << i;
            previous = w;
            i += len;
        }
        // Equality means no kerning and no rounding that builds up: a caret placed by adding
        // single widths lands where the whole string's extent does.
        EXPECT_EQ(width(text), total) << face;
        EXPECT_GT(width("中"), width(" ")) << face;
        EXPECT_GT(width("中文"), width("中")) << face;
    }
}

// Fonts met one after another, more of them than the recent faces hold and in changing orders: a
// font that differs in what makes a face never gets another's face, and one that differs only in
// where its text goes (angle, character set, bytes after the face name) shares its face.
TEST_F(GdiText, FontsGetTheFaceOfWhatMakesThemAndNoOther) {
    using plat::gdi::FontFace;
    const LOGFONTA base = Font(-14, "宋体");
    // Each copy in `own` gets one change that must give it another face; each in `same` gets a
    // change that must not.
    std::vector<LOGFONTA> own(7, base), same(3, base);
    own[0].lfHeight = -15;
    own[1].lfWidth = 9;
    own[2].lfWeight = FW_BOLD;
    own[3].lfItalic = 1;
    own[4].lfUnderline = 1;
    own[5].lfStrikeOut = 1;
    std::strcpy(own[6].lfFaceName, "黑体");
    same[0].lfEscapement = same[0].lfOrientation = 900;
    same[1].lfCharSet = ANSI_CHARSET;
    // The name ends after four bytes, so this last byte of the array lies behind the terminator
    // and is no part of it.
    same[2].lfFaceName[LF_FACESIZE - 1] = 'x';
    // Faces are told apart by address alone; nothing is read through these pointers.
    const FontFace* baseFace = FontFace::forLogFont(base).get();
    std::vector<const FontFace*> faces;
    for (const LOGFONTA& lf : own)
        faces.push_back(FontFace::forLogFont(lf).get());
    for (int round = 0; round < 3; ++round)
        for (size_t k = 0; k < own.size(); ++k) {
            // Seven is prime, so multiplying by 2, 3 or 4 still visits every index once: round 0
            // goes 0, 2, 4, 6, 1, 3, 5 and round 1 goes 0, 3, 6, 2, 5, 1, 4.
            const size_t i = (k * (round + 2)) % own.size();  // another order each round
            EXPECT_EQ(FontFace::forLogFont(own[i]).get(), faces[i]) << "font " << i;
            EXPECT_NE(faces[i], baseFace) << "font " << i;
            EXPECT_EQ(FontFace::forLogFont(same[k % same.size()]).get(), baseFace) << "font " << k;
        }
    // The loop compares each face with the base; the set shows that the seven also differ from one
    // another.
    EXPECT_EQ(std::set<const FontFace*>(faces.begin(), faces.end()).size(), own.size());
}

// Widths of two-byte characters are kept per face once measured: many codes, narrow pinyin
// letters among full-width characters, give the same widths in any order of first use.
TEST_F(GdiText, TwoByteWidthsDoNotDependOnTheOrderTheyWereFirstMeasured) {
    std::vector<std::string> chars;
    for (int trail = 0xA1; trail <= 0xBA; ++trail)  // pinyin letters with tones
        chars.push_back({'\xA8', static_cast<char>(trail)});
    for (int lead = 0xB0; lead <= 0xD7; ++lead)
        for (int trail : {0xA1, 0xC7, 0xFE})
            chars.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    // Measures every code once in the given order, then all of them again when each has been met.
    // The map sorts by code, so results from opposite orders compare directly.
    auto widths = [&](const LOGFONTA& lf, bool backwards) {
        use(lf);
        std::map<std::string, int> w;
        for (size_t i = 0; i < chars.size(); ++i) {
            const std::string& c = chars[backwards ? chars.size() - 1 - i : i];
            w[c] = width(c.c_str());
        }
        for (const auto& [c, known] : w)
            EXPECT_EQ(width(c.c_str()), known) << "measured again";
        return w;
    };
    // Underlining makes a face of its own with the same advances, so nothing measured is shared.
    LOGFONTA underlined = Font(-17);
    underlined.lfUnderline = TRUE;
    std::map<std::string, int> forwards = widths(Font(-17), false);
    EXPECT_EQ(widths(underlined, true), forwards);
    EXPECT_LT(forwards.at("\xA8\xA1"), forwards.at("\xB0\xA1")) << "a pinyin letter is narrower";
}

TEST_F(GdiText, TextOutDrawsItsCellFromTheTopLeftWhereTheExtentSaysAndFillsTheBackgroundWhenOpaque) {
    make(200, 40);
    use(Font(-16));
    SetTextColor(dc, kInk);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 10, 5, "Map 北方", 8);
    // Qualified because the local variable `ink` already hides the fixture's method inside its own
    // initializer.
    RECT ink = GdiFixture::ink();
    SIZE size{};
    GetTextExtentPoint32(dc, "Map 北方", 8, &size);
    EXPECT_GE(ink.left, 10);
    // One pixel of overhang is allowed on the right, while the next check wants ink within the
    // last few pixels, so an extent much too wide fails as well.
    EXPECT_LE(ink.right, 10 + size.cx + 1);
    EXPECT_GT(ink.right, 10 + size.cx - 4);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + size.cy);

    surface->fill(kPaper);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 0));
    TextOut(dc, 10, 5, "Map 北方", 8);
    // The background colour counts as ink, so the box is now the full cell and must match the
    // extent exactly, not just lie within it.
    EXPECT_EQ(Show(GdiFixture::ink()), Show({10, 5, 10 + size.cx, 5 + size.cy}));
}

TEST_F(GdiText, EscapementTurnsTextCounterClockwiseAboutItsOrigin) {
    make(120, 120);
    SetBkMode(dc, TRANSPARENT);
    for (const char* face : {"", "宋体"}) {
        surface->fill(kPaper);
        use(Font(-16, face, 900));
        TextOut(dc, 60, 100, "北京中文", 8);
        RECT ink = GdiFixture::ink();
        // Four full-width characters at 16 px run about 64 by 16 when level; a quarter turn makes
        // that height the larger, well over three times the width.
        EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left)) << face;  // tall, not wide
        EXPECT_LE(ink.bottom, 101) << face;                                   // runs upwards from the origin
        EXPECT_GE(ink.left, 59) << face;                                      // the cell's top is on the left
    }
}

TEST_F(GdiText, DrawTextMeasuresWrapsAlignsAndShortens) {
    make(200, 100);
    int line = 0;
    {
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        line = tm.tmHeight;
    }
    RECT r{0, 0, 200, 0};
    // DT_CALCRECT draws nothing: it writes the measured size into `r` and returns the height. That
    // is why `r` is set anew before each call.
    EXPECT_EQ(DrawText(dc, "a&&b", -1, &r, DT_SINGLELINE | DT_CALCRECT), line);
    EXPECT_EQ(r.right, width("a&b"));  // "&&" is one '&'
    r = {0, 0, 200, 0};
    DrawText(dc, "&File", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.right, width("File"));
    r = {0, 0, 200, 0};
    DrawText(dc, "&File", -1, &r, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_EQ(r.right, width("&File"));

    r = {0, 0, width("alpha beta"), 0};
    // The box is exactly as wide as the first two words, so they must stay together and the third
    // goes to a second line.
    EXPECT_EQ(DrawText(dc, "alpha beta gamma", -1, &r, DT_WORDBREAK | DT_CALCRECT), 2 * line);
    r = {0, 0, width("中文中"), 0};
    // There are no spaces here: the break falls between characters, three to a line.
    EXPECT_EQ(DrawText(dc, "中文中文中文", -1, &r, DT_WORDBREAK | DT_CALCRECT), 2 * line);
    r = {0, 0, 200, 0};
    // "\r\n" ends one line, not two, which gives three lines in all.
    EXPECT_EQ(DrawText(dc, "one\ntwo\r\nthree", -1, &r, DT_CALCRECT), 3 * line);

    // Drawing: right alignment ends at the right edge; an ellipsis keeps long text inside.
    SetBkMode(dc, TRANSPARENT);
    r = {0, 0, 100, 20};
    DrawText(dc, "Right", -1, &r, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
    RECT ink = GdiFixture::ink();
    EXPECT_LE(ink.right, 100);
    EXPECT_GE(ink.left, 100 - width("Right"));
    surface->fill(kPaper);
    r = {10, 30, 60, 50};
    DrawText(dc, "a very long caption that cannot fit", -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
    ink = GdiFixture::ink();
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 60);
    // Ink past 40 in a box ending at 60 shows the text was shortened near the edge, not dropped or
    // cut early.
    EXPECT_GT(ink.right, 40);
}

TEST_F(GdiText, MnemonicsAreUnderlined) {
    make(100, 30);
    SetBkMode(dc, TRANSPARENT);
    RECT r{0, 0, 100, 30};
    DrawText(dc, "&W", -1, &r, DT_SINGLELINE | DT_NOPREFIX);
    RECT plain = GdiFixture::ink();
    surface->fill(kPaper);
    DrawText(dc, "&W", -1, &r, DT_SINGLELINE);
    RECT underlined = GdiFixture::ink();
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // `bottom` is exclusive and the text starts at row 0, so the lowest inked row is tmAscent + 1,
    // where the underline lies.
    EXPECT_EQ(underlined.bottom, tm.tmAscent + 2);
    // The rectangle is one row high, so a count equal to its width means the line is unbroken
    // under the whole letter.
    EXPECT_EQ(count(kInk, {0, tm.tmAscent + 1, width("W"), tm.tmAscent + 2}), width("W"));
    EXPECT_GT(plain.right - plain.left, width("W") + 1);  // the '&' itself is drawn
}

}  // namespace
