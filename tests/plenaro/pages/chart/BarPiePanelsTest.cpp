// The bar and pie panels of the chart page: which field lists a bar chart shows by its field level,
// what the bar panel writes (the derived spacings, the smaller secondary labels, the axis names
// cut between characters, the field names kept to the part's buffers), a broken-line chart
// confirmed unchanged, and the pie panel's thickness and display mode.
#include <gtest/gtest.h>

#include <cstring>

#include "ChartPageFixture.h"

namespace charttest {
namespace {

// The field level given to the chart part, and which of the two field lists must then be visible:
// neither at 1, the main one at 2, both at 3.
struct LevelCase {
    DWORD level;
    bool mainShown, secondaryShown;
};
void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

class FieldLevels : public ChartPageTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FieldLevels, ShowTheFieldListsTheChartHas) {
    const LevelCase& c = GetParam();
    // Set before the sheet opens, in place of the level 3 that the fixture gives the part.
    part()->m_fieldLevel = c.level;
    step([&] {
        choose(kChartRow);
        EXPECT_EQ(ui.visible(kMainFields), c.mainShown);
        EXPECT_EQ(ui.visible(kSecondaryFields), c.secondaryShown);
        // The rows are read only where the list is shown. They hold the names the fixture set, so
        // row 1 of the main list is the second year.
        if (c.mainShown) {
            EXPECT_EQ(ui.rowCount(kMainFields), 2);
            EXPECT_EQ(ui.cellText(kMainFields, 1, 0), "2020年");
        }
        if (c.secondaryShown) {
            EXPECT_EQ(ui.cellText(kSecondaryFields, 0, 0), "男");
        }
        ui.cancel();
    });
    open();
}

INSTANTIATE_TEST_SUITE_P(Levels, FieldLevels,
                         ::testing::Values(LevelCase{1, false, false}, LevelCase{2, true, false},
                                           LevelCase{3, true, true}));

TEST_F(ChartPageTest, TheBarPanelWritesSpacingsLabelsAxesAndFieldNames) {
    BarTeam_Info bar{};
    // The record is read, changed in one member and set back, so the bar's other settings stay as
    // they were. The text gets size 6 and spacing 1.5, which divide by 1.5 to exactly 4 and 1.
    partAs<CBarTeam>().GetBarTeamInfo(&bar);
    bar.valueText = Style(6, 6, 1.5f, 3);
    partAs<CBarTeam>().SetBarTeamInfo(&bar);
    // 70 two-byte characters: the 127th byte would be the first half of the 64th.
    std::string axis;
    for (int i = 0; i < 70; ++i)
        axis += "轴";
    // 20 two-byte characters make 40 bytes, more than the name buffer holds. Its 31st byte would
    // be the first half of the 16th character, so 15 characters, or 30 bytes, can stay.
    std::string field;
    for (int i = 0; i < 20; ++i)
        field += "字";
    step([&] {
        choose(kChartRow);
        retype("条目间距:", "2");
        retype("条目宽度:", "5");
        ui.click("标示统计数值");
        retype("横轴名称:", axis);
        retype("纵轴名称:", "人口(万)");
        retype("刻度间距:", "10");
        retype("最小刻度:", "0");
        // Only row 1 is edited, and Enter ends the cell's edit before OK is pressed. Row 0 must
        // come back with its old name.
        ui.doubleClick(kMainFields, 1);
        ui.typeInCell(kMainFields, field);
        ui.key("Enter");
        ui.shot("bar-panel");
        ui.ok();
    });
    open();
    auto& p = partAs<CBarTeam>();
    BarTeam_Info after{};
    p.GetBarTeamInfo(&after);
    EXPECT_DOUBLE_EQ(after.itemSpacing, 2);
    EXPECT_DOUBLE_EQ(after.itemWidth, 5);
    // The 3 and the 6 were typed nowhere: they are the spacings derived when the panel is written.
    EXPECT_DOUBLE_EQ(p.m_groupSpacing, 3);
    EXPECT_DOUBLE_EQ(p.m_mainSpacing, 6);
    EXPECT_EQ(p.m_showValues, 1);
    // The secondary labels are the values' attributes, 1 / 1.5 the size.
    EXPECT_FLOAT_EQ(after.secondaryText.height, 4);
    EXPECT_FLOAT_EQ(after.secondaryText.width, 4);
    EXPECT_FLOAT_EQ(after.secondaryText.spacing, 1);
    EXPECT_EQ(LONG{after.secondaryText.color}, 3);  // packed: read by value
    EXPECT_FLOAT_EQ(after.valueText.height, 6) << "the values' own stay";
    Coord_Info axes{};
    p.m_coord.GetCoordInfo(&axes);
    // Of the 140 bytes typed, 126 remain, which is 63 whole characters.
    EXPECT_EQ(std::string(axes.xName), axis.substr(0, 126));
    EXPECT_STREQ(axes.yName, "人口(万)");
    EXPECT_DOUBLE_EQ(axes.tickSpacing, 10);
    // The part's name buffer holds 31 bytes: the name is kept to it, between characters.
    EXPECT_EQ(std::string(p.GetMainFieldName(1)), field.substr(0, 30));
    EXPECT_STREQ(p.GetMainFieldName(0), "2019年");
    // The part's frame must match its new contents, so it is compared with one calculated afresh
    // from the part as it now stands.
    EXPECT_EQ(pagetest::Corners(p.GetFrameRect()), pagetest::Corners(p.CalcFrameRect()));
}

class BrokenLine : public ChartPageTest {
protected:
    // The type goes through the constructor because SetUp builds the part from it. partAs casts
    // without a check, so the class a test names must be the one this type makes.
    BrokenLine() : ChartPageTest(CHART_LINE_MARKED) {}
};

TEST_F(BrokenLine, ConfirmedUnchangedKeepsItsSpacings) {
    BrkLinTeam_Info before{};
    partAs<CBreakLineTeam>().GetBrkLinTeamInfo(&before);
    step([&] {
        choose(kChartRow);
        EXPECT_TRUE(ui.visible("条目间距:"));
        ui.ok();
    });
    open();
    BrkLinTeam_Info after{};
    partAs<CBreakLineTeam>().GetBrkLinTeamInfo(&after);
    EXPECT_DOUBLE_EQ(after.gap, before.gap);
    EXPECT_DOUBLE_EQ(after.itemWidth, before.itemWidth);
    EXPECT_DOUBLE_EQ(after.itemSpacing, before.itemSpacing);
    // The checks above name the spacing that changed; this one covers the rest of the record. Both
    // records start from {}, so a member the getter leaves alone compares equal.
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0) << "the whole record comes back";
}

class Pie : public ChartPageTest, public ::testing::WithParamInterface<LONG> {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can be used here.
    Pie() : ChartPageTest(GetParam()) {}
};

TEST_P(Pie, EditsItsAxesThicknessAndDisplayMode) {
    const bool threeD = GetParam() == CHART_3DPIE;
    if (threeD) {
        // In order: clockwise, long axis, short axis and thickness. The flat pie's record has the
        // first three and no thickness, which is why that field is enabled for the 3D pie only.
        TDPieTeam_Info info{1, 30, 20, 5};
        partAs<C3DPieTeam>().Set3DPieTeamInfo(&info);
    } else {
        PieTeam_Info info{1, 30, 20};
        partAs<CPieTeam>().SetPieTeamInfo(&info);
    }
    step([&] {
        choose(kChartRow);
        EXPECT_EQ(ui.text("长轴大小:"), "30.00");
        EXPECT_EQ(ui.enabled(kThickness), threeD);
        EXPECT_TRUE(ui.checked("实际值"));
        retype("长轴大小:", "40");
        // The mode starts on the actual value, so this click is what the display mode of 1 checked
        // below comes from.
        ui.click("百分比");
        ui.shot("pie-panel");
        ui.ok();
    });
    open();
    if (threeD) {
        auto& p = partAs<C3DPieTeam>();
        TDPieTeam_Info info{};
        p.Get3DPieTeamInfo(&info);
        // Only the long axis was typed; the other members must come back with the values set
        // before the sheet opened.
        EXPECT_DOUBLE_EQ(info.longAxis, 40);
        EXPECT_DOUBLE_EQ(info.shortAxis, 20);
        EXPECT_DOUBLE_EQ(info.thickness, 5);
        EXPECT_EQ(BYTE{info.clockwise}, 1) << "not shown, given back as read";
        EXPECT_EQ(p.m_displayMode, 1);
    } else {
        auto& p = partAs<CPieTeam>();
        PieTeam_Info info{};
        p.GetPieTeamInfo(&info);
        EXPECT_DOUBLE_EQ(info.longAxis, 40);
        EXPECT_DOUBLE_EQ(info.shortAxis, 20);
        EXPECT_EQ(BYTE{info.clockwise}, 1) << "not shown, given back as read";
        EXPECT_EQ(p.m_displayMode, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, Pie, ::testing::Values(CHART_PIE, CHART_3DPIE));

}  // namespace
}  // namespace charttest
