// Texts drawn from kept masks: the same pixels as drawing them directly, wherever, however turned,
// in whatever colour, over whatever lies below and under whatever clip; single glyphs and whole
// lines (several runs of glyphs, kerning pairs, mnemonics as DrawText draws them).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/TextMasks.h"
#include "tests/platform/gdi/GdiFixture.h"

namespace {

struct Style {
    const char* face;
    LONG height, width;
    COLORREF color;
    bool italic = false;  // slanted glyphs of neighbouring runs reach into each other's pixels
};

LOGFONTA FontOf(const Style& s, LONG escapement) {
    LOGFONTA lf{};
    lf.lfHeight = s.height;
    lf.lfWidth = s.width;
    lf.lfEscapement = escapement;
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = s.italic;
    lf.lfCharSet = GB2312_CHARSET;
    std::strncpy(lf.lfFaceName, s.face, LF_FACESIZE - 1);
    return lf;
}

class GdiTextMasks : public GdiFixture {
protected:
    void TearDown() override {
        plat::gdi::SetTextMasksEnabled(true);
        GdiFixture::TearDown();
    }

    // A background of every shade, so compositing meets more than one colour below, or a fill that
    // still waits in the surface's tiles when the text comes.
    void paintBackground(bool shades) {
        if (!shades) {
            surface->fill(RGB(0, 0, 0));
            RECT whole{0, 0, surface->width(), surface->height()};
            HBRUSH paper = CreateSolidBrush(kPaper);
            FillRect(dc, &whole, paper);
            DeleteObject(paper);
            return;
        }
        unsigned char* p = surface->mutableData();
        for (int y = 0; y < surface->height(); ++y)
            for (int x = 0; x < surface->width(); ++x) {
                auto* px = reinterpret_cast<std::uint32_t*>(p + y * surface->stride()) + x;
                *px = 0xFF000000u | std::uint32_t(x * 5 % 256) << 16 | std::uint32_t(y * 7 % 256) << 8 |
                      std::uint32_t((x + y) * 3 % 256);
            }
    }

    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out;
        const unsigned char* p = surface->data();
        for (int y = 0; y < surface->height(); ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(p + y * surface->stride());
            out.insert(out.end(), row, row + surface->width());
        }
        return out;
    }

    // Draws `text` at several whole-pixel places (the same text again and again, as a turning north
    // arrow does) with masks on or off, and returns the pixels.
    std::vector<std::uint32_t> draw(bool masks, const Style& style, LONG escapement, const char* text,
                                    bool clipped, bool shades) {
        plat::gdi::SetTextMasksEnabled(masks);
        paintBackground(shades);
        LOGFONTA lf = FontOf(style, escapement);
        HFONT font = CreateFontIndirect(&lf);
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, style.color);
        if (clipped) {
            HRGN a = CreateRectRgn(10, 5, 50, 60), b = CreateRectRgn(60, 30, 110, 90);
            CombineRgn(a, a, b, RGN_OR);
            SelectClipRgn(dc, a);
            DeleteObject(a);
            DeleteObject(b);
        }
        const int length = static_cast<int>(std::strlen(text));
        for (int i = 0; i < 12; ++i)
            TextOut(dc, 30 + i * 7 % 50, 25 + i * 11 % 45, text, length);
        RECT box{40, 40, 70, 75};  // DrawText cuts the text to its box
        DrawText(dc, text, length, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        SelectClipRgn(dc, nullptr);
        SelectObject(dc, old);
        DeleteObject(font);
        surface->settle();
        return pixels();
    }
};

TEST_F(GdiTextMasks, TextsFromMasksHaveTheirDirectPixelsAtEveryAngleAndPlace) {
    make(120, 110);
    const Style styles[] = {
        {"", -16, 0, RGB(0, 0, 0)},
        {"宋体", 21, 9, RGB(30, 144, 200)},  // cell height and a narrowed width, as north arrows ask
        {"宋体", -13, 0, RGB(255, 255, 255)},
        {"", -24, 30, RGB(201, 3, 127)},
        {"宋体", -15, 0, RGB(0, 90, 0), true},
    };
    // Whole turns of 30 degrees put glyph origins on half pixels; the others fall anywhere.
    const LONG escapements[] = {0, 17, 300, 450, 900, 1234, 1500, 1800, 2100, 2700, 3300, 3599, -450};
    for (const Style& style : styles)
        for (LONG escapement : escapements)
            for (const char* text :
                 {"N", "北", "W", "g", "OK", "确定", "宽度(&W):", "AVATAR To", "线型 Line 1.5", "图A&&"})
                for (bool clipped : {false, true}) {
                    const bool shades = !clipped || escapement % 900 != 0;
                    std::vector<std::uint32_t> direct = draw(false, style, escapement, text, clipped, shades);
                    std::vector<std::uint32_t> masked = draw(true, style, escapement, text, clipped, shades);
                    ASSERT_EQ(direct.size(), masked.size());
                    size_t differing = 0;
                    for (size_t i = 0; i < direct.size(); ++i)
                        differing += direct[i] != masked[i];
                    EXPECT_EQ(differing, 0u)
                        << style.face << " " << style.height << " at " << escapement << " " << text
                        << (clipped ? " clipped" : "") << (shades ? "" : " over a waiting fill");
                }
    // The comparison meant something: every text was drawn from masks at some angles.
    for (const char* text :
         {"N", "北", "OK", "确定", "宽度(&W):", "宽度(W):", "AVATAR To", "线型 Line 1.5", "图A&&", "图A&"})
        EXPECT_GT(plat::gdi::UsableTextMasks(text), 0u) << text;
}

// A text met once (one being typed) makes no mask; labels met again do, and however many there
// are, what is kept stays bounded and draws as before.
TEST_F(GdiTextMasks, MasksAreMadeForTextsMetAgainAndStayBounded) {
    make(400, 40);
    LOGFONTA lf = FontOf({"宋体", -16, 0, RGB(0, 0, 0)}, 0);
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    auto show = [&](const std::string& text) {
        TextOut(dc, 3, 5, text.data(), static_cast<int>(text.size()));
    };
    show("只写一次的文字 once");
    EXPECT_EQ(plat::gdi::UsableTextMasks("只写一次的文字 once"), 0u);
    size_t most = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string label = "图层 Layer number " + std::to_string(i) + " 的名称和说明文字";
        show(label);
        show(label);
        most = std::max(most, plat::gdi::TextMaskBytes());
    }
    EXPECT_GT(plat::gdi::UsableTextMasks("图层 Layer number 2999 的名称和说明文字"), 0u);
    EXPECT_LE(most, size_t(1) << 20);
    // Drawn from its mask after the clearing, the last label has its direct pixels.
    const std::string last = "图层 Layer number 2999 的名称和说明文字";
    auto drawn = [&](bool masks) {
        plat::gdi::SetTextMasksEnabled(masks);
        surface->fill(RGB(250, 240, 200));
        show(last);
        surface->settle();
        return pixels();
    };
    EXPECT_EQ(drawn(false), drawn(true));
    SelectObject(dc, old);
    DeleteObject(font);
}

}  // namespace
