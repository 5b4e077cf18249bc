// What a capturing probe says a paint drew: the union of the rectangles it set, in the canonical
// form regions compare by (the paint cache saves and compares these regions), whatever the order,
// overlaps and touching edges of the rectangles, and across the merges a long paint makes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/PaintProbe.h"
#include "platform/gdi/Region.h"

namespace {

using plat::PaintProbe;
using plat::Region;

// The union made one rectangle at a time.
Region United(const std::vector<RECT>& rects) {
    Region all;
    for (const RECT& r : rects)
        all = all.combine(Region::rect(r), RGN_OR);
    return all;
}

Region Drawn(const std::vector<RECT>& rects) {
    PaintProbe probe(PaintProbe::Mode::Capture);
    for (const RECT& r : rects)
        probe.opaque(r);
    return probe.drawn();
}

TEST(PaintProbe, DrawnIsTheUnionOfTheRectanglesSet) {
    struct Case {
        const char* name;
        std::vector<RECT> rects;
    };
    const Case cases[] = {
        {"one", {{3, 4, 20, 9}}},
        {"a frame's edges", {{0, 0, 40, 1}, {0, 1, 1, 20}, {39, 1, 40, 20}, {0, 19, 40, 20}}},
        {"touching side by side", {{0, 0, 5, 5}, {5, 0, 9, 5}}},
        {"touching one above the other", {{0, 0, 5, 5}, {0, 5, 5, 8}}},
        {"nested, the outer last", {{4, 4, 6, 6}, {0, 0, 10, 10}}},
        {"crossing", {{0, 4, 20, 6}, {8, 0, 10, 20}}},
        {"gaps between", {{0, 0, 3, 3}, {10, 10, 13, 13}, {0, 10, 3, 13}}},
        {"empty ones", {{5, 5, 5, 9}, {1, 1, 4, 4}, {7, 3, 2, 8}}},
        {"beyond the coordinate limit", {{-(1 << 20), 0, 10, 2}, {0, 0, 1 << 20, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Drawn(c.rects) == United(c.rects)) << c.name;
}

// Many random rectangles: the probe merges every 64, and later merges add to what it has.
TEST(PaintProbe, DrawnStaysTheUnionAcrossMergesAndBlends) {
    std::mt19937 random(11);
    auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 20; ++round) {
        PaintProbe probe(PaintProbe::Mode::Capture);
        std::vector<RECT> set;
        const int count = at(1, 150);
        for (int k = 0; k < count; ++k) {
            const int x = at(0, 60), y = at(0, 60);
            const RECT r{x, y, x + at(1, 25), y + at(1, 25)};
            if (at(0, 9) == 0) {
                probe.blend(r);  // text over what was there
            } else {
                probe.opaque(r);
            }
            set.push_back(r);
        }
        EXPECT_TRUE(probe.drawn() == United(set)) << "round " << round;
    }
}

}  // namespace
