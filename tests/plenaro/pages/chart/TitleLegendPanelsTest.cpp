// The title and legend panels of the chart page: what they write on confirmation (also when
// nothing was changed), the title's alignment outside 0 to 2, the legend's spacings, and the item
// list with its colours (which the chart part's colour list follows) and names (cut between
// characters at 63 bytes).
#include <gtest/gtest.h>

#include <cstring>

#include "ChartPageFixture.h"
#include "host/controls/CPatSymListCtrl.h"

namespace charttest {
namespace {

TEST_F(ChartPageTest, TheTitlePanelWritesItsValuesAndARefittedFrameEvenUnchanged) {
    title().SetFrameRect(0, 0, 1, 1);  // not what the title needs
    step([&] { ui.ok(); });
    open();
    EXPECT_STREQ(title().m_title, "人口统计");
    EXPECT_EQ(title().m_align, 1);
    EXPECT_FLOAT_EQ(title().m_textInfo.height, 5);
    D_RECT needed = title().CalcFrameRect();
    EXPECT_EQ(pagetest::Corners(title().GetFrameRect()), pagetest::Corners(needed));
}

TEST_F(ChartPageTest, ATitleAlignedOutsideTheThreeShowsNoAlignment) {
    title().SetTitleAlign(5);
    const D_DOT before = title().GetXYPos();
    step([&] {
        for (const char* radio : {"左对齐", "居中", "右对齐"})
            EXPECT_FALSE(ui.checked(radio)) << radio;
        retype("标题:", "新标题");
        ui.ok();
    });
    open();
    EXPECT_STREQ(title().m_title, "新标题");
    EXPECT_DOUBLE_EQ(title().GetXYPos().x, before.x) << "no alignment places it";
}

TEST_F(ChartPageTest, TheLegendPanelWritesItsSpacingsAndKeepsTheFieldsItDoesNotShow) {
    step([&] {
        choose(kLegendRow);
        EXPECT_EQ(ui.text("条目符号高度:"), "3.00");
        EXPECT_EQ(ui.rowCount(kItemList), 3);
        EXPECT_EQ(ui.cellText(kItemList, 1, 1), "乡村");
        retype("条目符号高度:", "4.5");
        retype("条目符号宽度:", "6");
        retype("符号与描述间距:", "2.5");
        retype("条目行距:", "1");
        retype("条目列距:", "3");
        retype("行数:", "1");
        retype("列数:", "3");
        ui.shot("legend-panel");
        ui.ok();
    });
    open();
    LegendTeam_Info info{};
    legend().GetLegendTeamInfo(&info);
    EXPECT_EQ(LONG{info.columns}, 3);  // packed: read by value
    EXPECT_EQ(LONG{info.rows}, 1);
    EXPECT_DOUBLE_EQ(info.symbolHeight, 4.5);
    EXPECT_DOUBLE_EQ(info.symbolWidth, 6);
    EXPECT_DOUBLE_EQ(info.symbolToText, 2.5);
    EXPECT_DOUBLE_EQ(info.rowSpacing, 1);
    EXPECT_DOUBLE_EQ(info.columnSpacing, 3);
    EXPECT_DOUBLE_EQ(info.margin, 1) << "not shown, given back as read";
    EXPECT_EQ(pagetest::Corners(legend().GetFrameRect()), pagetest::Corners(legend().CalcFrameRect()));
}

// Row 1's colour changes item 1 and entry 1 of the chart part's colour list, nothing else; a
// colour list shorter than the items is left as long as it is.
TEST_F(ChartPageTest, AnItemsColourGoesToTheItemAndTheChartsColourList) {
    part()->m_colors = {2, 3};
    step([&] {
        choose(kLegendRow);
        auto* list = static_cast<CPatSymListCtrl*>(CWnd::FromHandle(ui.find(kItemList)));
        ASSERT_NE(list->GetItem(1, 0), nullptr);
        EXPECT_EQ(list->GetItem(1, 0)->style.color, 3);
        list->GetItem(1, 0)->style.color = 9;
        list->GetItem(2, 0)->style.color = 8;
        ui.ok();
    });
    open();
    EXPECT_EQ(legend().m_items[0].color, 2);
    EXPECT_EQ(legend().m_items[1].color, 9);
    EXPECT_EQ(legend().m_items[2].color, 8);
    EXPECT_EQ(part()->m_colors, (std::vector<LONG>{2, 9}));
}

// 40 two-byte characters: the 63rd byte would be the first half of the 32nd, which is dropped.
TEST_F(ChartPageTest, AnItemNameIsCutAt63BytesBetweenCharacters) {
    std::string name;
    for (int i = 0; i < 40; ++i)
        name += "汉";
    step([&] {
        choose(kLegendRow);
        ui.doubleClick(kItemList, 0);
        ui.typeInCell(kItemList, name);
        ui.key("Enter");
        ui.ok();
    });
    open();
    EXPECT_EQ(std::strlen(legend().m_items[0].name), 62u);
    EXPECT_EQ(std::string(legend().m_items[0].name), name.substr(0, 62));
    EXPECT_STREQ(legend().m_items[1].name, "乡村");
}

TEST_F(ChartPageTest, ALegendWithoutItemsShowsAnEmptyListAndWritesTheRest) {
    legend().m_items.clear();
    step([&] {
        choose(kLegendRow);
        EXPECT_EQ(ui.rowCount(kItemList), 0);
        retype("条目行距:", "2");
        ui.ok();
    });
    open();
    LegendTeam_Info info{};
    legend().GetLegendTeamInfo(&info);
    EXPECT_DOUBLE_EQ(info.rowSpacing, 2);
    EXPECT_TRUE(legend().m_items.empty());
    EXPECT_EQ(part()->m_colors, (std::vector<LONG>{2, 3, 5}));
}

}  // namespace
}  // namespace charttest
