// The legend body: its natural rectangle grows with its content and its nine numbers, the layout
// places the title, groups and item rows inside it, and a group's item operations behave as the
// write-back relies on.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>

#include "host/Host.h"
#include "refhost/bodies/LegendLayout.h"

namespace refhost::test {
namespace {

LEGENDITEM Item(const char* name, BYTE kind = LEGENDITEM_LINE) {
    LEGENDITEM item{};
    item.kind = kind;
    std::strcpy(item.name, name);
    return item;
}

class LegendRectTest : public ::testing::Test {
protected:
    // Two groups; titles and names in full-width characters of known widths.
    void SetUp() override {
        legend.SetOrigin({10, 20});
        std::strcpy(legend.m_title, "图例");  // 2 chars
        legend.m_titleStyle.height = 6;
        legend.m_titleStyle.width = 6;
        legend.m_titleToGroups = 4;
        legend.m_groupTitleToItems = 2;
        legend.m_itemRowDistance = 1;
        legend.m_symbolToText = 3;
        legend.m_groupRowDistance = 5;
        legend.m_groupColumnDistance = 7;
        legend.m_symbolWidth = 10;
        legend.m_itemHeight = 4;
        legend.m_groupColumns = 1;
        for (int g = 0; g < 2; ++g) {
            auto* group = new CDrs_Legend;
            std::strcpy(group->m_title, g == 0 ? "交通" : "水系");
            group->m_titleStyle.height = 4;
            group->m_titleStyle.width = 4;
            group->m_itemStyle.height = 3;
            group->m_itemStyle.width = 3;
            for (int i = 0; i < (g == 0 ? 3 : 1); ++i)
                group->AddItem(Item(g == 0 ? "国道" : "河流湖泊"));  // 2 or 4 chars
            legend.m_groups.AddTail(group);
        }
    }
    D_RECT rect() {
        D_RECT r;
        legend.CalRect(r);
        return r;
    }
    CDrs_Legend& group(int i) { return *legend.GetGroup(i); }

    CMapLegend legend;
};

// group 0: title 4 + 2 + 3 items * 4 + 2 * 1 = 20 high, 10 + 3 + 6 = 19 wide
// group 1: 4 + 2 + 4 = 10 high, 10 + 3 + 12 = 25 wide; the title 6 high and 4 above them.
TEST_F(LegendRectTest, OneColumnStacksTheGroupsUnderTheTitle) {
    D_RECT r = rect();
    EXPECT_DOUBLE_EQ(r.xmin, 10);
    EXPECT_DOUBLE_EQ(r.ymin, 20);
    EXPECT_DOUBLE_EQ(r.xmax - r.xmin, 25);
    EXPECT_DOUBLE_EQ(r.ymax - r.ymin, 6 + 4 + 20 + 5 + 10);
    EXPECT_EQ(legend.GetItemNum(), 2);
}

TEST_F(LegendRectTest, TwoColumnsSetTheGroupsSideBySide) {
    legend.m_groupColumns = 2;
    D_RECT r = rect();
    EXPECT_DOUBLE_EQ(r.xmax - r.xmin, 19 + 7 + 25);
    EXPECT_DOUBLE_EQ(r.ymax - r.ymin, 6 + 4 + 20);
}

struct GrowthCase {
    const char* name;
    std::function<void(CMapLegend&)> change;
    double wider, higher;  // millimetres
};
void PrintTo(const GrowthCase& c, std::ostream* os) {
    *os << c.name;
}

class LegendGrowthTest : public LegendRectTest, public ::testing::WithParamInterface<GrowthCase> {};

// Every number and every item counts; a column count beyond the groups changes nothing.
TEST_P(LegendGrowthTest, TheRectangleGrowsByWhatTheChangeAdds) {
    const D_RECT before = rect();
    GetParam().change(legend);
    const D_RECT after = rect();
    EXPECT_DOUBLE_EQ(after.xmin, before.xmin);
    EXPECT_DOUBLE_EQ(after.ymin, before.ymin);
    EXPECT_DOUBLE_EQ((after.xmax - after.xmin) - (before.xmax - before.xmin), GetParam().wider);
    EXPECT_DOUBLE_EQ((after.ymax - after.ymin) - (before.ymax - before.ymin), GetParam().higher);
}

CDrs_Legend& First(CMapLegend& l) {
    return *l.GetGroup(0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LegendGrowthTest,
    ::testing::Values(
        GrowthCase{"AnItem", [](CMapLegend& l) { First(l).AddItem(Item("铁路")); }, 0, 4 + 1},
        GrowthCase{"AWiderName", [](CMapLegend& l) { First(l).AddItem(Item("高速公路主干线")); },
                   7 * 3 - 25 + 13, 4 + 1},  // 10 + 3 + 21 = 34 wide
        GrowthCase{"AGroup",
                   [](CMapLegend& l) {
                       auto* g = new CDrs_Legend;
                       g->m_titleStyle.height = 4;
                       std::strcpy(g->m_title, "境界");  // 8 wide, no items
                       l.m_groups.AddTail(g);
                   },
                   0, 5 + 4},
        GrowthCase{"ItemHeight", [](CMapLegend& l) { l.m_itemHeight = 6; }, 0, 4 * 2},
        GrowthCase{"ItemRowDistance", [](CMapLegend& l) { l.m_itemRowDistance = 3; }, 0, 2 * 2},
        GrowthCase{"GroupTitleToItems", [](CMapLegend& l) { l.m_groupTitleToItems = 5; }, 0, 2 * 3},
        GrowthCase{"GroupRowDistance", [](CMapLegend& l) { l.m_groupRowDistance = 8; }, 0, 3},
        GrowthCase{"TitleToGroups", [](CMapLegend& l) { l.m_titleToGroups = 10; }, 0, 6},
        GrowthCase{"SymbolWidth", [](CMapLegend& l) { l.m_symbolWidth = 20; }, 10, 0},
        GrowthCase{"SymbolToText", [](CMapLegend& l) { l.m_symbolToText = 5; }, 2, 0},
        GrowthCase{"ColumnDistance",
                   [](CMapLegend& l) {
                       l.m_groupColumns = 2;
                       l.m_groupColumnDistance = 9;
                   },
                   19 + 9, -(5 + 10)},
        GrowthCase{"MoreColumnsThanGroups", [](CMapLegend& l) { l.m_groupColumns = INT_MAX; }, 19 + 7,
                   -(5 + 10)},
        // A description taller than the item height makes its row as high as the text.
        GrowthCase{"TallerDescriptions", [](CMapLegend& l) { First(l).m_itemStyle.height = 6; }, 0, 3 * 2},
        GrowthCase{"NoLegendTitle", [](CMapLegend& l) { l.m_titleShown = 0; }, 0, -(6 + 4)},
        GrowthCase{"NoGroupTitle", [](CMapLegend& l) { First(l).m_titleShown = 0; }, 0, -(4 + 2)},
        GrowthCase{"AFramedGroup",
                   [](CMapLegend& l) {
                       First(l).m_flags = 1;
                       First(l).m_margin = 1.5f;
                   },
                   0, 3}),
    [](const ::testing::TestParamInfo<GrowthCase>& info) { return std::string(info.param.name); });

TEST_F(LegendRectTest, TheLayoutPlacesEveryPartInsideTheRectangle) {
    legend.m_titleAlign = 1;
    group(0).m_titleAlign = 2;
    D_RECT bounds = rect();
    LegendLayout layout = LayOutLegend(legend);
    EXPECT_EQ(std::memcmp(&layout.bounds, &bounds, sizeof bounds), 0);

    // The title, 12 wide, centred over the 25 of the legend, at its top.
    EXPECT_DOUBLE_EQ(layout.title.xmin, 10 + (25 - 12) / 2.0);
    EXPECT_DOUBLE_EQ(layout.title.ymax, bounds.ymax);
    EXPECT_DOUBLE_EQ(layout.title.ymin, bounds.ymax - 6);

    ASSERT_EQ(layout.groups.size(), 2u);
    const LegendGroupPlace& g0 = layout.groups[0];
    EXPECT_EQ(g0.group, &group(0));
    EXPECT_DOUBLE_EQ(g0.box.ymax, bounds.ymax - 10);
    EXPECT_DOUBLE_EQ(g0.title.xmax, g0.box.xmax);  // right-aligned in its 19
    ASSERT_EQ(g0.items.size(), 3u);
    const LegendItemPlace& second = g0.items[1];
    // Row 2 of group 0: below its title (4) and gap (2), the first row (4) and a row distance (1).
    const double rowTop = g0.box.ymax - 4 - 2 - 4 - 1;
    EXPECT_DOUBLE_EQ(second.symbol.xmin, 10);
    EXPECT_DOUBLE_EQ(second.symbol.xmax, 20);
    EXPECT_DOUBLE_EQ(second.symbol.ymax, rowTop);
    EXPECT_DOUBLE_EQ(second.symbol.ymin, rowTop - 4);
    EXPECT_DOUBLE_EQ(second.text.xmin, 23);
    EXPECT_DOUBLE_EQ(second.text.xmax - second.text.xmin, 6);
    EXPECT_DOUBLE_EQ((second.text.ymin + second.text.ymax) / 2, rowTop - 2);  // centred on the row

    const LegendGroupPlace& g1 = layout.groups[1];
    EXPECT_DOUBLE_EQ(g1.box.ymax, g0.box.ymin - 5);
    EXPECT_DOUBLE_EQ(g1.box.ymin, bounds.ymin);
    EXPECT_DOUBLE_EQ(g1.title.xmin, 10);  // left-aligned
}

// Numbers from a careless caller take no room instead of turning the rectangle inside out.
TEST_F(LegendRectTest, NegativeNumbersAndSizesTakeNoRoom) {
    legend.m_titleShown = 0;
    for (CDrs_Legend* g : {&group(0), &group(1)})
        g->m_titleShown = 0;
    legend.m_itemRowDistance = legend.m_groupRowDistance = legend.m_symbolToText = -50;
    legend.m_itemHeight = -4;
    group(0).m_itemStyle.height = -3;
    D_RECT r = rect();
    EXPECT_GE(r.xmax, r.xmin);
    EXPECT_GE(r.ymax, r.ymin);
    EXPECT_DOUBLE_EQ(r.ymax - r.ymin, 3);  // only group 1's one row of 3 is left
}

TEST(LegendBody, WithNothingItsRectangleIsItsOrigin) {
    CMapLegend legend;
    legend.SetOrigin({3, 4});
    std::strcpy(legend.m_title, "图例");  // a title with no height takes no room
    D_RECT r{1, 1, 1, 1};
    legend.CalRect(r);
    EXPECT_EQ(r.xmin, 3);
    EXPECT_EQ(r.xmax, 3);
    EXPECT_EQ(r.ymin, 4);
    EXPECT_EQ(r.ymax, 4);
    EXPECT_EQ(legend.GetItemNum(), 0);
    EXPECT_EQ(legend.GetGroup(0), nullptr);
}

TEST(LegendBody, GroupItemsDeleteOnlyWithinRangeAndAppendTakesTheBlock) {
    CDrs_Legend group;
    for (int i = 0; i < 3; ++i) {
        auto* item = new LEGENDITEM{};
        item->kind = static_cast<BYTE>(i + 1);
        group.AppendItem(*item);  // the group deletes the block
    }
    // The write-back deletes 0, 1, 2 in turn: the indices shift, so the last finds nothing.
    EXPECT_EQ(group.DelItem(0), 0);
    EXPECT_EQ(group.DelItem(1), 0);
    EXPECT_EQ(group.DelItem(2), -1);
    ASSERT_EQ(group.GetItemNum(), 1);
    LEGENDITEM out{};
    EXPECT_EQ(group.GetItem(0, out), 0);
    EXPECT_EQ(+out.kind, 2);
    EXPECT_EQ(group.GetItem(1, out), -1);
    EXPECT_EQ(group.GetItem(-1, out), -1);
    group.RemoveAll();
    EXPECT_EQ(group.GetItemNum(), 0);
}

// The library builds groups on blocks of their size and hands them to the legend, which deletes
// them (checked by the leak checker).
TEST(LegendBody, TheLegendDeletesTheGroupsInItsList) {
    CMapLegend legend;
    void* block = ::operator new(sizeof(CDrs_Legend));
    auto* group = new (block) CDrs_Legend();
    group->AddItem(Item("国道"));
    legend.m_groups.AddTail(group);
    legend.m_groups.AddTail(new CDrs_Legend);
    EXPECT_EQ(legend.GetGroup(0), group);
    EXPECT_EQ(legend.GetItemNum(), 2);
}

}  // namespace
}  // namespace refhost::test
