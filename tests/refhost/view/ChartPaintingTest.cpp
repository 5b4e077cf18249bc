// What the page view draws for a statistic chart, read back from the recorded drawing at 10 pixels
// a millimetre: the sample's bar chart with main and secondary fields, and the broken lines, pie
// and 3-D pie of examples/chart-layout.json.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "refhost/elements/ChartElement.h"
#include "refhost/services/ColorLibrary.h"
#include "tests/refhost/view/PaintingSupport.h"

namespace refhost::test {
namespace {

using ::testing::IsSupersetOf;

class ChartPaintingTest : public PaintingTest {
protected:
    void chartLayout() {
        LoadResult r = LoadDocumentFile(SourcePath("examples/chart-layout.json"));
        ASSERT_EQ(r.error, "");
        document_ = std::move(r.document);
        mapping_ = view::PageMapping::Whole(document_->pageRect(), kPixelsPerMm);
        painter_ = std::make_unique<view::PagePainter>(*document_, SourcePath("examples"));
    }
    // The solid fills in drawing order: their colours and their heights in pixels.
    std::vector<std::pair<COLORREF, int>> fills() const {
        std::vector<std::pair<COLORREF, int>> out;
        for (const plat::DrawRecord& r : records("FillRgn")) {
            if (r.state.brush.style != BS_SOLID || r.points.empty()) continue;
            auto [low, high] = std::minmax_element(r.points.begin(), r.points.end(),
                                                   [](const POINT& a, const POINT& b) { return a.y < b.y; });
            out.push_back({r.state.brush.color, high->y - low->y});
        }
        return out;
    }
    // The colours of the polylines of `points` points that are not black (outlines are).
    std::vector<COLORREF> polylineColors(size_t points) const {
        std::vector<COLORREF> out;
        for (const plat::DrawRecord& r : records("Polyline"))
            if (r.points.size() == points && r.state.pen.color != RGB(0, 0, 0))
                out.push_back(r.state.pen.color);
        return out;
    }
};

TEST_F(ChartPaintingTest, BarsStandInGroupsOfMainAndSecondaryFieldsUnderTheirTitle) {
    paint(10);
    std::vector<std::string> texts = labelTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), U8(u8"各乡镇土地利用面积"));
    EXPECT_THAT(texts, IsSupersetOf<std::string>({U8(u8"面积(平方千米)"), "0", "20", "40", "60", U8(u8"乡镇"),
                                                  U8(u8"城关镇"), U8(u8"东山乡"), U8(u8"西河乡"),
                                                  U8(u8"耕地"), U8(u8"林地"), U8(u8"水域")}));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2019"), 3);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "2024"), 3);

    // The legend's three boxes, then eighteen bars, the three series side by side in each of the
    // six groups; a bar is its value high at 0.5 mm a unit (5 pixels).
    const double values[] = {42, 18, 6, 38, 21, 6, 55, 30, 4, 51, 33, 5, 30, 12, 9, 29, 13, 9};
    const COLORREF series[] = {*ScreenColor(222), *ScreenColor(78), *ScreenColor(76)};
    std::vector<std::pair<COLORREF, int>> drawn = fills();
    ASSERT_EQ(drawn.size(), 21u);
    for (size_t i = 0; i < 21; ++i) {
        EXPECT_EQ(drawn[i].first, series[i % 3]) << i;
        if (i >= 3) {
            EXPECT_NEAR(drawn[i].second, values[i - 3] * 5, 1.5) << i;
        }
    }
}

TEST_F(ChartPaintingTest, BrokenLinesPieAndSolidPieDrawTheirSeriesAndValues) {
    chartLayout();
    paint(1);  // two series over five years, markers at the points, values above them
    EXPECT_EQ(polylineColors(5), (std::vector<COLORREF>{*ScreenColor(5), *ScreenColor(3)}));
    std::vector<std::string> texts = labelTexts();
    EXPECT_THAT(texts, IsSupersetOf<std::string>(
                           {"12.5", "28.6", "30.1", "18.2", "2000", "2020", U8(u8"人口(万人)")}));
    size_t markers = fills().size() - 2;  // after the legend's two boxes
    EXPECT_EQ(markers, 10u);

    paint(2);  // a pie in percentages, clockwise from the top: the largest share first
    texts = labelTexts();
    EXPECT_THAT(texts, IsSupersetOf<std::string>({"61.1%", "29.3%", "9.6%"}));
    std::vector<std::pair<COLORREF, int>> slices = fills();
    ASSERT_EQ(slices.size(), 6u);  // after the legend's three boxes
    EXPECT_EQ(slices[3].first, *ScreenColor(222));
    EXPECT_EQ(slices[4].first, *ScreenColor(78));
    EXPECT_EQ(slices[5].first, *ScreenColor(76));

    paint(3);  // the 3-D pie in real values, its front side drawn below the slices
    texts = labelTexts();
    EXPECT_THAT(texts, IsSupersetOf<std::string>({"127", "61", "20"}));
    EXPECT_GT(fills().size(), 3u + 3u);  // sides and slices, then the legend
}

TEST_F(ChartPaintingTest, APartWithItsFrameShownIsFramed) {
    auto& chart = element<ChartElement>(10).chart();
    paint(10);
    std::vector<plat::DrawRecord> before = records("Polyline");
    chart.Legend().m_showFrame = 1;
    paint(10);
    std::vector<plat::DrawRecord> after = records("Polyline");
    ASSERT_EQ(after.size(), before.size() + 1);
    size_t added = 0;
    auto same = [](const std::vector<POINT>& a, const std::vector<POINT>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const POINT& p, const POINT& q) { return p.x == q.x && p.y == q.y; });
    };
    while (added < before.size() && same(before[added].points, after[added].points))
        ++added;
    // The legend's frame, where the legend lies on the page.
    D_RECT r = chart.Legend().GetPlacedRect();
    D_DOT o = chart.GetOrigin();
    POINT low = at(o.x + r.xmin, o.y + r.ymin), high = at(o.x + r.xmax, o.y + r.ymax);
    const std::vector<POINT>& framed = after[added].points;
    ASSERT_EQ(framed.size(), 5u);
    EXPECT_NEAR(framed[0].x, low.x, 1);
    EXPECT_NEAR(framed[0].y, low.y, 1);
    EXPECT_NEAR(framed[2].x, high.x, 1);
    EXPECT_NEAR(framed[2].y, high.y, 1);
}

}  // namespace
}  // namespace refhost::test
