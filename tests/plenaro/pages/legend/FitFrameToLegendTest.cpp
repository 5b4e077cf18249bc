// The refit both legend pages end with, against the reference host: the frame written (the
// arithmetic is the kit's, in FrameRefitTest), and the redraw that needs both the view frame and
// the layout view's transform.
#include "LegendPageFixture.h"

#include "plenaro/pages/legend/FitFrameToLegend.h"
#include "refhost/model/RefRegistry.h"

namespace legendtest {
namespace {

// Against the reference host's frame, view and transform, each reference given back.
class FitFrameTest : public LegendPageTest {
protected:
    void SetUp() override {
        LegendPageTest::SetUp();
        document.frameByKey(kLegendKey)->state().rect = {10, 20, 50, 50};
    }
    void fit(bool withViewFrame, bool withLayoutView) {
        refhost::LayoutFrame& frame = *document.frameByKey(kLegendKey);
        FitFrameToLegend({0, 0, 50, 60}, {5, 5, 80, 35}, frame.as<ILayoutFrame>(),
                         withViewFrame ? document.viewport().viewFrame().as<IViewFrame>() : nullptr,
                         withLayoutView ? document.layoutView().as<ILayoutView>() : nullptr);
        refhost::RefRegistry::instance().collect();
    }
};

TEST_F(FitFrameTest, WritesTheFrameAndRedrawsItInViewCoordinates) {
    fit(true, true);
    auto frames = callsOf("SetFrameRect");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["args"]["rect"], refhost::ordered_json::parse("[10.0, 20.0, 70.0, 35.0]"));
    auto redraws = callsOf("SetViewRect");
    ASSERT_EQ(redraws.size(), 1u);
    // 4 pixels a millimetre from the page's upper-left corner (the page is 297 high).
    EXPECT_EQ(redraws[0]["args"]["rect"], refhost::ordered_json::parse("[40.0, 1108.0, 280.0, 1048.0]"));
    EXPECT_EQ(redraws[0]["args"]["flag"], 0);
}

TEST_F(FitFrameTest, WithoutAViewFrameOrALayoutViewTheFrameIsWrittenAndNothingRedrawn) {
    fit(false, true);
    fit(true, false);
    EXPECT_EQ(callsOf("SetFrameRect").size(), 2u);
    EXPECT_EQ(callsOf("SetViewRect").size(), 0u);
}

TEST_F(FitFrameTest, WithoutAFrameNothingHappens) {
    FitFrameToLegend({0, 0, 50, 60}, {5, 5, 80, 35}, nullptr,
                     document.viewport().viewFrame().as<IViewFrame>(),
                     document.layoutView().as<ILayoutView>());
    refhost::RefRegistry::instance().collect();
    EXPECT_TRUE(refhost::CallLog::instance().entries().empty());
}

}  // namespace
}  // namespace legendtest
