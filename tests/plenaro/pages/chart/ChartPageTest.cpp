// The chart page: choosing a part shows its stored position and size and its panel; the fit into
// the chart's frame with its clamping, which leaves the panels unwritten; the title placed by its
// alignment; the show-frame option on every part; the element's box following the extent; Apply
// writing nothing; and a chart without a body.
#include <gtest/gtest.h>

#include <cmath>

#include "ChartPageFixture.h"
#include "plenaro/entry/FrameAttributteDlg.h"
#include "refhost/dialogs/InteractiveDialogs.h"
#include "refhost/elements/ExtentElement.h"

namespace charttest {
namespace {

using pagetest::Corners;
using plat::Driver;

D_DOT Pos(CBaseTeam& part) {
    return part.GetXYPos();
}
double Width(CBaseTeam& part) {
    D_RECT r = part.GetFrameRect();
    return r.xmax - r.xmin;
}

TEST_F(ChartPageTest, OpensOnTheTitleWithTheFieldsLockedAndNoPartChosen) {
    step([&] {
        EXPECT_EQ(ui.caption(), "统计图属性");
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"统计图设置", "位置与大小", "外框和背景"}));
        EXPECT_EQ(ui.rowCount(kPartList), 3);
        EXPECT_EQ(ui.cellText(kPartList, 0, 0), "标题");
        EXPECT_EQ(ui.cellText(kPartList, 1, 0), "图例");
        EXPECT_EQ(ui.cellText(kPartList, 2, 0), "图表");
        EXPECT_EQ(ui.selectedRow(kPartList), -1);
        EXPECT_FALSE(ui.checked(kFitToFrame));
        for (const char* field : {"水平:", "垂直:", "宽度:", "高度:"})
            EXPECT_FALSE(ui.enabled(field)) << field;
        // The title's position and size, two decimals; its panel is shown with its font button.
        EXPECT_EQ(ui.text("水平:"), "30.00");
        EXPECT_EQ(ui.text("垂直:"), "70.00");
        EXPECT_EQ(ui.text("标题:"), "人口统计");
        EXPECT_TRUE(ui.enabled(1276));
        EXPECT_FALSE(ui.visible("条目符号高度:"));
        ui.shot("chart-page");
        ui.click(kFitToFrame);
        EXPECT_TRUE(ui.enabled("宽度:"));
        ui.cancel();
    });
    open();
}

// Typed values are not kept: a part shows its stored values each time it is chosen.
TEST_F(ChartPageTest, ChoosingAPartShowsItsPanelAndItsStoredValuesDroppingTypedOnes) {
    const double legendWidth = Width(legend());
    step([&] {
        ui.click(kFitToFrame);
        choose(kLegendRow);
        EXPECT_TRUE(ui.visible("条目符号高度:"));
        EXPECT_FALSE(ui.visible("标题:"));
        EXPECT_EQ(ui.text("水平:"), "75.00");
        retype("宽度:", "77");
        choose(kTitleRow);
        EXPECT_EQ(ui.text("水平:"), "30.00");
        EXPECT_TRUE(ui.visible("标题:"));
        choose(kLegendRow);
        EXPECT_EQ(std::stod(ui.text("宽度:")), std::round(legendWidth * 100) / 100) << "77 was dropped";
        choose(kChartRow);
        EXPECT_TRUE(ui.visible("条目间距:")) << "a bar chart shows the bar panel";
        EXPECT_FALSE(ui.visible("条目符号高度:"));
        ui.shot("chart-part");
        ui.cancel();
    });
    open();
    EXPECT_EQ(countOf("SetFrameRect"), 0u) << "Cancel writes nothing";
}

struct FitCase {
    double x, width;        // typed for the chart part, in a chart frame 100 wide
    double fitX, fitWidth;  // where it ends up
};
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.width << " at " << c.x;
}

class ChartFit : public ChartPageTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ChartFit, KeepsThePartInsideTheChartFrame) {
    const FitCase& c = GetParam();
    step([&] {
        choose(kChartRow);
        fit(c.x, 5, c.width, 30);
        ui.ok();
    });
    open();
    EXPECT_DOUBLE_EQ(Pos(*part()).x, c.fitX);
    EXPECT_DOUBLE_EQ(Width(*part()), c.fitWidth);
    EXPECT_DOUBLE_EQ(part()->GetFrameRect().xmin, 0);
}

INSTANTIATE_TEST_SUITE_P(Clamping, ChartFit,
                         ::testing::Values(FitCase{30, 150, 0, 100}, FitCase{20, 50, 20, 50},
                                           FitCase{80, 50, 50, 50}));

TEST_F(ChartPageTest, TheFitLeavesThePanelsUnwrittenButShowsTheFrameOfEveryPart) {
    BarTeam_Info bar{};
    partAs<CBarTeam>().GetBarTeamInfo(&bar);
    step([&] {
        retype("标题:", "改过的标题");
        choose(kChartRow);
        retype("条目间距:", "9");
        ui.click(kShowFrame);
        fit(10, 5, 60, 40);
        ui.ok();
    });
    open();
    EXPECT_STREQ(title().m_title, "人口统计");
    BarTeam_Info after{};
    partAs<CBarTeam>().GetBarTeamInfo(&after);
    EXPECT_DOUBLE_EQ(after.itemSpacing, bar.itemSpacing);
    for (CBaseTeam* p : std::initializer_list<CBaseTeam*>{&title(), &legend(), part()})
        EXPECT_EQ(p->m_showFrame, 1);
}

// A fit to a size below zero is refused with the field's prompt; nothing is fitted.
TEST_F(ChartPageTest, AFitToANegativeSizeIsRefused) {
    const D_RECT before = part()->GetFrameRect();
    step([&] {
        choose(kChartRow);
        fit(10, 5, -20, 30);
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8("请输入一个不小于 0 的数。"));
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "统计图属性");
        ui.cancel();
    });
    open();
    EXPECT_EQ(pagetest::Corners(part()->GetFrameRect()), pagetest::Corners(before));
    EXPECT_EQ(countOf("CBaseTeam::ZoomData"), 0u);
}

struct PlaceCase {
    short align;
    double margin;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "align " << c.align << " margin " << c.margin;
}

class TitlePlacement : public ChartPageTest, public ::testing::WithParamInterface<PlaceCase> {};

// The title stays left of the chart's right edge, so the edge read afterwards is the one it was
// placed by.
TEST_P(TitlePlacement, FollowsTheAlignmentAndTheMargin) {
    const PlaceCase& c = GetParam();
    chart().m_margin = c.margin;
    const char* radio[] = {"左对齐", "居中", "右对齐"};
    step([&] {
        ui.click(radio[c.align]);
        ui.ok();
    });
    open();
    double right = chart().GetChartRect().xmax;
    double titleRight = title().GetFrameRect().xmax;
    double expected[] = {10 * c.margin, (right - titleRight) * 0.5, right - titleRight - 10 * c.margin};
    EXPECT_EQ(title().m_align, c.align);
    EXPECT_DOUBLE_EQ(Pos(title()).x, expected[c.align]);
    EXPECT_DOUBLE_EQ(Pos(title()).y, 70) << "the height stays";
}

INSTANTIATE_TEST_SUITE_P(Alignments, TitlePlacement,
                         ::testing::Values(PlaceCase{1, 0.5}, PlaceCase{0, 0.5}, PlaceCase{2, 0.5},
                                           PlaceCase{0, 2}));

TEST_F(ChartPageTest, ApplyWritesNothingAndOkWritesTheChart) {
    step([&] {
        EXPECT_TRUE(ui.enabled(Driver::kApplyId));
        ui.click(kShowFrame);
        ui.apply();
        EXPECT_EQ(title().m_showFrame, 0);
        EXPECT_EQ(countOf("SetFrameRect"), 0u);
        EXPECT_EQ(ui.caption(), "统计图属性") << "the sheet stays";
        ui.ok();
    });
    open();
    EXPECT_EQ(title().m_showFrame, 1);
    EXPECT_EQ(callsOf("SetModified").size(), 1u);
}

// The chart part fills the chart: doubling its width doubles the extent, and the element's box
// follows, keeping its lower-left corner; the view redraws the new box.
TEST_F(ChartPageTest, TheElementsBoxFollowsTheExtent) {
    part()->SetXYPos({0, 0});
    part()->SetFrameRect(0, 0, 50, 80);
    title().SetXYPos({0, 0});
    legend().SetXYPos({0, 0});
    D_RECT before{};
    carto()->GetElementRect(&before);
    D_RECT box = frameRect();
    step([&] {
        choose(kChartRow);
        fit(0, 0, 100, 80);
        ui.ok();
    });
    open();
    D_RECT after{};
    carto()->GetElementRect(&after);
    ASSERT_DOUBLE_EQ(after.xmax - after.xmin, 2 * (before.xmax - before.xmin));
    D_RECT now = frameRect();
    EXPECT_DOUBLE_EQ(now.xmin, box.xmin);
    EXPECT_DOUBLE_EQ(now.ymin, box.ymin);
    EXPECT_DOUBLE_EQ(now.xmax - now.xmin, 2 * (box.xmax - box.xmin));
    EXPECT_DOUBLE_EQ(now.ymax - now.ymin, box.ymax - box.ymin);
    EXPECT_EQ(callsOf("SetViewRect").size(), 1u);
}

// A part without width cannot be scaled across: it keeps its width (no division by zero), and the
// element's box stays finite.
TEST_F(ChartPageTest, APartWithoutWidthKeepsItInTheFit) {
    part()->SetFrameRect(0, 0, 0, 30);
    step([&] {
        choose(kChartRow);
        fit(10, 5, 40, 60);
        ui.ok();
    });
    open();
    EXPECT_EQ(Width(*part()), 0);
    D_RECT r = part()->GetFrameRect();
    EXPECT_DOUBLE_EQ(r.ymax - r.ymin, 60);
    D_RECT box = frameRect();
    for (double v : pagetest::Corners(box))
        EXPECT_TRUE(std::isfinite(v));
}

// A field a panel cannot read, or a size below zero (a document cannot hold one), is refused
// before anything is written: the panel comes forward with the field focused and the sheet stays
// open.
struct BadFieldCase {
    const char* name;
    int row;
    const char* label;
    const char* typed;
    const char* prompt;
};
void PrintTo(const BadFieldCase& c, std::ostream* os) {
    *os << c.name;
}

class BadPanelField : public ChartPageTest, public ::testing::WithParamInterface<BadFieldCase> {};

TEST_P(BadPanelField, KeepsTheSheetOpenAndWritesNothing) {
    const BadFieldCase& c = GetParam();
    step([&] {
        choose(c.row);
        retype(c.label, c.typed);
        choose(kTitleRow);
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(uitest::Utf8(ui.messageText().value_or("")), uitest::Utf8(c.prompt));
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.selectedRow(kPartList), c.row);
        EXPECT_TRUE(ui.visible(c.label));
        EXPECT_EQ(ui.caption(), "统计图属性");
        EXPECT_EQ(countOf("SetFrameRect"), 0u);
        ui.cancel();
    });
    open();
    EXPECT_EQ(callsOf("SetModified").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Fields, BadPanelField,
                         ::testing::Values(BadFieldCase{"NotANumber", kChartRow, "条目间距:", "-",
                                                        "请输入一个数。"},
                                           BadFieldCase{"NegativeBarSpacing", kChartRow, "条目间距:", "-2",
                                                        "请输入一个不小于 0 的数。"},
                                           BadFieldCase{"NegativeSymbolHeight", kLegendRow,
                                                        "条目符号高度:", "-1", "请输入一个不小于 0 的数。"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The host's own text dialog behind each panel's font button, as a person meets it: the panel is
// back when it closes, and the font it set is written on OK.
struct FontCase {
    const char* name;
    LONG type;
    int row;
    int button;
    TEXT_INFO (*written)(CStatChart&);
};
void PrintTo(const FontCase& c, std::ostream* os) {
    *os << c.name;
}

class PanelFont : public ChartPageTest, public ::testing::WithParamInterface<FontCase> {
protected:
    PanelFont() : ChartPageTest(GetParam().type) {}
};

TEST_P(PanelFont, ThroughTheHostsTextDialog) {
    const FontCase& c = GetParam();
    refhost::InstallInteractiveDialogs();
    step([&] {
        choose(c.row);
        ui.click(c.button);
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "注释参数");
        retype("字高:", "8");
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.caption(), "统计图属性");
        EXPECT_TRUE(ui.visible(c.button));
        ui.shot(std::string("after-text-dialog-") + c.name);
        ui.ok();
    });
    open();
    EXPECT_FLOAT_EQ(c.written(chart()).height, 8);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelFont,
    ::testing::Values(
        FontCase{"title", CHART_BAR, kTitleRow, 1276, [](CStatChart& c) { return c.Title().m_textInfo; }},
        FontCase{"legend", CHART_BAR, kLegendRow, 1277, [](CStatChart& c) { return c.Legend().m_itemText; }},
        FontCase{"axes", CHART_BAR, kChartRow, 1296,
                 [](CStatChart& c) {
                     Coord_Info axes{};
                     static_cast<CBarTeam*>(c.Chart())->m_coord.GetCoordInfo(&axes);
                     return axes.nameText;
                 }},
        FontCase{"pie", CHART_PIE, kChartRow, 1123,
                 [](CStatChart& c) { return static_cast<CPieTeam*>(c.Chart())->m_valueText; }}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// An element of kind 7 that has no chart body: zeros, no chart panel, the chart untouched; the
// element's box steps still run.
class ChartWithoutBody : public pagetest::PageTest {
protected:
    ChartWithoutBody() : PageTest(70) {}
    void SetUp() override {
        edit(std::make_unique<refhost::ExtentElement>(70, ELEMENT_CHART, ""), D_RECT{10, 10, 60, 40});
        PageTest::SetUp();
    }
};

TEST_F(ChartWithoutBody, ShowsZerosAndBuildsNoChartPanel) {
    step([&] {
        EXPECT_EQ(ui.text("水平:"), "0.00");
        EXPECT_EQ(ui.text("宽度:"), "0.00");
        ui.clickRow(kPartList, kChartRow);
        EXPECT_FALSE(ui.visible("标题:"));
        EXPECT_FALSE(ui.visible("条目符号高度:"));
        ui.ok();
    });
    FrameAttributteDlg(&document, &document.viewport(), carto());
    ASSERT_EQ(callsOf("SetFrameRect").size(), 1u) << "the box is written all the same";
    EXPECT_EQ(Corners(frameRect()), (std::vector<double>{10, 10, 60, 40})) << "an unchanged extent keeps it";
}

}  // namespace
}  // namespace charttest
