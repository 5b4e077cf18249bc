// The page "指北针属性" in a sheet against the reference host: the live drawing on every paint,
// the angle field with its range rule and the scroll arrows, the colour swatch, what OK writes
// and how it refits the frame, and what Cancel leaves.
#include "NorthArrowPageFixture.h"

#include "platform/gdi/DrawRecorder.h"
#include "platform/win/WinApi.h"

namespace northarrow {
namespace {

constexpr int kAngle = 1054;
constexpr int kScroll = 1113;
constexpr COLORREF kRed = RGB(255, 0, 0);  // colour 3 of the reference host

// The page's own window, as the recorder names contexts on it.
constexpr const char* kPageTarget = "#32770:1008";

// What was drawn on the page itself (not on its controls) by `op`.
std::vector<plat::DrawRecord> OnPage(const plat::DrawRecorder& recorder, const char* op) {
    std::vector<plat::DrawRecord> out;
    for (const plat::DrawRecord& r : recorder.ofTarget(kPageTarget))
        if (r.op == op) out.push_back(r);
    return out;
}

// The records of `op` on the page that drew with a brush of `color`.
size_t CountWithBrush(const plat::DrawRecorder& recorder, const char* op, COLORREF color) {
    size_t n = 0;
    for (const plat::DrawRecord& r : OnPage(recorder, op))
        n += r.state.brush.color == color;
    return n;
}

TEST_F(NorthArrowPageTest, ShowsTheAngleAndRedrawsTheArrowOnEveryPaint) {
    placeArrow(45.5f);
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"指北针属性"}));
        EXPECT_EQ(ui.text("倾角(0-360):"), "45.5");
        // The first paint drew the template: its filled half, its open half, the pivot and "北".
        EXPECT_EQ(CountWithBrush(recorder, "FillRgn", RGB(0, 0, 0)), 1u);
        std::vector<plat::DrawRecord> texts = OnPage(recorder, "TextOut");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_STREQ(texts[0].state.font.lfFaceName, "宋体");
        EXPECT_EQ(texts[0].state.font.lfEscapement, 455);
        ui.shot("north-arrow-page");

        // Another window passing over it: the page repaints, and the drawing with it.
        recorder.clear();
        HWND page = GetParent(ui.find(1050));
        InvalidateRect(page, nullptr, TRUE);
        ui.settle();
        EXPECT_EQ(CountWithBrush(recorder, "FillRgn", RGB(0, 0, 0)), 1u);
        EXPECT_EQ(OnPage(recorder, "Ellipse").size(), 1u);
        EXPECT_EQ(OnPage(recorder, "TextOut").size(), 1u);
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
}

struct ScrollCase {
    const char* name;
    float angle;
    bool up;
    const char* shown;
    float written;
};
void PrintTo(const ScrollCase& c, std::ostream* os) {
    *os << c.name;
}

class NorthArrowScroll : public NorthArrowPageTest, public ::testing::WithParamInterface<ScrollCase> {};

// One click on an arrow steps the angle by a degree, held to 0 ... 360 without wrapping, and the
// field shows it with six decimals.
TEST_P(NorthArrowScroll, ArrowsStepTheAngleWithinTheRange) {
    const ScrollCase& c = GetParam();
    refhost::NorthArrowElement& arrow = placeArrow(c.angle);
    step([&] {
        ui.scroll(kScroll, c.up);
        EXPECT_EQ(ui.text(kAngle), c.shown);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_FLOAT_EQ(arrow.style().angle, c.written);
}

INSTANTIATE_TEST_SUITE_P(Table, NorthArrowScroll,
                         ::testing::Values(ScrollCase{"UpFromAFraction", 45.5f, true, "46.500000", 46.5f},
                                           ScrollCase{"Down", 10, false, "9.000000", 9},
                                           ScrollCase{"UpStaysAt360", 360, true, "360.000000", 360},
                                           ScrollCase{"DownStaysAt0", 0, false, "0.000000", 0}));

struct EntryCase {
    const char* name;
    float angle;
    int caretFrom, caretTo;  // the selection before the entry
    const char* input;
    bool paste;  // through the context menu (unfiltered) instead of typed
    const char* shown;
    float written;
};
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class NorthArrowEntry : public NorthArrowPageTest, public ::testing::WithParamInterface<EntryCase> {};

// An entry whose whole degrees lie outside 0 ... 360 puts back the whole degrees of the current
// angle; the fraction is lost. 360.5 is inside, as its whole degrees are 360.
TEST_P(NorthArrowEntry, OutOfRangeEntriesPutBackTheWholeDegrees) {
    const EntryCase& c = GetParam();
    refhost::NorthArrowElement& arrow = placeArrow(c.angle);
    step([&] {
        ui.caret(kAngle, c.caretFrom, c.caretTo);
        if (c.paste)
            ui.paste(kAngle, c.input);
        else
            ui.type(c.input);
        EXPECT_EQ(ui.text(kAngle), c.shown);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_FLOAT_EQ(arrow.style().angle, c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NorthArrowEntry,
    ::testing::Values(EntryCase{"ThirdDigitMakes400", 40, 2, 2, "0", false, "40", 40},
                      EntryCase{"FractionIsLost", 45.5f, 2, 2, "0", false, "45", 45},
                      EntryCase{"JustAbove360IsInside", 12, 0, 2, "360.5", false, "360.5", 360.5f},
                      EntryCase{"InRange", 12, 0, 2, "275", false, "275", 275},
                      // Exponents and signs can be pasted: their value counts, not only their digits.
                      EntryCase{"PastedExponentAbove360", 12, 0, 2, "4e2", true, "12", 12},
                      EntryCase{"PastedExponentInside", 12, 0, 2, "3e2", true, "3e2", 300},
                      EntryCase{"PastedNegative", 12, 0, 2, "-0.5", true, "12", 12}));

// The swatch shows the colour; a confirmed pick redraws swatch and arrow in the new colour and
// OK writes it, with the angle, into the element's style record.
TEST_F(NorthArrowPageTest, ColourPickRedrawsAndOkWritesIt) {
    refhost::NorthArrowElement& arrow = placeArrow(30);
    plat::DrawRecorder& recorder = recordDrawing();
    std::string error;
    ASSERT_TRUE(refhost::Responders::instance().queueLine("answer PickColor 1 3", "test", &error)) << error;
    step([&] {
        RECT swatch{};
        GetClientRect(ui.find("指北针颜色:"), &swatch);
        recorder.clear();
        ui.click("指北针颜色:");
        std::vector<ordered_json> picks = callsOf("PickColor");
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks[0]["args"]["colorNo"], 1);
        ui.settle();
        std::vector<plat::DrawRecord> swatches;
        for (const plat::DrawRecord& r : recorder.ofOp("Rectangle"))
            if (r.state.brush.color == kRed) swatches.push_back(r);
        ASSERT_FALSE(swatches.empty());
        EXPECT_EQ(swatches.back().args,
                  (std::vector<int>{2, 1, int(swatch.right) - 2, int(swatch.bottom) - 1}));
        EXPECT_GE(CountWithBrush(recorder, "FillRgn", kRed), 1u);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(arrow.style().color, 3);
    EXPECT_FLOAT_EQ(arrow.style().angle, 30);
}

TEST_F(NorthArrowPageTest, CancelledPickAndCancelledSheetWriteNothing) {
    refhost::NorthArrowElement& arrow = placeArrow(30);
    std::string error;
    ASSERT_TRUE(refhost::Responders::instance().queueLine("answer PickColor 0", "test", &error)) << error;
    ASSERT_TRUE(refhost::Responders::instance().queueLine("answer PickColor 1 3", "test", &error)) << error;
    step([&] {
        ui.click("指北针颜色:");  // cancelled
        ui.click("指北针颜色:");  // colour 3
        ui.focus(kAngle);
        ui.type("90");
        ui.cancel();
    });
    EXPECT_EQ(runSheet(), IDCANCEL);
    EXPECT_EQ(arrow.style().color, 1);
    EXPECT_FLOAT_EQ(arrow.style().angle, 30);
    EXPECT_EQ(CallLog::instance().count("SetFrameRect"), 0u);
}

struct RefitCase {
    const char* name;
    D_RECT box;
    D_RECT frame;
    const char* angle;  // typed before the "0" of the upright arrow
    D_RECT expected;
};
void PrintTo(const RefitCase& c, std::ostream* os) {
    *os << c.name;
}

class NorthArrowRefit : public NorthArrowPageTest, public ::testing::WithParamInterface<RefitCase> {};

// OK refits the frame to the element's change of extent: the lower-left corner stays and each
// size scales with the element's. An element without extent in a direction before the change
// keeps the frame's size there.
TEST_P(NorthArrowRefit, OkScalesTheFrameWithTheExtent) {
    const RefitCase& c = GetParam();
    placeArrow(c.box, 0, c.frame);
    step([&] {
        ui.caret(kAngle, 0);
        ui.type(c.angle);
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    D_RECT got = frameRect();
    EXPECT_DOUBLE_EQ(got.xmin, c.expected.xmin);
    EXPECT_DOUBLE_EQ(got.ymin, c.expected.ymin);
    EXPECT_NEAR(got.xmax, c.expected.xmax, 1e-9);
    EXPECT_NEAR(got.ymax, c.expected.ymax, 1e-9);
    // The view redraws the frame's new rectangle: transform 2 is 4 px a millimetre, y downwards
    // from the page's top at 100 mm.
    std::vector<ordered_json> redraws = callsOf("SetViewRect");
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_NEAR(redraws[0]["args"]["rect"][0].get<double>(), got.xmin * 4, 1e-6);
    EXPECT_NEAR(redraws[0]["args"]["rect"][1].get<double>(), (100 - got.ymin) * 4, 1e-6);
    EXPECT_NEAR(redraws[0]["args"]["rect"][2].get<double>(), got.xmax * 4, 1e-6);
    EXPECT_NEAR(redraws[0]["args"]["rect"][3].get<double>(), (100 - got.ymax) * 4, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NorthArrowRefit,
    ::testing::Values(
        RefitCase{"UnchangedKeepsTheFrame", {100, 40, 110, 60}, {100, 40, 110, 60}, "", {100, 40, 110, 60}},
        // Turned a quarter, the 10 x 20 arrow is 20 wide and 10 high.
        RefitCase{"WidthDoubles", {100, 40, 110, 60}, {100, 40, 110, 60}, "9", {100, 40, 120, 50}},
        RefitCase{"FrameScalesInProportion", {100, 40, 110, 60}, {50, 20, 70, 60}, "9", {50, 20, 90, 40}},
        RefitCase{
            "NoWidthBeforeKeepsTheWidth", {100, 40, 100, 60}, {100, 40, 110, 60}, "9", {100, 40, 110, 40}},
        RefitCase{
            "NoExtentBeforeKeepsTheFrame", {100, 40, 100, 40}, {100, 40, 110, 60}, "9", {100, 40, 110, 60}}));

// A page built for an element of another kind has nothing to draw and writes no style; its OK
// leaves the frame as it was.
TEST_F(NorthArrowPageTest, AnElementOfAnotherKindDrawsAndWritesNothing) {
    auto picture = std::make_unique<refhost::PictureElement>(kKey, "picture");
    picture->setExtent(D_RECT{10, 10, 30, 20});
    refhost::FrameState state;
    state.rect = D_RECT{10, 10, 30, 20};
    document.addElement(std::move(picture), state);
    document.editElement(kKey);
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        EXPECT_EQ(ui.text(kAngle), "0");
        EXPECT_EQ(OnPage(recorder, "FillRgn").size() + OnPage(recorder, "TextOut").size() +
                      OnPage(recorder, "Ellipse").size() + OnPage(recorder, "LineTo").size(),
                  0u);
        EXPECT_EQ(OnPage(recorder, "FillRect").size(), 2u);  // the page, and the drawing's background
        ui.ok();
    });
    EXPECT_EQ(runSheet(), IDOK);
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 10, 30, 20}));
}

}  // namespace
}  // namespace northarrow
