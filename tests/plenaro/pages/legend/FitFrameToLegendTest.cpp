// The refit both legend pages end with: the arithmetic (the lower-left corner stays, each size
// scales with the legend's), the directions it cannot scale, and the redraw that needs both the
// view frame and the layout view's transform.
#include "LegendPageFixture.h"

#include "plenaro/pages/legend/FitFrameToLegend.h"
#include "refhost/model/RefRegistry.h"

namespace legendtest {
namespace {

struct RefitCase {
    const char* name;
    D_RECT frame, before, after, expected;
};
void PrintTo(const RefitCase& c, std::ostream* os) {
    *os << c.name;
}

class RefitArithmetic : public ::testing::TestWithParam<RefitCase> {};

TEST_P(RefitArithmetic, KeepsTheCornerAndScalesEachSize) {
    const RefitCase& c = GetParam();
    D_RECT r = RefitLegendFrame(c.frame, c.before, c.after);
    EXPECT_DOUBLE_EQ(r.xmin, c.expected.xmin);
    EXPECT_DOUBLE_EQ(r.ymin, c.expected.ymin);
    EXPECT_DOUBLE_EQ(r.xmax, c.expected.xmax);
    EXPECT_DOUBLE_EQ(r.ymax, c.expected.ymax);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, RefitArithmetic,
    ::testing::Values(
        // 40 x 30; the legend 50 x 60 becomes 75 x 30: the frame 60 x 15.
        RefitCase{"WiderAndLower", {10, 20, 50, 50}, {0, 0, 50, 60}, {5, 5, 80, 35}, {10, 20, 70, 35}},
        RefitCase{"Unchanged", {10, 20, 50, 50}, {0, 0, 50, 60}, {0, 0, 50, 60}, {10, 20, 50, 50}},
        // A legend that had no width or height gives no scale: that size of the frame stays.
        RefitCase{"NoWidthBefore", {10, 20, 50, 50}, {0, 0, 0, 60}, {0, 0, 30, 120}, {10, 20, 50, 80}},
        RefitCase{"NoHeightBefore", {10, 20, 50, 50}, {0, 0, 50, 0}, {0, 0, 25, 30}, {10, 20, 30, 50}},
        RefitCase{"NothingBefore", {10, 20, 50, 50}, {3, 3, 3, 3}, {3, 3, 40, 40}, {10, 20, 50, 50}},
        RefitCase{"NothingAfter", {10, 20, 50, 50}, {0, 0, 50, 60}, {7, 7, 7, 7}, {10, 20, 10, 20}},
        RefitCase{"NotFinite", {10, 20, 50, 50}, {0, 0, kInf, 60}, {0, 0, 50, kInf}, {10, 20, 50, 50}}),
    [](const ::testing::TestParamInfo<RefitCase>& info) { return std::string(info.param.name); });

// Against the reference host's frame, view and transform, each reference given back.
class FitFrameTest : public LegendPageTest {
protected:
    void SetUp() override {
        LegendPageTest::SetUp();
        document().frameByKey(kLegendKey)->state().rect = {10, 20, 50, 50};
    }
    void fit(bool withViewFrame, bool withLayoutView) {
        refhost::LayoutFrame& frame = *document().frameByKey(kLegendKey);
        FitFrameToLegend({0, 0, 50, 60}, {5, 5, 80, 35}, frame.as<ILayoutFrame>(),
                         withViewFrame ? document().viewport().viewFrame().as<IViewFrame>() : nullptr,
                         withLayoutView ? document().layoutView().as<ILayoutView>() : nullptr);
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
                     document().viewport().viewFrame().as<IViewFrame>(),
                     document().layoutView().as<ILayoutView>());
    refhost::RefRegistry::instance().collect();
    EXPECT_TRUE(refhost::CallLog::instance().entries().empty());
}

}  // namespace
}  // namespace legendtest
