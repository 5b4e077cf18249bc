/*
 * Builds the chart each test starts from and drives its sheet. SetUp fills the title, legend and
 * chart part, places the element in the document and only then runs the base SetUp, so the calls
 * made while building are cleared from the log and the element's references fall within the
 * baseline. A test may still change the parts before it queues its steps and calls open(), which
 * runs them.
 */
#include "ChartPageFixture.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "plenaro/entry/FrameAttributteDlg.h"

namespace charttest {

using namespace refhost;

TEXT_INFO Style(float height, float width, float spacing, LONG color) {
    return TEXT_INFO{1, 7, 0, height, width, spacing, 0, color};
}

// %g drops trailing zeros, so 150 is typed as "150" and 0.5 as "0.5".
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void ChartPageTest::SetUp() {
    auto element = std::make_unique<ChartElement>(kChartKey, reinterpret_cast<const char*>(u8"统计图"));
    // The raw pointer stays valid after the move below, which hands over ownership without moving
    // the element.
    chart_ = element.get();
    CStatChart& c = chart();
    c.SetOrigin({40, 30});
    c.m_margin = 0.5;
    c.m_frame = {0, 0, 100, 80};

    CTitleTeam& t = title();
    t.SetTitle("人口统计");
    t.SetTitleAlign(1);
    TEXT_INFO titleText = Style(5, 5, 0.5f, 4);
    t.SetTextInfo(&titleText);
    t.SetFrameRect(t.CalcFrameRect());
    t.SetXYPos({30, 70});

    CLegendTeam& l = legend();
    LegendTeam_Info info{};
    info.columns = 1;
    info.rows = 3;
    info.symbolHeight = 3;
    info.symbolWidth = 5;
    info.rowSpacing = 1.5;
    info.symbolToText = 2;
    info.columnSpacing = 4;
    info.margin = 1;
    l.SetLegendTeamInfo(&info);
    l.m_items.clear();
    for (auto [name, color] : {std::pair{"城镇", 2}, std::pair{"乡村", 3}, std::pair{"牧区", 5}}) {
        ChartLegend_Item item{};
        std::strcpy(item.name, name);
        item.color = color;
        l.m_items.push_back(item);
    }
    l.m_itemText = Style(3, 3, 0.3f);
    l.SetFrameRect(l.CalcFrameRect());
    l.SetXYPos({75, 20});

    CChartTeam* p = c.MakeChartTeam(type_);
    if (p) {
        p->m_fieldLevel = 3;
        p->SetFieldNames({"2019年", "2020年"}, {"男", "女"});
        p->SetSeriesCount(3);
        p->m_colors = {2, 3, 5};
        for (int m = 0; m < 2; ++m)
            for (int s = 0; s < 2; ++s)
                for (int series = 0; series < 3; ++series)
                    p->SetValue(m, s, series, 10 + m * 5 + s * 3 + series);
        p->SetXYPos({2, 2});
        p->SetFrameRect(p->CalcFrameRect());
    }
    D_RECT extent = c.GetChartRect();
    // The chart's rectangle is relative to its origin at 40, 30, so an extent from 0 to 100 across
    // would lie from 40 to 140 on the page.
    placed_ = {40 + extent.xmin, 30 + extent.ymin, 40 + extent.xmax, 30 + extent.ymax};
    edit(std::move(element), placed_);
    PageTest::SetUp();
}

void ChartPageTest::open() {
    FrameAttributteDlg(&document, &document.viewport(), carto());
}

void ChartPageTest::retype(const std::string& label, const std::string& text) {
    ui.focus(label);
    ui.type(text);
}

void ChartPageTest::fit(double x, double y, double width, double height) {
    // A click toggles the box, so it is made only when the box is clear; the four fields are
    // locked until it is ticked.
    if (!ui.checked(kFitToFrame)) ui.click(kFitToFrame);
    retype("水平:", Number(x));
    retype("垂直:", Number(y));
    retype("宽度:", Number(width));
    retype("高度:", Number(height));
}

}  // namespace charttest
