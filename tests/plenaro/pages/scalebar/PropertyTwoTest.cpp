// The page "属性二": what it shows, the unit conversion on OK for a table of units, the
// empty-field rule, the colour swatches (their drawing, the picker, repainting) and the font.
#include <gtest/gtest.h>

#include <limits>

#include "ScaleBarSheet.h"
#include "platform/gdi/DrawRecorder.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"

namespace scalebartest {
namespace {

enum : int {
    kFontName = 1001,
    kBarLineWidth = 1016,
    kBarFill = 1019,
    kBarLine = 1021,
    kFontButton = 1024,
    kTickLine = 8130,
    kUnit = 8422,
    kTickLineWidth = 8523,
};

using PropertyTwoTest = ScaleBarSheetTest;

TEST_F(PropertyTwoTest, ShowsTheUnitWidthsAndFontName) {
    step([&] {
        ui.tab("属性二");
        EXPECT_EQ(ui.comboItems(kUnit), (std::vector<std::string>{"毫米", "厘米", "分米", "米", "千米",
                                                                  "英寸", "英尺", "码", "海里", "英里"}));
        // The list counts from 0 and the stored unit codes from 1, so metres are entry 3 here and
        // code 4 in the element.
        EXPECT_EQ(ui.comboSelection(kUnit), 3);
        EXPECT_EQ(ui.text(kTickLineWidth), "0.2");
        EXPECT_EQ(ui.text(kBarLineWidth), "0.3");
        EXPECT_EQ(ui.text(kFontName), "黑体");
        EXPECT_FALSE(ui.enabled(kFontName));
        ui.shot("property-two");
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
}

// ---- the unit distance goes into the chosen unit on OK --------------------------------------

struct Conversion {
    const char* name;
    // Kept as a raw code rather than a list entry, so that codes outside the list, such as 0 and
    // 11, can be stored too.
    BYTE from;
    int toIndex;  // the list entry picked; -1 picks none
    double distance;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the struct's bytes.
void PrintTo(const Conversion& c, std::ostream* os) {
    *os << c.name;
}

class ConversionTest : public ScaleBarSheetTest, public ::testing::WithParamInterface<Conversion> {};

// The unit and distance are set before run(), because the pages are built there and the step plays
// while the sheet is open. Yards to feet, for example: 914.4 mm over the table's foot of 254 mm
// gives 3.6.
TEST_P(ConversionTest, ConvertsTheUnitDistanceOnOk) {
    const Conversion& c = GetParam();
    body().m_unit = c.from;
    body().m_unitDistance = c.distance;
    step([&] {
        ui.tab("属性二");
        if (c.toIndex >= 0) ui.select(kUnit, c.toIndex);
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    // An entry picked becomes its index plus one, so entry 4 (千米) is stored as 5; with none
    // picked, even an unlisted code such as 11 must survive OK.
    EXPECT_EQ(body().m_unit, c.toIndex >= 0 ? c.toIndex + 1 : c.from);
    EXPECT_DOUBLE_EQ(body().m_unitDistance, c.expected);
}

// The foot is 254 mm and the mile 1609310 mm, as the host draws them.
INSTANTIATE_TEST_SUITE_P(
    Table, ConversionTest,
    ::testing::Values(Conversion{"KilometresToMetres", SCALEBAR_KM, 3, 2, 2000},
                      Conversion{"FeetToMillimetres", SCALEBAR_FOOT, 0, 1, 254},
                      Conversion{"MetresUnchanged", SCALEBAR_M, -1, 3, 3},
                      Conversion{"MetresPickedAgain", SCALEBAR_M, 3, 0.1, 0.1},
                      Conversion{"MilesToMetres", SCALEBAR_MILE, 3, 1, 1609.31},
                      Conversion{"MillimetresToMiles", SCALEBAR_MM, 9, 3218620, 2},
                      Conversion{"SeaMilesToKilometres", SCALEBAR_SEAMILE, 4, 1, 1.852},
                      Conversion{"InchesToCentimetres", SCALEBAR_INCH, 1, 10, 25.4},
                      Conversion{"YardsToFeet", SCALEBAR_YARD, 6, 1, 3.6},
                      Conversion{"DecimetresToMillimetres", SCALEBAR_DM, 0, 1.5, 150},
                      Conversion{"UnknownUnitToMetresIsZero", 0, 3, 5, 0},
                      Conversion{"UnknownUnitKeptKeepsTheDistance", 11, -1, 5, 5},
                      // Near the largest double: converted in the order
                      // that does not overflow, else held at the largest.
                      Conversion{"HugeMetresToKilometres", SCALEBAR_M, 4, 1e308, 1e305},
                      Conversion{"HugeKilometresToMillimetresIsHeld", SCALEBAR_KM, 0,
                                 std::numeric_limits<double>::max(), std::numeric_limits<double>::max()}),
    [](const ::testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

TEST_F(PropertyTwoTest, AnEmptiedWidthShowsZeroAtOnceAndIsWritten) {
    step([&] {
        ui.tab("属性二");
        ui.focus(kBarLineWidth);
        // Focusing selects the whole text, so one Backspace empties the field; from a caret at the
        // end, "0.3" would become "0.".
        ui.key("Backspace");
        EXPECT_EQ(ui.text(kBarLineWidth), "0");
        ui.focus(kTickLineWidth);
        ui.type("0.5");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(body().m_barLineWidth, 0);
    EXPECT_EQ(body().m_tickLineWidth, 0.5);
}

// ---- colour swatches ------------------------------------------------------------------------

std::vector<plat::DrawRecord> RectanglesOf(const plat::DrawRecorder& recorder, int id) {
    std::vector<plat::DrawRecord> found;
    for (const plat::DrawRecord& r : recorder.ofTarget("Button:" + std::to_string(id)))
        if (r.op == "Rectangle") found.push_back(r);
    return found;
}

TEST_F(PropertyTwoTest, ASwatchIsTheButtonLessItsMarginsFilledWithItsColour) {
    plat::DrawRecorder& recorder = recordDrawing();
    step([&] {
        ui.tab("属性二");
        // Lets pending painting finish; without it the swatches may not have been drawn yet when
        // the records are read.
        ui.settle();
        RECT client;
        GetClientRect(ui.find(kBarFill), &client);
        auto drawn = RectanglesOf(recorder, kBarFill);
        // Must be fatal, since back() on an empty vector is undefined behaviour.
        ASSERT_FALSE(drawn.empty());
        // Left, top, right, bottom: 2 pixels stay free at the sides and 1 above and below, so a 40
        // by 20 client area gives 2, 1, 38, 19.
        EXPECT_EQ(drawn.back().args, (std::vector<int>{2, 1, client.right - 2, client.bottom - 1}));
        EXPECT_EQ(drawn.back().state.brush.color, *refhost::ScreenColor(3));
        EXPECT_EQ(drawn.back().state.pen, plat::RecordedPen{});  // the context's own pen
        ASSERT_FALSE(RectanglesOf(recorder, kBarLine).empty());
        // The fixture gives the fill colour 3 and the line colour 1, so a page that mixed the two
        // swatches up would fail here.
        EXPECT_EQ(RectanglesOf(recorder, kBarLine).back().state.brush.color, *refhost::ScreenColor(1));
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
}

TEST_F(PropertyTwoTest, APickedColourRepaintsItsSwatchAtOnceAndIsWrittenOnOk) {
    plat::DrawRecorder& recorder = recordDrawing();
    // Answers are used in queue order: the first click gets colour 7, the second a cancel.
    answer("answer PickColor 1 7");
    answer("answer PickColor 0");
    step([&] {
        ui.tab("属性二");
        ui.settle();
        // Drops the paints made while the tab opened, so the rectangles found below date from the
        // click.
        recorder.clear();
        ui.click(kTickLine);
        auto drawn = RectanglesOf(recorder, kTickLine);  // before anything else is painted
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back().state.brush.color, *refhost::ScreenColor(7));
        ui.click(kBarFill);  // cancelled
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    auto picks = refhost::CallLog::instance().ofCall("PickColor");
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0]["args"]["colorNo"], 1);  // opened on the swatch's colour
    EXPECT_EQ(picks[1]["args"]["colorNo"], 3);
    EXPECT_EQ(body().m_tickLineColor, 7);
    // The cancelled pick leaves the fill at 3 and the line nobody clicked stays at 1.
    EXPECT_EQ(body().m_barFillColor, 3);
    EXPECT_EQ(body().m_barLineColor, 1);
}

// ---- the values' font -----------------------------------------------------------------------

TEST_F(PropertyTwoTest, TheFontPickerOpensOnFontZeroAndSetsBothFonts) {
    // Font 4 differs from the 2 that SetUp stores in both font fields, so either field left unset
    // shows up below.
    answer("answer PickFont 1 4");
    step([&] {
        ui.tab("属性二");
        ui.click(kFontButton);
        EXPECT_EQ(ui.text(kFontName), "隶书");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    auto picks = refhost::CallLog::instance().ofCall("PickFont");
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]["args"]["fontNo"], 0);  // not the current font 2
    EXPECT_EQ(body().m_valueFont, 4);
    EXPECT_EQ(body().m_valueFont2, 4);
}

TEST_F(PropertyTwoTest, WithoutAFontLibraryTheNameStaysEmptyAndTheFontIsStillSet) {
    refhost::SetFontLibraryAvailable(false);
    answer("answer PickFont 1 4");
    answer("answer PickFont 0");
    step([&] {
        ui.tab("属性二");
        // The element does hold font 2, but the name comes from the library.
        EXPECT_EQ(ui.text(kFontName), "");
        ui.click(kFontButton);
        EXPECT_EQ(ui.text(kFontName), "");
        ui.click(kFontButton);  // cancelled: nothing changes
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    // The number is kept apart from the name, so the pick holds without a name to show, and the
    // cancelled second pick does not undo it.
    EXPECT_EQ(body().m_valueFont, 4);
    EXPECT_EQ(body().m_valueFont2, 4);
}

}  // namespace
}  // namespace scalebartest
