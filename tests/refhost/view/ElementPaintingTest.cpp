// What the page view draws for each kind of element, read back from the recorded drawing of the
// sample layout at 10 pixels a millimetre (page y up, target y down: y px = (297 - y mm) x 10).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/win/Encoding.h"
#include "refhost/elements/MapFrameElement.h"
#include "refhost/elements/NorthArrowElement.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/ScaleBarElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/services/ColorLibrary.h"
#include "tests/refhost/view/PaintingSupport.h"

namespace refhost::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The two-point polylines that stand upright: tick lines, as (x, bottom y, height) in pixels.
struct Upright {
    int x, bottom, height;
    bool operator==(const Upright&) const = default;
};
std::vector<Upright> UprightLines(const std::vector<plat::DrawRecord>& polylines) {
    std::vector<Upright> out;
    for (const plat::DrawRecord& r : polylines)
        if (r.points.size() == 2 && r.points[0].x == r.points[1].x)
            out.push_back({r.points[0].x, std::max(r.points[0].y, r.points[1].y),
                           std::abs(r.points[0].y - r.points[1].y)});
    return out;
}

class ElementPaintingTest : public PaintingTest {};

// ---- scale bar ---------------------------------------------------------------------------------

// The sample's bar: 4 intervals of 1 km over 80 mm from x 100, the first divided in 5; lines on the
// main ticks and the first sub-tick, values on the main ticks, the unit after the last.
TEST_F(ElementPaintingTest, ScaleBarDrawsItsSegmentsTicksAndValuesWithTheUnit) {
    paint(5);
    // Eight blocks (five sub-intervals, three intervals), filled alternately from the first.
    std::vector<plat::DrawRecord> fills = records("FillRgn");
    ASSERT_EQ(fills.size(), 4u);
    EXPECT_EQ(fills[0].args, (std::vector<int>{1000, 2755, 1040, 2770}));  // 0 to 0.2 km, bar 1.5 mm high
    EXPECT_EQ(fills[3].args, (std::vector<int>{1400, 2755, 1600, 2770}));  // the third interval
    EXPECT_EQ(fills[0].state.brush.color, *ScreenColor(1));
    std::vector<plat::DrawRecord> lines = records("Polyline");
    size_t outlines = std::count_if(lines.begin(), lines.end(),
                                    [](const plat::DrawRecord& r) { return r.points.size() == 5; });
    EXPECT_EQ(outlines, 8u);

    // Ticks stand on the bar's top (y 1.5 mm): main ones 2 mm, the first sub-tick 1 mm.
    EXPECT_THAT(UprightLines(records("Polyline")),
                ElementsAre(Upright{1000, 2755, 20}, Upright{1200, 2755, 20}, Upright{1400, 2755, 20},
                            Upright{1600, 2755, 20}, Upright{1800, 2755, 20}, Upright{1040, 2755, 10}));

    EXPECT_THAT(labelTexts(), ElementsAre("0", "1", "2", "3", U8(u8"4千米")));
    for (const Label& l : labels()) {
        EXPECT_EQ(l.y, 2970 - 280) << l.text;  // the top of the extent, 28 mm
        EXPECT_EQ(l.font.lfHeight, -30) << l.text;
    }
    // Each number is centred on its tick: "1" (half of 3 mm wide) starts 0.75 mm left of 120 mm.
    EXPECT_NEAR(labels()[1].x, 1200 - 7.5, 0.5);
}

TEST_F(ElementPaintingTest, ScaleBarRescaledToFiveTicksInMetres) {
    // What the tour's two pages write: five intervals of 0.8 km, then the unit metres.
    auto& bar = element<ScaleBarElement>(5);
    bar.scaleBarTemplate().m_tickCount = 5;
    bar.body().m_unit = SCALEBAR_M;
    bar.body().m_unitDistance = 800;
    paint(5);
    std::vector<Upright> ticks = UprightLines(records("Polyline"));
    ASSERT_EQ(ticks.size(), 7u);  // six main ticks and the first sub-tick
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(ticks[i].x, 1000 + 160 * i);  // still 80 mm long: 16 mm an interval
    EXPECT_THAT(labelTexts(), ElementsAre("0", "800", "1600", "2400", "3200", U8(u8"4000米")));
}

TEST_F(ElementPaintingTest, ScaleBarFrequenciesChooseTheTicksAndValues) {
    struct Case {
        BYTE tickLines, values;
        size_t ticks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {SCALEBAR_FREQ_NONE, SCALEBAR_FREQ_NONE, 0, {}},
        {SCALEBAR_FREQ_ENDS, SCALEBAR_FREQ_ENDS, 2, {"0", U8(u8"4千米")}},
        {SCALEBAR_FREQ_MAIN, SCALEBAR_FREQ_MAIN_FIRST_SUB, 5, {"0", "1", "2", "3", U8(u8"4千米"), "0.2"}},
        {SCALEBAR_FREQ_ALL,
         SCALEBAR_FREQ_ALL,
         9,
         {"0", "1", "2", "3", U8(u8"4千米"), "0.2", "0.4", "0.6", "0.8"}},
    };
    // At 1:12500 the bar is 320 mm long: values 16 mm apart do not run into each other.
    auto& bar = element<ScaleBarElement>(5);
    bar.body().m_mapScale = 12500;
    document_->frameByKey(5)->state().rect = bar.extent();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tickLines));
        bar.scaleBarTemplate().m_tickLineFreq = c.tickLines;
        bar.scaleBarTemplate().m_valueFreq = c.values;
        paint(5);
        EXPECT_EQ(UprightLines(records("Polyline")).size(), c.ticks);
        EXPECT_THAT(labelTexts(), ElementsAreArray(c.labels));
    }
}

// ---- north arrow -------------------------------------------------------------------------------

// The sample's arrow: box 360..380 x 240..265 mm, so a 20 mm square about (370, 252.5) mm, i.e.
// (3700, 445) px, 200 px wide. Its filled half starts at the tip (0, 0.4) of the unit square.
TEST_F(ElementPaintingTest, NorthArrowTurnsByItsAngleInItsColour) {
    struct Case {
        float angle;
        POINT tip;
        int escapement;
    };
    const Case cases[] = {
        {0, {3700, 445 - 80}, 0},
        {90, {3700 - 80, 445}, 900},  // anticlockwise: the tip points left
        {180, {3700, 445 + 80}, 1800},
    };
    auto& arrow = element<NorthArrowElement>(4);
    arrow.style().color = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        arrow.style().angle = c.angle;
        // The page's OK refits the frame to the turned extent; here it is made that extent.
        document_->frameByKey(4)->state().rect = arrow.extent();
        paint(4);
        std::vector<plat::DrawRecord> filled = records("Polygon");
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_EQ(filled[0].points.at(0).x, c.tip.x);
        EXPECT_EQ(filled[0].points.at(0).y, c.tip.y);
        EXPECT_EQ(filled[0].state.brush.color, *ScreenColor(3));
        ASSERT_EQ(labels().size(), 1u);
        EXPECT_EQ(labels()[0].text, U8(u8"北"));
        EXPECT_EQ(labels()[0].font.lfEscapement, c.escapement);
        EXPECT_EQ(labels()[0].color, *ScreenColor(3));
    }
}

// ---- title -------------------------------------------------------------------------------------

// 编制说明: two lines, right-aligned, 3.5 mm high with 1.5 mm between them, from (300, 36) mm.
TEST_F(ElementPaintingTest, TitleDrawsItsLinesAlignedInItsFonts) {
    paint(9);
    std::vector<Label> lines = labels();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, U8(u8"某某县自然资源局编制"));
    EXPECT_EQ(lines[1].text, U8(u8"2024年5月"));
    EXPECT_EQ(lines[0].y, 2970 - 360);
    EXPECT_EQ(lines[1].y - lines[0].y, 50);  // one line height and the gap
    EXPECT_EQ(lines[0].x, 3000);             // the longer line starts at the start point
    EXPECT_NEAR(lines[1].right, lines[0].right, 1);
    for (const plat::DrawRecord& r : records("TextOut")) {
        // Digits in the Latin font (7, Arial), Chinese characters in the first font (0, 宋体).
        bool latin = r.text.size() == 1;
        std::string face = plat::AnsiToUtf8(r.state.font.lfFaceName);
        EXPECT_EQ(face, latin ? "Arial" : U8(u8"宋体")) << r.text;
        EXPECT_EQ(r.state.font.lfHeight, -35) << r.text;
    }
}

TEST_F(ElementPaintingTest, TitleTurnedByItsAngleRunsUpwards) {
    auto& text = element<TextElement>(9).text();
    text.GetTextInfo()->angle = 90;
    text.SetTextInfo(text.GetTextInfo());
    document_->frameByKey(9)->state().rect = text.GetDataRect();
    paint(9);
    std::vector<plat::DrawRecord> chars = records("TextOut");
    ASSERT_GE(chars.size(), 2u);
    EXPECT_EQ(chars[1].args[0], chars[0].args[0]);  // the first line goes straight up
    EXPECT_LT(chars[1].args[1], chars[0].args[1]);
    EXPECT_EQ(chars[0].state.font.lfEscapement, 900);
}

// ---- map frame ---------------------------------------------------------------------------------

TEST_F(ElementPaintingTest, MapFramePlacesItsDataByTheFramesScale) {
    // The sample's data fills its frame exactly (1:50000); in a frame made twice as wide the data
    // keeps its proportions, centred, whatever the element's own extent.
    struct Case {
        double width;
        RECT land;
    };
    const Case cases[] = {
        {320, {200, 320, 3400, 2570}},
        {640, {200 + 1600, 320, 3400 + 1600, 2570}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        document_->frameByKey(2)->state().rect.xmax = 20 + c.width;
        paint(2);
        std::vector<plat::DrawRecord> fills = records("FillRgn");
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].args, (std::vector<int>{c.land.left, c.land.top, c.land.right, c.land.bottom}));
        // A grid line every 5 km: 500000 to 515000 across, 3400000 to 3410000 up (the lowest
        // unlabelled: its label would run into the first one across).
        std::vector<std::string> texts = labelTexts();
        EXPECT_THAT(texts, ElementsAre("500000", "505000", "510000", "515000", "3405000", "3410000",
                                       U8(u8"某某县土地利用现状图")));
    }
}

// ---- legend ------------------------------------------------------------------------------------

// The sample's legend: its title, then three groups in one column, each title above its items.
TEST_F(ElementPaintingTest, LegendDrawsItsItemsInTheOrderOfItsGroups) {
    paint(3);
    EXPECT_THAT(labelTexts(),
                ElementsAre(U8(u8"图"), U8(u8"例"), U8(u8"居民地及设施"), U8(u8"县城"), U8(u8"乡镇"),
                            U8(u8"村庄"), U8(u8"交通"), U8(u8"国道"), U8(u8"县道"), U8(u8"铁路"),
                            U8(u8"土地利用"), U8(u8"耕地"), U8(u8"林地"), U8(u8"水域"), U8(u8"建设用地")));
    std::vector<Label> texts = labels();
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_GT(texts[i].y, texts[i - 1].y - 1) << texts[i].text;  // each row below the one before
    // The symbols by kind: the area items' boxes filled in their colours, in order (their hatches
    // drawn over them in their pattern colours).
    std::vector<COLORREF> fills;
    for (const plat::DrawRecord& r : records("FillRgn"))
        if (r.state.brush.style == BS_SOLID) fills.push_back(r.state.brush.color);
    std::vector<COLORREF> areas = {*ScreenColor(231), *ScreenColor(194), *ScreenColor(154), *ScreenColor(16)};
    ASSERT_GE(fills.size(), areas.size());
    EXPECT_EQ(std::vector<COLORREF>(fills.end() - 4, fills.end()), areas);
    // The line items' lines across their boxes, in their colours (dashed ones drawn dash by dash).
    std::vector<COLORREF> lines;
    for (const plat::DrawRecord& r : recorder_.records()) {
        bool across = (r.op == "Polyline" && r.points.size() == 2 && r.points[0].y == r.points[1].y) ||
                      r.op == "LineTo";
        if (across && (lines.empty() || lines.back() != r.state.pen.color))
            lines.push_back(r.state.pen.color);
    }
    EXPECT_EQ(lines, (std::vector<COLORREF>{*ScreenColor(3), *ScreenColor(138), *ScreenColor(1)}));
}

// ---- frame border and background ---------------------------------------------------------------

TEST_F(ElementPaintingTest, FrameBackgroundBeneathAndBorderAbove) {
    FrameState& frame = document_->frameByKey(9)->state();
    frame.showBackground = true;
    frame.background.fillColor = 238;
    frame.showBorder = true;
    frame.borderLine.color = 5;
    frame.borderLine.width = 0.3f;
    paint(9);
    const std::vector<plat::DrawRecord>& all = recorder_.records();
    auto first = [&](const char* op) {
        return std::find_if(all.begin(), all.end(), [&](const plat::DrawRecord& r) { return r.op == op; });
    };
    auto fill = first("FillRgn"), text = first("TextOut");
    ASSERT_NE(fill, all.end());
    EXPECT_EQ(fill->state.brush.color, *ScreenColor(238));
    RECT r = mapping_.toClient(frame.rect);
    EXPECT_EQ(fill->args, (std::vector<int>{r.left, r.top, r.right, r.bottom}));
    EXPECT_LT(fill, text);
    std::vector<plat::DrawRecord> lines = records("Polyline");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points.size(), 5u);
    EXPECT_EQ(lines[0].state.pen.color, *ScreenColor(5));
    EXPECT_EQ(lines[0].state.pen.width, 3);
    EXPECT_GT(&all.back() - &*text, 0);
}

TEST_F(ElementPaintingTest, ElementFollowsItsFrame) {
    // The position page moved the wallpaper's frame 10 mm right: its fill moves along.
    document_->frameByKey(7)->state().rect.xmin += 10;
    document_->frameByKey(7)->state().rect.xmax += 10;
    paint(7);
    std::vector<plat::DrawRecord> fills = records("FillRgn");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args[0], 3570);
    EXPECT_EQ(fills[0].state.brush.color, *ScreenColor(231));
}

}  // namespace
}  // namespace refhost::test
