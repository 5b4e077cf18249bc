// What the line, text and area pages share, one table over the kinds: Cancel after edits (typed
// fields, a confirmed colour, a confirmed style dialog) writes nothing and leaves the element as it
// was; a page without its body (built for an element of another kind, as the entry builds every
// page, or, for the text, without the document or the viewport) shows its defaults, takes edits
// and OK, and writes and draws nothing.
#include "StylePageFixture.h"

#include <functional>
#include <utility>

namespace style {
namespace {

using Typing = std::vector<std::pair<const char*, const char*>>;  // field label, text typed

class EveryKind : public StylePageTest {
protected:
    // Places the element of `kind` with its sample record; the result reads what the element holds.
    std::function<ordered_json()> placeSample(Kind kind) {
        switch (kind) {
            case Kind::Line: {
                refhost::LineElement& line = placeLine(Line(0.2f, 5, 3));
                return [&line] { return Json(line.wire().GetLinInfo()); };
            }
            case Kind::Text: {
                refhost::TextElement& text = placeText("图名", Style(0));
                return [&text] {
                    return ordered_json{{"title", uitest::Utf8(text.text().GetTitle())},
                                        {"info", Json(*text.text().GetTextInfo())}};
                };
            }
            case Kind::Wallpaper: {
                refhost::WallpaperElement& wallpaper = placeWallpaper(kFill);
                return [&wallpaper] { return Json(wallpaper.wallpaper().GetRegInfo()); };
            }
        }
        return {};
    }
};

struct CancelCase {
    const char* name;
    Kind kind;
    Typing typing;
    int colourButton;
    const char* colourAnswer;
    const char* styleAnswer;          // of the dialog behind "更多风格..."
    std::vector<const char*> writes;  // the calls OK would make
};
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.name;
}

class Cancel : public EveryKind, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(Cancel, AfterEditsLeavesTheElementAsItWas) {
    const CancelCase& c = GetParam();
    std::function<ordered_json()> held = placeSample(c.kind);
    const ordered_json before = held();
    answer(c.colourAnswer);
    answer(c.styleAnswer);
    step([&] {
        for (const auto& [field, text] : c.typing) {
            ui.focus(field);
            ui.type(text);
        }
        ui.click(c.colourButton);
        ui.click("更多风格...");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(c.kind), IDCANCEL);
    for (const char* call : c.writes)
        EXPECT_EQ(countOf(call), 0u) << call;
    EXPECT_EQ(held(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, Cancel,
                         ::testing::Values(CancelCase{"Line",
                                                      Kind::Line,
                                                      {{"Y系数:", "4"}},
                                                      1010,
                                                      "answer PickColor 1 3",
                                                      "answer LineStyleDialog 1 width=2",
                                                      {"SetLinInfo"}},
                                           CancelCase{
                                               "Text",
                                               Kind::Text,
                                               {{"标题:", "新标题"}, {"角度:", "90"}},
                                               1011,
                                               "answer PickColor 1 6",
                                               "answer ui_StrInfDlg 1 height=9",
                                               {"SetTextInfo", "SetTitle", "SetFrameRect", "SetViewRect"}},
                                           CancelCase{"Wallpaper",
                                                      Kind::Wallpaper,
                                                      {{"图案高度:", "9"}},
                                                      1105,
                                                      "answer PickColor 1 8",
                                                      "answer AreaStyleDialog 1 patHeight=2",
                                                      {"SetRegInfo"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MissingCase {
    const char* name;
    Kind kind;
    bool ownElement;  // the element is of the page's kind (else a picture)
    bool document = true;
    bool viewport = true;
    bool device = true;
    Typing shown;  // field label, the text it shows
    Typing typing;
    int colourButton = 0;               // clicked after typing, its colour confirmed; 0: none
    std::pair<int, LONG> swatch{0, 0};  // an owner-drawn swatch and the colour number it shows
    std::vector<const char*> never;     // calls the page must not make
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}

class MissingBody : public EveryKind, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingBody, ThePageShowsItsDefaultsAndWritesNothing) {
    const MissingCase& c = GetParam();
    if (c.ownElement)
        placeSample(c.kind);
    else
        placePicture();
    refhost::SetDisplayDeviceAvailable(c.device);
    plat::DrawRecorder& recorder = recordDrawing();
    if (c.colourButton) answer("answer PickColor 1 3");
    step([&] {
        for (const auto& [field, text] : c.shown)
            EXPECT_EQ(ui.text(field), text) << uitest::Utf8(field);
        if (c.swatch.first) {
            EXPECT_EQ(swatchColour(recorder, c.swatch.first), refhost::ScreenColor(c.swatch.second));
        }
        for (const auto& [field, text] : c.typing) {
            ui.focus(field);
            ui.type(text);
        }
        if (c.colourButton) ui.click(c.colourButton);
        ui.ok();
    });
    EXPECT_EQ(runSheet(c.kind, c.document, c.viewport), IDOK);
    for (const char* call : c.never)
        EXPECT_EQ(countOf(call), 0u) << call;
}

// The text page needs all three host objects and a text element.
MissingCase TextMissing(const char* name, bool ownElement, bool document, bool viewport) {
    return {.name = name,
            .kind = Kind::Text,
            .ownElement = ownElement,
            .document = document,
            .viewport = viewport,
            .shown = {{"标题:", ""}, {"字体:", ""}},
            .typing = {{"字间距:", "4"}},
            .never = {"SetTextInfo", "SetTitle", "DrawTextLine"}};
}

// The line is also built without a display device: it works without a preview. The area shows
// the default fill colour 16.
INSTANTIATE_TEST_SUITE_P(
    Table, MissingBody,
    ::testing::Values(MissingCase{.name = "LineNotALineNoDevice",
                                  .kind = Kind::Line,
                                  .ownElement = false,
                                  .device = false,
                                  .shown = {{"线宽:", "0.5"}, {"X系数:", "10"}, {"Y系数:", "10"}},
                                  .typing = {{"线宽:", "2"}},
                                  .colourButton = 1010,
                                  .never = {"SetLinInfo", "BeginDraw", "DrawLine"}},
                      MissingCase{.name = "WallpaperNotAnArea",
                                  .kind = Kind::Wallpaper,
                                  .ownElement = false,
                                  .shown = {{"图案高度:", "0"}, {"图案宽度:", "0"}, {"图案角度:", "0"}},
                                  .typing = {{"图案角度:", "15"}},
                                  .swatch = {1009, 16},
                                  .never = {"SetRegInfo"}},
                      TextMissing("TextNotAText", false, true, true),
                      TextMissing("TextNoDocument", true, false, true),
                      TextMissing("TextNoViewport", true, true, false)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace style
