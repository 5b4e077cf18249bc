// The two scale-bar pages together, as the sheet confirms them in tab order: the unit distance
// written by "属性一" is converted by "属性二"; pages that were never shown write nothing;
// Cancel writes nothing; an element of another kind leaves both pages empty and harmless.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScaleBarSheet.h"
#include "refhost/document/LayoutDocument.h"
#include "refhost/model/MessageManager.h"
#include "refhost/model/RefRegistry.h"

namespace scalebartest {
namespace {

enum : int {
    kUnitDistance = 1000,
    kTickCount = 1081,
    kTickHeight = 1087,
    kBarLineWidth = 1016,
    kUnit = 8422
};

using BothPagesTest = ScaleBarSheetTest;

TEST_F(BothPagesTest, ADistanceEditedOnTheFirstPageIsConvertedByTheSecond) {
    body().m_unitDistance = 100;
    step([&] {
        ui.focus(kUnitDistance);
        ui.type("250");
        ui.tab("属性二");
        ui.select(kUnit, "厘米");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(body().m_unit, SCALEBAR_CM);
    EXPECT_DOUBLE_EQ(body().m_unitDistance, 25000);
}

TEST_F(BothPagesTest, ARescaledDistanceIsConvertedAndTheOtherFieldsOfBothPagesSurvive) {
    step([&] {
        ui.focus(kTickCount);
        ui.type("5");  // 5 intervals of 200 m
        ui.focus(kTickHeight);
        ui.type("3");
        ui.tab("属性二");
        ui.select(kUnit, "千米");
        ui.focus(kBarLineWidth);
        ui.type("0.4");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_EQ(tmpl().m_tickCount, 5);
    EXPECT_EQ(tmpl().m_tickHeight, 3);
    EXPECT_EQ(body().m_unit, SCALEBAR_KM);
    EXPECT_DOUBLE_EQ(body().m_unitDistance, 0.2);
    EXPECT_EQ(body().m_barLineWidth, 0.4);
}

// A page that was never shown is not applied: here only "属性二" is, and it converts the distance
// the element holds.
TEST_F(BothPagesTest, OnlyTheSecondPageShownConvertsTheElementsOwnDistance) {
    step([&] {
        ui.tab("属性二");
        ui.select(kUnit, "千米");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_DOUBLE_EQ(body().m_unitDistance, 0.25);
    EXPECT_EQ(tmpl().m_tickCount, 4);
}

TEST_F(BothPagesTest, CancelAfterChangesOnBothPagesLeavesTheElementAsItWas) {
    const auto tmplBefore = Fields(tmpl());
    const auto bodyBefore = Fields(body());
    answer("answer PickColor 1 7");
    step([&] {
        ui.focus(kTickCount);
        ui.type("8");
        ui.select(1086, 0);
        ui.tab("属性二");
        ui.select(kUnit, "英里");
        ui.click(8130);
        ui.focus(kBarLineWidth);
        ui.type("1");
        ui.cancel();
    });
    EXPECT_EQ(run(), IDCANCEL);
    EXPECT_EQ(Fields(tmpl()), tmplBefore);
    EXPECT_EQ(Fields(body()), bodyBefore);
}

TEST_F(BothPagesTest, AnElementOfAnotherKindLeavesBothPagesEmptyAndOkWritesNothing) {
    const auto tmplBefore = Fields(tmpl());
    const auto bodyBefore = Fields(body());
    ICartoElement* line = otherElement();
    step([&] {
        EXPECT_TRUE(ui.comboItems(1026).empty());
        EXPECT_TRUE(ui.comboItems(1086).empty());
        EXPECT_EQ(ui.text(kTickCount), "0");
        EXPECT_EQ(ui.text(kUnitDistance), "0");
        ui.focus(kTickCount);
        ui.type("3");
        ui.tab("属性二");
        EXPECT_EQ(ui.comboItems(kUnit).size(), 10u);
        ui.select(kUnit, "千米");
        ui.ok();
    });
    EXPECT_EQ(run(line), IDOK);
    EXPECT_EQ(Fields(tmpl()), tmplBefore);
    EXPECT_EQ(Fields(body()), bodyBefore);
}

// The sample layout's scale bar counts in kilometres.
TEST_F(BothPagesTest, TheSampleBarInKilometresChangedToMetres) {
    const char* root = std::getenv("PLENARO_SOURCE_DIR");
    refhost::LoadResult loaded =
        refhost::LoadDocumentFile(std::string(root ? root : ".") + "/examples/sample-layout.json");
    ASSERT_EQ(loaded.error, "");
    refhost::SetCurrentDocument(nullptr);
    document_ = std::move(loaded.document);
    refhost::SetCurrentDocument(document_.get());
    bar_ = static_cast<refhost::ScaleBarElement*>(document_->elementByKey(5));
    ASSERT_NE(bar_, nullptr);
    refhost::RefRegistry::instance().collect();
    refhost::RefRegistry::instance().markBaseline();
    body().m_unitDistance = 2;
    step([&] {
        ui.tab("属性二");
        EXPECT_EQ(ui.comboSelection(kUnit), 4);
        ui.select(kUnit, "米");
        ui.ok();
    });
    EXPECT_EQ(run(), IDOK);
    EXPECT_DOUBLE_EQ(body().m_unitDistance, 2000);
}

}  // namespace
}  // namespace scalebartest
