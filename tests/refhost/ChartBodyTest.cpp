// The statistic chart's model: the frame each part computes from its content, scaling a part's
// content, the element's extent following its parts, and names kept to the fields their parts own.
#include "HostFixture.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "host/Host.h"
#include "refhost/elements/ChartElement.h"

namespace refhost::test {
namespace {

class ChartBodyTest : public HostFixture {};

TEXT_INFO Text(float height, float width, float spacing = 0) {
    TEXT_INFO t{};
    t.height = height;
    t.width = width;
    t.spacing = spacing;
    t.color = 1;
    return t;
}

void ExpectRect(const D_RECT& r, double xmin, double ymin, double xmax, double ymax) {
    EXPECT_NEAR(r.xmin, xmin, 1e-9);
    EXPECT_NEAR(r.ymin, ymin, 1e-9);
    EXPECT_NEAR(r.xmax, xmax, 1e-9);
    EXPECT_NEAR(r.ymax, ymax, 1e-9);
}

// A chart part of `type` with `series` series over `mains` main and `secondaries` secondary fields,
// every value 10, one tick every 10 from 0 at 1 mm per unit.
CChartTeam& Fill(CStatChart& chart, LONG type, int series, int mains, int secondaries) {
    CChartTeam& part = *chart.MakeChartTeam(type);
    part.m_fieldLevel = secondaries > 0 ? 3 : 2;
    part.SetSeriesCount(series);
    part.SetFieldNames(std::vector<std::string>(static_cast<size_t>(mains), "a"),
                       std::vector<std::string>(static_cast<size_t>(secondaries), "b"));
    for (int m = 0; m < mains; ++m)
        for (int s = 0; s < std::max(secondaries, 1); ++s)
            for (int i = 0; i < series; ++i)
                part.SetValue(m, s, i, 10);
    return part;
}

void SetBars(CBarTeam& bars, double itemWidth, double itemSpacing) {
    Coord_Info coord{};
    coord.minTick = 0;
    coord.tickSpacing = 10;
    coord.valueScale = 1;
    coord.nameText = Text(2, 2);
    bars.m_coord.SetCoordInfo(&coord);
    BarTeam_Info info{};
    info.gap = 1;
    info.itemWidth = itemWidth;
    info.itemSpacing = itemSpacing;
    bars.SetBarTeamInfo(&info);
}

// ---- the frame each part needs -----------------------------------------------------------------

TEST_F(ChartBodyTest, TitleNeedsTheBoxOfItsText) {
    CTitleTeam title;
    TEXT_INFO style = Text(4, 4, 1);
    title.SetTextInfo(&style);
    ExpectRect(title.CalcFrameRect(), 0, 0, 0, 0);  // no text, no room
    title.SetTitle("统计图");                       // three full-width characters and two spacings
    ExpectRect(title.CalcFrameRect(), 0, 0, 14, 4);
    title.SetTitle("ab");  // half-width characters
    ExpectRect(title.CalcFrameRect(), 0, 0, 5, 4);
}

struct LegendCase {
    LONG columns, rows;
    int items;
    double width, height;
};

// Items of a 3 x 2 box, 1 mm to a name of two full-width characters 2 mm wide (a column of 8 mm),
// rows of 2 mm, 1 mm between rows, 2 mm between columns, a margin of 0.5 mm.
TEST_F(ChartBodyTest, LegendLaysItsItemsInRowsAndColumns) {
    const LegendCase cases[] = {
        {2, 0, 5, 2 * 8 + 2 + 1, 3 * 2 + 2 * 1 + 1},  // 2 columns: 3 rows
        {0, 2, 5, 3 * 8 + 2 * 2 + 1, 2 * 2 + 1 + 1},  // 2 rows: 3 columns
        {9, 0, 5, 5 * 8 + 4 * 2 + 1, 2 + 1},          // more columns than items: one row
        {0, 0, 3, 8 + 1, 3 * 2 + 2 * 1 + 1},          // neither: one column
        {2, 0, 0, 1, 1},                              // no items: the margin only
    };
    for (const LegendCase& c : cases) {
        CLegendTeam legend;
        LegendTeam_Info info{c.columns, c.rows, 2, 3, 1, 1, 2, 0.5};
        legend.SetLegendTeamInfo(&info);
        legend.m_itemText = Text(2, 2);
        legend.m_items.assign(static_cast<size_t>(c.items), ChartLegend_Item{});
        for (int i = 0; i < c.items; ++i)
            legend.SetItemName(i, "林地");
        SCOPED_TRACE(::testing::Message()
                     << c.columns << " columns, " << c.rows << " rows, " << c.items << " items");
        ExpectRect(legend.CalcFrameRect(), 0, 0, c.width, c.height);
    }
}

TEST_F(ChartBodyTest, BarsNeedRoomForEverySeriesAndTheTickAboveTheLargestValue) {
    for (LONG type : {CHART_BAR, CHART_STACKED_BAR}) {
        SCOPED_TRACE(type);
        CStatChart chart;
        auto& bars = static_cast<CBarTeam&>(Fill(chart, type, 2, 3, 2));
        SetBars(bars, 2, 0.5);
        D_RECT before = bars.CalcFrameRect();

        bars.SetSeriesCount(3);
        for (int m = 0; m < 3; ++m)
            for (int s = 0; s < 2; ++s)
                bars.SetValue(m, s, 2, 1);
        D_RECT wider = bars.CalcFrameRect();
        // Grouped bars: each of the six groups gains a bar and a spacing; stacked bars stay.
        EXPECT_NEAR(wider.xmax - before.xmax, type == CHART_BAR ? 6 * 2.5 : 0, 1e-9);

        bars.SetValue(1, 0, 0, 45);  // above the top tick: the axis reaches the next ticks
        D_RECT taller = bars.CalcFrameRect();
        double oldTop = type == CHART_BAR ? 10 : 30, newTop = type == CHART_BAR ? 50 : 60;
        EXPECT_NEAR(taller.ymax - wider.ymax, newTop - oldTop, 1e-9);
    }
}

TEST_F(ChartBodyTest, BrokenLinesNeedTheSpacingOfEveryPoint) {
    CStatChart chart;
    auto& lines = static_cast<CBreakLineTeam&>(Fill(chart, CHART_LINE_MARKED, 2, 4, 0));
    BrkLinTeam_Info info{};
    info.gap = 2;
    info.itemWidth = 1;
    info.itemSpacing = 10;
    lines.SetBrkLinTeamInfo(&info);
    D_RECT four = lines.CalcFrameRect();
    lines.SetFieldNames({"a", "a", "a", "a", "a"}, {});
    EXPECT_NEAR(lines.CalcFrameRect().xmax - four.xmax, 10, 1e-9);
}

TEST_F(ChartBodyTest, PiesNeedTheirEllipseTheirThicknessAndTheirLabels) {
    CStatChart chart;
    auto& pie = static_cast<CPieTeam&>(Fill(chart, CHART_PIE, 3, 1, 0));
    PieTeam_Info info{0, 40, 20};
    pie.SetPieTeamInfo(&info);
    pie.m_valueText = Text(2, 2);
    D_RECT labelled = pie.CalcFrameRect();
    EXPECT_GT(labelled.xmax, 40);
    EXPECT_GT(labelled.ymax, 20);
    for (int i = 0; i < 3; ++i)
        pie.SetValue(0, 0, i, 0);
    ExpectRect(pie.CalcFrameRect(), 0, 0, 40, 20);  // nothing to share out: the outline alone

    CStatChart other;
    auto& solid = static_cast<C3DPieTeam&>(Fill(other, CHART_3DPIE, 3, 1, 0));
    for (int i = 0; i < 3; ++i)
        solid.SetValue(0, 0, i, 0);
    TDPieTeam_Info solidInfo{0, 40, 20, 6};
    solid.Set3DPieTeamInfo(&solidInfo);
    ExpectRect(solid.CalcFrameRect(), 0, 0, 40, 26);
}

// ---- scaling a part's content ------------------------------------------------------------------

TEST_F(ChartBodyTest, ZoomDataScalesEachDirectionAndKeepsOneWhoseFactorIsUnusable) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    struct Case {
        double zx, zy, expectX, expectY;
    };
    // A factor from a division by a zero-wide frame (inf, NaN) or a zero-wide target (0) keeps
    // that direction as it was.
    const Case cases[] = {{2, 3, 2, 3}, {inf, 2, 1, 2}, {nan, 2, 1, 2},
                          {0, 2, 1, 2}, {-1, 2, 1, 2},  {2, inf, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.zx << ", " << c.zy);
        CStatChart chart;
        auto& bars = static_cast<CBarTeam&>(Fill(chart, CHART_BAR, 1, 1, 0));
        SetBars(bars, 2, 0.5);
        bars.ZoomData(c.zx, c.zy);
        EXPECT_DOUBLE_EQ(+bars.Info().itemWidth, 2 * c.expectX);
        EXPECT_DOUBLE_EQ(+bars.Info().itemSpacing, 0.5 * c.expectX);
        EXPECT_DOUBLE_EQ(+bars.m_coord.Info().valueScale, c.expectY);
        EXPECT_FLOAT_EQ(+bars.m_coord.Info().nameText.height, static_cast<float>(2 * c.expectY));

        CLegendTeam legend;
        LegendTeam_Info info{1, 0, 2, 3, 1, 1, 2, 0.5};
        legend.SetLegendTeamInfo(&info);
        legend.ZoomData(c.zx, c.zy);
        legend.GetLegendTeamInfo(&info);
        EXPECT_DOUBLE_EQ(+info.symbolWidth, 3 * c.expectX);
        EXPECT_DOUBLE_EQ(+info.symbolHeight, 2 * c.expectY);
        EXPECT_DOUBLE_EQ(+info.margin, 0.5 * std::min(c.expectX, c.expectY));

        CTitleTeam title;
        TEXT_INFO style = Text(4, 0, 1);  // width 0: as wide as high
        title.SetTextInfo(&style);
        title.ZoomData(c.zx, c.zy);
        EXPECT_FLOAT_EQ(+title.m_textInfo.height, static_cast<float>(4 * c.expectY));
        EXPECT_FLOAT_EQ(+title.m_textInfo.width, static_cast<float>(4 * c.expectX));
        EXPECT_FLOAT_EQ(+title.m_textInfo.spacing, static_cast<float>(c.expectX));
    }
}

TEST_F(ChartBodyTest, PieZoomScalesItsAxesAndThickness) {
    C3DPieTeam pie;
    TDPieTeam_Info info{1, 40, 20, 6};
    pie.Set3DPieTeamInfo(&info);
    pie.ZoomData(0.5, 2);
    pie.Get3DPieTeamInfo(&info);
    EXPECT_EQ(+info.clockwise, 1);
    EXPECT_DOUBLE_EQ(+info.longAxis, 20);
    EXPECT_DOUBLE_EQ(+info.shortAxis, 40);
    EXPECT_DOUBLE_EQ(+info.thickness, 12);
}

// A pie whose axes were typed near the largest double, fitted to a larger frame: the sizes stay
// at the largest value their fields hold, so the document still saves.
TEST_F(ChartBodyTest, ZoomingKeepsHugeSizesFinite) {
    const double huge = std::numeric_limits<double>::max();
    C3DPieTeam pie;
    TDPieTeam_Info info{1, huge, -huge, huge / 2};
    pie.Set3DPieTeamInfo(&info);
    TEXT_INFO style = Text(3e38f, 0, 3e38f);
    pie.m_valueText = style;
    pie.ZoomData(8, 8);
    pie.Get3DPieTeamInfo(&info);
    EXPECT_EQ(+info.longAxis, huge);
    EXPECT_EQ(+info.shortAxis, -huge);
    EXPECT_EQ(+info.thickness, huge);
    EXPECT_EQ(+pie.m_valueText.height, std::numeric_limits<float>::max());
    EXPECT_EQ(+pie.m_valueText.width, std::numeric_limits<float>::max());
    EXPECT_EQ(+pie.m_valueText.spacing, std::numeric_limits<float>::max());
}

// A part given a place or frame beyond what a double holds keeps the largest, and its placed box
// and the chart's stay finite, so the document still saves.
TEST_F(ChartBodyTest, APartKeepsFiniteNumbersWhateverItIsGiven) {
    const double huge = std::numeric_limits<double>::max(), inf = std::numeric_limits<double>::infinity(),
                 nan = std::numeric_limits<double>::quiet_NaN();
    CStatChart chart;
    CTitleTeam& title = chart.Title();
    title.SetXYPos(D_DOT{inf, nan});
    EXPECT_EQ(title.GetXYPos().x, huge);
    EXPECT_EQ(title.GetXYPos().y, 0);
    title.SetFrameRect(-inf, 0, huge, nan);
    ExpectRect(title.GetFrameRect(), -huge, 0, huge, 0);
    title.SetXYPos(D_DOT{huge, -huge});
    ExpectRect(title.GetPlacedRect(), 0, -huge, huge, -huge);
    const D_RECT box = chart.GetChartRect();
    for (double v : {box.xmin, box.ymin, box.xmax, box.ymax})
        EXPECT_TRUE(std::isfinite(v));
}

// ---- the chart and its element -----------------------------------------------------------------

TEST_F(ChartBodyTest, ElementExtentFollowsItsParts) {
    ChartElement element(70, "");
    CStatChart& chart = element.chart();
    chart.SetOrigin({100, 50});
    chart.Title().SetXYPos({5, 30});
    chart.Title().SetFrameRect(0, 0, 20, 4);
    chart.Legend().SetXYPos({0, 0});
    chart.Legend().SetFrameRect(0, 0, 30, 5);
    ExpectRect(chart.GetChartRect(), 0, 0, 30, 34);
    D_RECT extent;
    element.carto()->GetElementRect(&extent);
    ExpectRect(extent, 100, 50, 130, 84);

    CChartTeam* part = chart.MakeChartTeam(CHART_PIE);
    ASSERT_NE(part, nullptr);
    part->SetXYPos({10, 6});
    part->SetFrameRect(0, 0, 40, 20);  // wider than the rest
    element.carto()->GetElementRect(&extent);
    ExpectRect(extent, 100, 50, 150, 84);
    chart.Legend().SetXYPos({-5, -2});  // a part may lie left of and below the chart's corner
    element.carto()->GetElementRect(&extent);
    ExpectRect(extent, 95, 48, 150, 84);
}

TEST_F(ChartBodyTest, PartsByIndexAndTheirClassesByType) {
    CStatChart chart;
    EXPECT_EQ(chart.GetTeam(CHART_TEAM_TITLE), &chart.Title());
    EXPECT_EQ(chart.GetTeam(CHART_TEAM_LEGEND), &chart.Legend());
    EXPECT_EQ(chart.GetTeam(CHART_TEAM_CHART), nullptr);  // no chart part yet
    EXPECT_EQ(chart.GetTeam(3), nullptr);
    EXPECT_EQ(chart.GetTeam(-1), nullptr);
    for (LONG type = 0; type <= 8; ++type) {
        CChartTeam* part = chart.MakeChartTeam(type);
        SCOPED_TRACE(type);
        EXPECT_EQ(chart.GetTeam(CHART_TEAM_CHART), part);
        EXPECT_EQ(part == nullptr, type < 1 || type > 7);
        EXPECT_EQ(dynamic_cast<CBarTeam*>(part) != nullptr, type == 1 || type == 2);
        EXPECT_EQ(dynamic_cast<CPieTeam*>(part) != nullptr, type == 3);
        EXPECT_EQ(dynamic_cast<C3DPieTeam*>(part) != nullptr, type == 4);
        EXPECT_EQ(dynamic_cast<CBreakLineTeam*>(part) != nullptr, type >= 5 && type <= 7);
        if (part) {
            EXPECT_EQ(part->m_chartType, type);
        }
    }
}

TEST_F(ChartBodyTest, ThePartsLogTheirChangesAndTheElementGivesItsBodyByInterface) {
    Document& doc = sample();
    auto& element = dynamic_cast<ChartElement&>(*doc.elementByKey(10));
    IChartElement* chartElement = nullptr;
    ASSERT_EQ(element.carto()->QueryInterface(IID_IChartElement, reinterpret_cast<void**>(&chartElement)),
              S_OK);
    CStatChart* chart = nullptr;
    chartElement->GetChart(&chart);
    EXPECT_EQ(chart, &element.chart());
    chartElement->Release();
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();

    chart->GetTeam(CHART_TEAM_LEGEND)->SetFrameRect(0, 0, 30, 4);
    static_cast<CTitleTeam*>(chart->GetTeam(CHART_TEAM_TITLE))->SetTitleAlign(2);
    chart->GetTeam(CHART_TEAM_CHART)->ZoomData(2, 1);
    ASSERT_EQ(CallLog::instance().calls(),
              (std::vector<std::string>{"CBaseTeam::SetFrameRect", "CTitleTeam::SetTitleAlign",
                                        "CBaseTeam::ZoomData"}));
    const auto& entries = CallLog::instance().entries();
    EXPECT_EQ(entries[0]["args"].dump(), R"({"key":10,"team":1,"rect":[0.0,0.0,30.0,4.0]})");
    EXPECT_EQ(entries[1]["args"].dump(), R"({"key":10,"team":0,"align":2})");
    EXPECT_EQ(entries[2]["args"].dump(), R"({"key":10,"team":2,"zx":2.0,"zy":1.0})");
}

// ---- names kept to the fields their parts own ----------------------------------------------------

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}
const std::string kHan = "汉";  // two GBK bytes

TEST_F(ChartBodyTest, NamesAreCutToTheirFieldsWithoutSplittingACharacter) {
    struct Case {
        std::string name, kept;
    };
    // Item names: 63 bytes; field names: 31 bytes; each with its terminator.
    const Case items[] = {{Repeat('a', 62) + kHan, Repeat('a', 62)},
                          {Repeat('a', 61) + kHan + "b", Repeat('a', 61) + kHan},
                          {Repeat('a', 64), Repeat('a', 63)}};
    CLegendTeam legend;
    legend.m_items.assign(1, ChartLegend_Item{});
    for (const Case& c : items) {
        std::memset(legend.m_items[0].name, 'x', sizeof legend.m_items[0].name);
        legend.SetItemName(0, c.name.c_str());
        EXPECT_EQ(std::string(legend.m_items[0].name), c.kept);
    }
    legend.SetItemName(1, "past the items");  // changes nothing
    legend.SetItemName(-1, "before them");

    const Case fields[] = {{Repeat('a', 30) + kHan, Repeat('a', 30)},
                           {Repeat('a', 29) + kHan, Repeat('a', 29) + kHan},
                           {Repeat('a', 40), Repeat('a', 31)}};
    CStatChart chart;
    CChartTeam& part = *chart.MakeChartTeam(CHART_BAR);
    part.SetFieldNames({"main"}, {"secondary"});
    for (const Case& c : fields) {
        part.SetMainFieldName(0, c.name.c_str());
        part.SetSecondaryFieldName(0, c.name.c_str());
        EXPECT_EQ(std::string(part.GetMainFieldName(0)), c.kept);
        EXPECT_EQ(std::string(part.GetSecondaryFieldName(0)), c.kept);
    }
    part.SetMainFieldName(1, "no such field");
    EXPECT_EQ(part.GetMainFieldName(1), nullptr);
    EXPECT_EQ(part.GetMainFieldNum(), 1);

    CTitleTeam title;
    title.SetTitle((Repeat('a', 126) + kHan).c_str());
    EXPECT_EQ(std::string(title.m_title), Repeat('a', 126));
}

TEST_F(ChartBodyTest, AxisNamesCutCarelesslyLoseTheHalfCharacter) {
    CCoord coord;
    Coord_Info info{};
    // A horizontal name filling its field to the last byte with a character cut in two, and a
    // vertical name ending in the lead byte of a character.
    std::string x = Repeat('a', 126) + kHan;
    std::memcpy(info.xName, x.data(), sizeof info.xName);
    std::string y = Repeat('b', 10) + kHan.substr(0, 1);
    std::memcpy(info.yName, y.c_str(), y.size() + 1);
    coord.SetCoordInfo(&info);
    coord.GetCoordInfo(&info);
    EXPECT_EQ(std::string(info.xName), Repeat('a', 126));
    EXPECT_EQ(std::string(info.yName), Repeat('b', 10));
}

}  // namespace
}  // namespace refhost::test
