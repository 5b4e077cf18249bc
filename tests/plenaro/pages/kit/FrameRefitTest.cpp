// A frame refitted to its element's new extent: the lower-left corner stays, each size scales with
// the extent's, and a direction that cannot be scaled keeps its size.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "plenaro/pages/PageKit.h"

namespace {

struct RefitCase {
    const char* name;
    D_RECT frame, before, after, expected;
};
void PrintTo(const RefitCase& c, std::ostream* os) {
    *os << c.name;
}

class FrameRefit : public ::testing::TestWithParam<RefitCase> {};

TEST_P(FrameRefit, KeepsTheCornerAndScalesEachSize) {
    const RefitCase& c = GetParam();
    D_RECT r = plenaro::ScaleFrameWithExtent(c.frame, c.before, c.after);
    EXPECT_DOUBLE_EQ(r.xmin, c.expected.xmin);
    EXPECT_DOUBLE_EQ(r.ymin, c.expected.ymin);
    EXPECT_DOUBLE_EQ(r.xmax, c.expected.xmax);
    EXPECT_DOUBLE_EQ(r.ymax, c.expected.ymax);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Table, FrameRefit,
    ::testing::Values(
        // 40 x 30; the extent 50 x 60 becomes 75 x 30: the frame 60 x 15.
        RefitCase{"WiderAndLower", {10, 20, 50, 50}, {0, 0, 50, 60}, {5, 5, 80, 35}, {10, 20, 70, 35}},
        RefitCase{"Unchanged", {10, 20, 50, 50}, {0, 0, 50, 60}, {0, 0, 50, 60}, {10, 20, 50, 50}},
        // An element that had no width or height gives no scale: that size of the frame stays.
        RefitCase{"NoWidthBefore", {10, 20, 50, 50}, {0, 0, 0, 60}, {0, 0, 30, 120}, {10, 20, 50, 80}},
        RefitCase{"NoHeightBefore", {10, 20, 50, 50}, {0, 0, 50, 0}, {0, 0, 25, 30}, {10, 20, 30, 50}},
        RefitCase{"NothingBefore", {10, 20, 50, 50}, {3, 3, 3, 3}, {3, 3, 40, 40}, {10, 20, 50, 50}},
        RefitCase{"NothingAfter", {10, 20, 50, 50}, {0, 0, 50, 60}, {7, 7, 7, 7}, {10, 20, 10, 20}},
        RefitCase{"NotFinite", {10, 20, 50, 50}, {0, 0, kInf, 60}, {0, 0, 50, kInf}, {10, 20, 50, 50}}),
    [](const ::testing::TestParamInfo<RefitCase>& info) { return std::string(info.param.name); });

}  // namespace
