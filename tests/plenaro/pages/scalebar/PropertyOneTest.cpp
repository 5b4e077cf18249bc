// The page "属性一": what it shows, how a new tick count rescales the unit distance (and keeps the
// bar's total through a count of 0), the empty-field rule, the tick-height edits that "无刻度线"
// disables, refused texts, and that nothing reaches the element before OK.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "ScaleBarSheet.h"
#include "platform/afx/DataExchange.h"
#include "platform/afx/NumberText.h"

namespace scalebartest {
namespace {

enum : int {
    kUnitDistance = 1000,
    kValueFreq = 1026,
    kTickCount = 1081,
    kSubTickCount = 1082,
    kValueToBar = 1085,
    kTickLineFreq = 1086,
    kTickHeight = 1087,
    kSubTickHeight = 1088,
};

using PropertyOneTest = ScaleBarSheetTest;

TEST_F(PropertyOneTest, ShowsTheBarAndOkWithoutChangesKeepsItExactly) {
    const auto tmplBefore = Fields(tmpl());
    const auto bodyBefore = Fields(body());
    step([&] {
        EXPECT_EQ(ui.text(kTickCount), "4");
        EXPECT_EQ(ui.text(kSubTickCount), "5");
        EXPECT_EQ(ui.text(kUnitDistance), "250");
        EXPECT_EQ(ui.text(kValueToBar), "1.52");  // the stored 1.5 is shown 0.02 further
        EXPECT_FALSE(ui.enabled(kValueToBar));
        EXPECT_EQ(ui.text(kTickHeight), "2");
        EXPECT_EQ(ui.text(kSubTickHeight), "1");
        EXPECT_TRUE(ui.enabled(kTickHeight));
        EXPECT_TRUE(ui.enabled(kSubTickHeight));
        EXPECT_EQ(ui.comboItems(kValueFreq),
                  (std::vector<std::string>{"无刻度值", "两端的刻度值", "主刻度值",
                                            "主刻度值和第一个子刻度值", "主刻度值和所有子刻度值"}));
        EXPECT_EQ(ui.comboItems(kTickLineFreq),
                  (std::vector<std::string>{"无刻度线", "两端的刻度线", "主刻度线",
                                            "主刻度线和第一个子刻度线", "主刻度线和所有子刻度线"}));
        EXPECT_EQ(ui.comboSelection(kValueFreq), 2);
        EXPECT_EQ(ui.comboSelection(kTickLineFreq), 3);
        ui.shot("property-one");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(Fields(tmpl()), tmplBefore);
    EXPECT_EQ(Fields(body()), bodyBefore);  // the value-to-bar distance is 1.5, not 1.52 or 1.5 +- rounding
}

// ---- the tick count keeps the bar's total length (4 x 250) ----------------------------------

struct TickCountCase {
    const char* name;
    const char8_t* edit;  // script lines
    short count;
    double distance;
};

void PrintTo(const TickCountCase& c, std::ostream* os) {
    *os << c.name;
}

class TickCountTest : public ScaleBarSheetTest, public ::testing::WithParamInterface<TickCountCase> {};

TEST_P(TickCountTest, RescalesTheUnitDistanceAndShowsIt) {
    const TickCountCase& c = GetParam();
    script(c.edit, c.name);
    step([&] {
        EXPECT_EQ(ui.text(kTickCount), std::to_string(c.count));
        EXPECT_EQ(ui.text(kUnitDistance), afx::FormatDouble(c.distance));
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(tmpl().m_tickCount, c.count);
    EXPECT_DOUBLE_EQ(body().m_unitDistance, c.distance);
}

// A digit typed right after a leading 0 is dropped, so a count replacing 0 is typed before the 0,
// which Delete then takes away. An emptied field shows 0 with the caret before it.
INSTANTIATE_TEST_SUITE_P(
    Table, TickCountTest,
    ::testing::Values(
        TickCountCase{"TypedOverTheSelection", u8"focus 1081\ntype \"5\"", 5, 200},
        TickCountCase{"Fewer", u8"focus 1081\ntype \"3\"", 3, (4.0 / 3) * 250},
        // 1 interval of 1000, then 12 of 83.3
        TickCountCase{"TwoDigitsTypedOneByOne", u8"focus 1081\ntype \"12\"", 12, (1.0 / 12) * (4.0 * 250)},
        TickCountCase{"ZeroMakesTheDistanceZero", u8"focus 1081\ntype \"0\"", 0, 0},
        // The total is held through a count of 0: 40 intervals of 25, then 4 of 250 again.
        TickCountCase{"ZeroThenBackToFour",
                      u8"focus 1081\ntype \"0\"\nkey Home\ntype \"4\"\nexpect text 1000 \"25\"\nkey Delete",
                      4, 250},
        TickCountCase{"EmptiedThenRetyped",
                      u8"focus 1081\nkey Backspace\nexpect text 1081 \"0\"\nexpect text 1000 \"0\"\n"
                      u8"type \"5\"\nexpect text 1000 \"20\"\nkey Delete",
                      5, 200},
        // A distance typed while there are no intervals is the user's: the held total gives way.
        TickCountCase{"DistanceTypedWhileZero",
                      u8"focus 1081\ntype \"0\"\nfocus 1000\npaste 1000 \"7\"\ncaret 1081 0\ntype \"4\"", 40,
                      7}),
    [](const ::testing::TestParamInfo<TickCountCase>& info) { return std::string(info.param.name); });

// Fewer intervals of a distance near the largest double: the distance is held at the largest,
// and the bar still saves.
TEST_F(PropertyOneTest, AHugeDistanceRescaledStaysFinite) {
    body().m_unitDistance = std::numeric_limits<double>::max();
    script(u8"focus 1081\ntype \"1\"", "huge distance");
    step([&] { ui.ok(); });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(body().m_unitDistance, std::numeric_limits<double>::max());
}

// A bar stored with no intervals has no total to keep: a new count leaves its distance alone.
TEST_F(PropertyOneTest, ACountGivenToABarWithoutIntervalsKeepsItsDistance) {
    tmpl().m_tickCount = 0;
    step([&] {
        ui.caret(kTickCount, 0);
        ui.type("5");  // before the 0: 50 intervals
        EXPECT_EQ(ui.text(kUnitDistance), "250");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(tmpl().m_tickCount, 50);
    EXPECT_EQ(body().m_unitDistance, 250);
}

// ---- an emptied field reads as 0 and shows 0 at once ----------------------------------------

struct EmptiedField {
    const char* name;
    int id;
    std::function<double(const CScaleBarTmpl&, const CDrs_ScaleBar&)> stored;
};

void PrintTo(const EmptiedField& c, std::ostream* os) {
    *os << c.name;
}

class EmptiedFieldTest : public ScaleBarSheetTest, public ::testing::WithParamInterface<EmptiedField> {};

TEST_P(EmptiedFieldTest, ShowsZeroAtOnceAndWritesZero) {
    const EmptiedField& c = GetParam();
    step([&] {
        ui.focus(c.id);
        ui.key("Backspace");
        EXPECT_EQ(ui.text(c.id), "0");
        EXPECT_EQ(ui.messageText(), std::nullopt);
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(c.stored(tmpl(), body()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EmptiedFieldTest,
    ::testing::Values(
        EmptiedField{"TickHeight", kTickHeight, [](auto& t, auto&) { return t.m_tickHeight; }},
        EmptiedField{"SubTickHeight", kSubTickHeight, [](auto& t, auto&) { return t.m_subTickHeight; }},
        EmptiedField{"SubTickCount", kSubTickCount, [](auto& t, auto&) { return double(t.m_subTickCount); }},
        EmptiedField{"UnitDistance", kUnitDistance, [](auto&, auto& b) { return b.m_unitDistance; }}),
    [](const ::testing::TestParamInfo<EmptiedField>& info) { return std::string(info.param.name); });

// ---- frequencies ----------------------------------------------------------------------------

TEST_F(PropertyOneTest, NoTickLinesDisablesTheHeightsAndOtherEntriesEnableThem) {
    step([&] {
        ui.select(kTickLineFreq, "无刻度线");
        EXPECT_FALSE(ui.enabled(kTickHeight));
        EXPECT_FALSE(ui.enabled(kSubTickHeight));
        ui.select(kTickLineFreq, "两端的刻度线");
        EXPECT_TRUE(ui.enabled(kTickHeight));
        EXPECT_TRUE(ui.enabled(kSubTickHeight));
        ui.select(kTickLineFreq, 0);
        ui.select(kValueFreq, "主刻度值和所有子刻度值");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(tmpl().m_tickLineFreq, SCALEBAR_FREQ_NONE);
    EXPECT_EQ(tmpl().m_valueFreq, SCALEBAR_FREQ_ALL);
    EXPECT_EQ(tmpl().m_tickHeight, 2);  // kept, only not editable
}

TEST_F(PropertyOneTest, ABarStoredWithoutTickLinesOpensWithTheHeightsDisabled) {
    tmpl().m_tickLineFreq = SCALEBAR_FREQ_NONE;
    step([&] {
        EXPECT_EQ(ui.comboSelection(kTickLineFreq), 0);
        EXPECT_FALSE(ui.enabled(kTickHeight));
        EXPECT_FALSE(ui.enabled(kSubTickHeight));
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
}

// ---- refused texts --------------------------------------------------------------------------

// A pasted negative count is refused like a bad number; the rescaling then starts from the count
// the page still holds.
TEST_F(PropertyOneTest, APastedNegativeCountIsRefusedAndNothingIsRescaled) {
    step([&] {
        ui.focus(kTickCount);
        ui.paste(kTickCount, "-3");
    });
    step([&] {
        EXPECT_EQ(ui.messageText(), std::string("请输入一个介于 0 和 32767 之间的整数。"));
        ui.ok();
    });
    step([&] {
        EXPECT_EQ(ui.text(kUnitDistance), "250");
        ui.focus(kTickCount);
        ui.type("5");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(tmpl().m_tickCount, 5);
    EXPECT_EQ(body().m_unitDistance, 200);
}

TEST_F(PropertyOneTest, APastedTextThatIsNoNumberIsRefusedAndTheValueKept) {
    step([&] {
        ui.focus(kTickHeight);
        ui.paste(kTickHeight, "abc");
    });
    step([&] {
        EXPECT_EQ(ui.messageText(), std::string(afx::prompt::kReal));
        ui.ok();
    });
    step([&] {
        ui.focus(kTickHeight);
        ui.type("3");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(tmpl().m_tickHeight, 3);
}

}  // namespace
}  // namespace scalebartest
