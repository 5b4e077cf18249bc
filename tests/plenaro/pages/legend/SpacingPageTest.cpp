// The page "图例文本显示设置" in a sheet against the reference host: what it shows, the range of
// each distance and of the column count, what OK writes into the legend and every group, the
// refit of the frame and the redraw, the order against a page applied before it, and titles
// longer than the page can hold.
#include "LegendPageFixture.h"

#include <cstring>
#include <map>

#include "platform/afx/DataExchange.h"
#include "platform/tabwnd/CGUIPPropertyPage.h"
#include "plenaro/pages/legend/LegendGroups.h"
#include "tests/refhost/LegendBytes.h"
#include "platform/win/DialogTemplate.h"
#include "tests/support/AfxTestSupport.h"

namespace legendtest {
namespace {

enum : int {
    kGroupRowDistance = 1000,
    kGroupColumnDistance = 1001,
    kTitleToGroups = 1002,
    kGroupColumns = 1003,
    kItemRowDistance = 1004,
    kGroupTitleToItems = 1005,
    kItemHeight = 1006,
    kSymbolWidth = 1007,
    kSymbolToText = 1008,
    kTitleButton = 1009,
    kGroupTitleButton = 1010,
    kItemTextButton = 1011,
};

template <class R>
bool SameBytes(const R& a, const R& b) {
    return std::memcmp(&a, &b, sizeof(R)) == 0;
}

using legendbytes::GroupBytes;
using legendbytes::LegendBytes;
using legendbytes::OwnBytes;

using SpacingPageTest = LegendPageTest;

TEST_F(SpacingPageTest, ShowsTheNumbersAndOkWithoutChangesKeepsTheLegend) {
    const std::string before = LegendBytes(legend());
    const D_RECT frame = frameRect();
    step([&] {
        EXPECT_EQ(ui.tabs(), (std::vector<std::string>{"图例文本显示设置"}));
        EXPECT_EQ(ui.text("图例标题与分组间距:"), "4");
        EXPECT_EQ(ui.text("分组行距:"), "4");
        EXPECT_EQ(ui.text("分组列距:"), "5");
        EXPECT_EQ(ui.text("组内条目行距:"), "2");
        EXPECT_EQ(ui.text("分组标题与条目间距:"), "2");
        EXPECT_EQ(ui.text("条目高度:"), "5");
        EXPECT_EQ(ui.text("条目符号宽度:"), "10");
        EXPECT_EQ(ui.text("条目符号与描述间距:"), "3");
        EXPECT_EQ(ui.text("分组列数:"), "1");
        ui.shot("spacing-page");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(LegendBytes(legend()), before);
    EXPECT_TRUE(SameBytes(frameRect(), frame));
}

// ---- validation ---------------------------------------------------------------------------

struct RangeCase {
    const char* name;
    int id;
    const char* text;
    const char* refusal;  // the prompt, or null when the value is taken
};
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class SpacingRange : public LegendPageTest, public ::testing::WithParamInterface<RangeCase> {};

// A refused value keeps the page with the prompt and the focus on the field, and nothing is
// written; a value taken reaches the legend on OK.
TEST_P(SpacingRange, DistancesTakeOneToAHundredAndColumnsUpToTheGroups) {
    const RangeCase& c = GetParam();
    const std::string before = LegendBytes(legend());
    step([&] {
        ui.focus(c.id);  // selects the field's text, which the typing replaces
        if (*c.text)
            ui.type(c.text);
        else
            ui.key("Delete");
        ui.ok();
    });
    if (c.refusal) {
        step([&] {
            EXPECT_EQ(ui.messageText().value_or("(no message)"), c.refusal);
            ui.ok();
        });
        step([&] {
            EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.id);
            ui.cancel();
        });
    }
    EXPECT_EQ(run(), c.refusal ? IDCANCEL : IDOK);
    if (c.refusal) {
        EXPECT_EQ(LegendBytes(legend()), before);
        EXPECT_EQ(callsOf("SetFrameRect").size(), 0u);
    } else {
        const LONG value = std::atoi(c.text);
        const std::map<int, LONG CMapLegend::*> fields = {
            {kGroupRowDistance, &CMapLegend::m_groupRowDistance},
            {kGroupColumnDistance, &CMapLegend::m_groupColumnDistance},
            {kTitleToGroups, &CMapLegend::m_titleToGroups},
            {kGroupColumns, &CMapLegend::m_groupColumns},
            {kItemRowDistance, &CMapLegend::m_itemRowDistance},
            {kGroupTitleToItems, &CMapLegend::m_groupTitleToItems},
            {kItemHeight, &CMapLegend::m_itemHeight},
            {kSymbolWidth, &CMapLegend::m_symbolWidth},
            {kSymbolToText, &CMapLegend::m_symbolToText}};
        EXPECT_EQ(legend().*fields.at(c.id), value);
    }
}

constexpr const char* kOneToHundred = "请输入一个介于 1 和 100 之间的整数。";

INSTANTIATE_TEST_SUITE_P(
    Table, SpacingRange,
    ::testing::Values(RangeCase{"RowDistanceZero", kGroupRowDistance, "0", kOneToHundred},
                      RangeCase{"RowDistance101", kGroupRowDistance, "101", kOneToHundred},
                      RangeCase{"RowDistanceOne", kGroupRowDistance, "1", nullptr},
                      RangeCase{"RowDistanceHundred", kGroupRowDistance, "100", nullptr},
                      RangeCase{"ColumnDistance101", kGroupColumnDistance, "101", kOneToHundred},
                      RangeCase{"TitleToGroupsZero", kTitleToGroups, "0", kOneToHundred},
                      RangeCase{"ItemRowDistanceZero", kItemRowDistance, "0", kOneToHundred},
                      RangeCase{"GroupTitleToItems101", kGroupTitleToItems, "101", kOneToHundred},
                      RangeCase{"ItemHeightZero", kItemHeight, "0", kOneToHundred},
                      RangeCase{"ItemHeight60", kItemHeight, "60", nullptr},
                      RangeCase{"SymbolWidth101", kSymbolWidth, "101", kOneToHundred},
                      RangeCase{"SymbolToTextZero", kSymbolToText, "0", kOneToHundred},
                      RangeCase{"EmptyField", kSymbolToText, "", "请输入一个整数。"},
                      RangeCase{"AsManyColumnsAsGroups", kGroupColumns, "3", nullptr},
                      RangeCase{"MoreColumnsThanGroups", kGroupColumns, "4",
                                "请输入一个介于 1 和 3 之间的整数。"},
                      RangeCase{"NoColumns", kGroupColumns, "0", "请输入一个介于 1 和 3 之间的整数。"}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(SpacingPageTest, FieldsAreCheckedInTheirOrderAndTheFirstBadOneIsNamed) {
    step([&] {
        ui.focus(kGroupRowDistance);  // third in the order
        ui.type("0");
        ui.focus(kGroupTitleToItems);  // first in the order
        ui.type("200");
        ui.focus(kGroupColumns);
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.messageText().value_or(""), kOneToHundred);
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kGroupTitleToItems);
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
}

// Without groups there is no column count to take: the sheet can only be cancelled.
TEST_F(SpacingPageTest, ALegendWithoutGroupsCanOnlyBeCancelled) {
    while (!legend().m_groups.IsEmpty())
        delete static_cast<CDrs_Legend*>(legend().m_groups.RemoveHead());
    const std::string before = LegendBytes(legend());
    for (const char* columns : {"1", "3"}) {
        step([&, columns] {
            ui.focus(kGroupColumns);
            ui.type(columns);
            ui.ok();
        });
        step([&] {
            EXPECT_EQ(ui.messageText().value_or(""), "图例中还没有分组，无法设置分组列数。");
            ui.ok();
        });
    }
    step([&] {
        EXPECT_EQ(ui.caption(), "图例");  // still the sheet
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_EQ(LegendBytes(legend()), before);
}

// ---- what OK writes -------------------------------------------------------------------------

// The settings of the group titles go into every group, whatever each had.
TEST_F(SpacingPageTest, GroupTitleSettingsGoIntoEveryGroup) {
    group(2).m_titleAlign = 1;
    group(2).m_titleStyle = Style(9);
    answer("answer ui_StrInfDlg 1 height=5 font=3");
    step([&] { ui.click(kGroupTitleButton); });
    step([&] {
        EXPECT_EQ(ui.caption(), "分组标题设置");
        EXPECT_TRUE(ui.checked("显示分组标题"));
        EXPECT_TRUE(ui.checked("左对齐"));  // the first group's
        ui.click("显示分组标题");
        ui.click("右对齐");
        ui.click("字体...");
        ui.shot("group-title-dialog");
        ui.ok();
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(run(), IDOK);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(group(i).m_titleShown, 0) << i;
        EXPECT_EQ(group(i).m_titleAlign, 2) << i;
        EXPECT_FLOAT_EQ(+group(i).m_titleStyle.height, 5) << i;
        EXPECT_EQ(+group(i).m_titleStyle.font, 3) << i;
    }
}

TEST_F(SpacingPageTest, TheItemTextStyleChangesInEveryGroupAndNothingElse) {
    const std::string legendBefore = OwnBytes(legend());
    std::vector<CDrs_Legend*> groups = {&group(0), &group(1), &group(2)};
    std::vector<std::string> before;
    for (CDrs_Legend* g : groups)
        before.push_back(GroupBytes(*g));
    answer("answer ui_StrInfDlg 1 height=4.5 color=5");
    step([&] {
        ui.click(kItemTextButton);
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(OwnBytes(legend()), legendBefore);
    for (size_t i = 0; i < groups.size(); ++i) {
        CDrs_Legend& g = *groups[i];
        EXPECT_FLOAT_EQ(+g.m_itemStyle.height, 4.5f);
        EXPECT_EQ(+g.m_itemStyle.color, 5);
        g.m_itemStyle = Style(3.5f);  // back to what it was: then nothing else differs
        EXPECT_EQ(GroupBytes(g), before[i]) << i;
    }
}

TEST_F(SpacingPageTest, ARejectedItemTextStyleChangesNothing) {
    const std::string before = LegendBytes(legend());
    answer("answer ui_StrInfDlg 0");
    step([&] {
        ui.click(kItemTextButton);
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(LegendBytes(legend()), before);
}

// ---- refit and redraw -----------------------------------------------------------------------

// One group of two items 10 high, 2 apart, under a title 4 high and 4 above them: 30 high; items
// of 20 make it 50. The frame, 40 high, grows to 40 x 50 / 30 from the same lower-left corner.
class SpacingRefit : public LegendPageTest {
protected:
    void SetUp() override {
        LegendPageTest::SetUp();
        CMapLegend& l = legend();
        l.m_titleShown = 0;
        while (l.GetItemNum() > 1)
            delete static_cast<CDrs_Legend*>(l.m_groups.RemoveTail());
        l.m_groupTitleToItems = 4;
        l.m_itemHeight = 10;
        l.m_itemRowDistance = 2;
        D_RECT natural;
        l.CalRect(natural);
        ASSERT_DOUBLE_EQ(natural.ymax - natural.ymin, 30);
        document.frameByKey(kLegendKey)->state().rect = {120, 60, 145, 100};
    }
    void doubleTheItemHeight() {
        step([&] {
            ui.focus(kItemHeight);
            ui.type("20");
            ui.ok();
        });
    }
};

TEST_F(SpacingRefit, TheFrameScalesWithTheLegendAndTheViewRedrawsIt) {
    doubleTheItemHeight();
    EXPECT_EQ(run(), IDOK);
    const D_RECT r = frameRect();
    EXPECT_DOUBLE_EQ(r.xmin, 120);
    EXPECT_DOUBLE_EQ(r.ymin, 60);
    EXPECT_DOUBLE_EQ(r.xmax, 145);  // the width did not change
    EXPECT_DOUBLE_EQ(r.ymax, 60 + 40.0 * 50 / 30);
    std::vector<refhost::ordered_json> redraws = callsOf("SetViewRect");
    ASSERT_EQ(redraws.size(), 1u);
    // 4 pixels a millimetre, the page's top at y 0.
    const std::vector<double> view = redraws[0]["args"]["rect"].get<std::vector<double>>();
    ASSERT_EQ(view.size(), 4u);
    EXPECT_DOUBLE_EQ(view[0], 120 * 4);
    EXPECT_DOUBLE_EQ(view[1], (297 - 60) * 4);
    EXPECT_DOUBLE_EQ(view[2], 145 * 4);
    EXPECT_DOUBLE_EQ(view[3], (297 - r.ymax) * 4);
}

TEST_F(SpacingRefit, WithoutAViewFrameTheFrameIsRefittedAndNothingRedrawn) {
    document.viewport().setViewFrameAvailable(false);
    doubleTheItemHeight();
    EXPECT_EQ(run(), IDOK);
    EXPECT_DOUBLE_EQ(frameRect().ymax, 60 + 40.0 * 50 / 30);
    EXPECT_EQ(callsOf("SetViewRect").size(), 0u);
}

// No viewport shows the legend's frame (another element is being edited): the frame is found
// through the document's page all the same, and there is no view to redraw.
TEST_F(SpacingRefit, AFrameNoViewportShowsIsRefittedWithoutARedraw) {
    otherElement();
    document.editElement(9);
    doubleTheItemHeight();
    EXPECT_EQ(run(), IDOK);
    EXPECT_DOUBLE_EQ(frameRect().ymax, 60 + 40.0 * 50 / 30);
    EXPECT_EQ(callsOf("SetViewRect").size(), 0u);
}

// ---- order against the group editor ---------------------------------------------------------

// Stands in for the group editor, which is applied before the spacing page: on OK it rebuilds the
// legend's groups as two new ones with the header settings it is given.
class GroupRebuildPage : public CGUIPPropertyPage {
public:
    GroupRebuildPage(CMapLegend& legend, const LegendGroupHeader& header)
        : CGUIPPropertyPage(kTemplateId), legend_(legend), header_(header) {}
    static void Register() {
        plat::AddDialogTemplate(afxtest::TestModule(),
                                plat::dialog::Dialog(kTemplateId, "分组", 200, 100, plat::dialog::kPage | WS_CAPTION));
    }
    void OnOK() override {
        std::vector<LegendGroupRow> rows = {{"境界", new CMyPtrList}, {"植被", new CMyPtrList}};
        rows[1].records->Append(new LEGENDITEM(Item(LEGENDITEM_AREA, "林地")));
        WriteBackGroups(legend_, rows, header_);
        CGUIPPropertyPage::OnOK();
    }

private:
    static constexpr int kTemplateId = 9101;
    CMapLegend& legend_;
    LegendGroupHeader header_;
};

class SpacingAfterEditor : public LegendPageTest {
protected:
    INT_PTR runAfterEditor(const LegendGroupHeader& header) {
        GroupRebuildPage::Register();
        return run(nullptr, [&] { return new GroupRebuildPage(legend(), header); });
    }
};

TEST_F(SpacingAfterEditor, ItsHeaderSettingsGoOverTheGroupsTheEditorRebuilt) {
    LegendGroupHeader editors;
    editors.titleAlign = 1;
    editors.titleStyle = Style(8);
    editors.itemStyle = Style(7);
    answer("answer ui_StrInfDlg 1 height=5");
    step([&] {
        ui.tab("图例文本显示设置");
        ui.click(kGroupTitleButton);
    });
    step([&] {
        ui.click("右对齐");
        ui.click("字体...");
        ui.ok();
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(runAfterEditor(editors), IDOK);
    ASSERT_EQ(legend().GetItemNum(), 2);
    EXPECT_STREQ(group(0).m_title, "境界");
    EXPECT_STREQ(group(1).m_title, "植被");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(group(i).m_titleAlign, 2) << i;
        EXPECT_FLOAT_EQ(+group(i).m_titleStyle.height, 5) << i;
        EXPECT_FLOAT_EQ(+group(i).m_itemStyle.height, 3.5f) << i;  // the first group's at construction
    }
}

// The page's old rectangle is the legend as the editor left it: the editor's groups, of the
// settings the page holds too, have changed the legend's size, and the page, changing nothing of
// its own, leaves the frame as it was.
TEST_F(SpacingAfterEditor, TheRefitStartsFromTheLegendTheEditorLeft) {
    const LegendGroupHeader same = ReadGroupHeader(&legend());
    const D_RECT frame = frameRect();
    step([&] {
        ui.tab("图例文本显示设置");
        ui.ok();
    });
    EXPECT_EQ(runAfterEditor(same), IDOK);
    ASSERT_EQ(callsOf("SetFrameRect").size(), 1u);
    EXPECT_TRUE(SameBytes(frameRect(), frame));
}

// ---- titles longer than the page holds ------------------------------------------------------

std::string Repeat(const char* gbk, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += gbk;
    return s;
}

// 30 characters, 60 bytes: the page's 49 bytes end inside the 25th, so it holds 24.
TEST_F(SpacingPageTest, ALongTitleIsShownCutBetweenCharactersAndKeptWholeWhenNotChanged) {
    const std::string title = Repeat("图", 30);
    std::strcpy(legend().m_title, title.c_str());
    step([&] { ui.click(kTitleButton); });
    step([&] {
        EXPECT_EQ(ui.caption(), "标题设置");
        EXPECT_EQ(ui.text("标题:"), Repeat("图", 24));
        ui.cancel();
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(std::string(legend().m_title), title);
}

TEST_F(SpacingPageTest, ALongTitleTypedIsCutBetweenCharactersAndNothingWrittenPastIt) {
    const TEXT_INFO style = legend().m_titleStyle;
    step([&] { ui.click(kTitleButton); });
    step([&] {
        ui.focus("标题:");
        ui.type("AB" + Repeat("图", 40));  // 82 bytes: 49 end inside the 24th character
        ui.ok();
    });
    step([&] { ui.ok(); });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(std::string(legend().m_title), "AB" + Repeat("图", 23));
    EXPECT_TRUE(SameBytes(legend().m_titleStyle, style));
    for (size_t i = std::strlen(legend().m_title); i < sizeof(legend().m_title); ++i)
        ASSERT_EQ(legend().m_title[i], 0) << i;
}

// ---- a page with no legend ------------------------------------------------------------------

TEST_F(SpacingPageTest, AnElementOfAnotherKindShowsNothingToEditAndWritesNothing) {
    ICartoElement* line = otherElement();
    const std::string before = LegendBytes(legend());
    step([&] {
        EXPECT_FALSE(ui.enabled(kGroupColumns));
        EXPECT_FALSE(ui.enabled(kTitleButton));
        EXPECT_EQ(ui.text(kItemHeight), "");
        ui.ok();
    });
    EXPECT_EQ(run(line), IDOK);
    EXPECT_EQ(LegendBytes(legend()), before);
    EXPECT_EQ(callsOf("SetFrameRect").size(), 0u);
}

}  // namespace
}  // namespace legendtest
