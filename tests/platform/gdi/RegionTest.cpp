// Regions against plain sets of pixels: every combining mode, moves, erosion and coverage, over
// shapes of many bands, and the canonical form (joined bands, sorted spans) every result keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "platform/gdi/Region.h"

namespace {

using plat::Region;
using Pixels = std::set<std::pair<int, int>>;

Pixels PixelsOf(const Region& r) {
    Pixels p;
    r.forEachRect([&](int l, int t, int rr, int b) {
        for (int y = t; y < b; ++y)
            for (int x = l; x < rr; ++x)
                p.insert({x, y});
    });
    return p;
}

Pixels Combined(const Pixels& a, const Pixels& b, int mode) {
    Pixels out;
    Pixels all = a;
    all.insert(b.begin(), b.end());
    for (const auto& p : all) {
        bool inA = a.count(p) > 0, inB = b.count(p) > 0;
        bool in = mode == RGN_AND    ? inA && inB
                  : mode == RGN_OR   ? inA || inB
                  : mode == RGN_XOR  ? inA != inB
                  : mode == RGN_DIFF ? inA && !inB
                                     : inA;
        if (in) out.insert(p);
    }
    return out;
}

// Bands in order and apart, each with sorted spans that neither touch nor overlap, no two touching
// bands with the same spans; a single rectangle is simple, nothing else is.
void ExpectCanonical(const Region& r) {
    auto bands = r.bands();
    size_t rects = 0;
    for (size_t i = 0; i < bands.size(); ++i) {
        ASSERT_LT(bands[i].y0, bands[i].y1);
        auto spans = r.spans(bands[i]);
        ASSERT_FALSE(spans.empty());
        for (size_t k = 0; k < spans.size(); ++k) {
            ASSERT_LT(spans[k].x0, spans[k].x1);
            if (k > 0) {
                ASSERT_LT(spans[k - 1].x1, spans[k].x0);
            }
        }
        rects += spans.size();
        if (i == 0) continue;
        ASSERT_LE(bands[i - 1].y1, bands[i].y0);
        auto above = r.spans(bands[i - 1]);
        bool same = std::equal(above.begin(), above.end(), spans.begin(), spans.end());
        ASSERT_FALSE(bands[i - 1].y1 == bands[i].y0 && same) << "bands not joined at " << bands[i].y0;
    }
    EXPECT_EQ(r.kind(), rects == 0 ? NULLREGION : rects == 1 ? SIMPLEREGION : COMPLEXREGION);
}

// Ellipses, polygons with crossing edges, rectangles and their combinations.
std::vector<Region> Shapes() {
    std::mt19937 random(20240611);
    auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<Region> shapes = {Region(), Region::rect(3, 4, 20, 9), Region::ellipse(0, 0, 17, 23)};
    for (int i = 0; i < 12; ++i) {
        std::vector<POINT> points;
        for (int k = at(3, 7); k > 0; --k)
            points.push_back({at(-3, 30), at(-3, 30)});
        shapes.push_back(
            Region::polygon(points.data(), static_cast<int>(points.size()), i % 2 ? WINDING : ALTERNATE));
        shapes.push_back(Region::ellipse(at(-2, 10), at(-2, 10), at(12, 30), at(12, 30)));
    }
    shapes.push_back(shapes[2].combine(shapes[4], RGN_XOR));
    return shapes;
}

// The pixels whose centres a polygon holds, found pixel by pixel: a centre counts the edges that
// cross its row at or left of it, by parity (ALTERNATE) or by direction (WINDING).
Pixels PolygonCentres(const std::vector<POINT>& points, int fillMode) {
    Pixels inside;
    const size_t n = points.size();
    for (int y = -5; y < 40; ++y) {
        const double py = y + 0.5;
        for (int x = -5; x < 40; ++x) {
            int count = 0, winding = 0;
            for (size_t i = 0; i < n; ++i) {
                const POINT a = points[i], b = points[(i + 1) % n];
                if (a.y == b.y || py < std::min(a.y, b.y) || py >= std::max(a.y, b.y)) continue;
                const double cx = a.x + (py - a.y) * (b.x - a.x) / double(b.y - a.y);
                if (std::ceil(cx - 0.5) > x) continue;
                ++count;
                winding += b.y > a.y ? 1 : -1;
            }
            if (fillMode == WINDING ? winding != 0 : count % 2 != 0) inside.insert({x, y});
        }
    }
    return inside;
}

// Crossing edges, shared corners and edges on pixel centres make rows whose crossings come out of
// order or give spans that touch: the rows still hold exactly the pixels the polygon holds.
TEST(Region, PolygonsHoldThePixelsWhoseCentresTheyContain) {
    std::mt19937 random(20261222);
    auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int i = 0; i < 200; ++i) {
        std::vector<POINT> points;
        for (int k = at(3, 9); k > 0; --k)
            points.push_back({at(-3, 33), at(-3, 33)});
        for (int mode : {ALTERNATE, WINDING}) {
            Region r = Region::polygon(points.data(), static_cast<int>(points.size()), mode);
            ASSERT_EQ(PixelsOf(r), PolygonCentres(points, mode)) << "polygon " << i << " mode " << mode;
            ExpectCanonical(r);
        }
    }
}

// Edges from far outside the rows drawn, on both sides of the size up to which crossings are stepped
// in whole numbers, cross the rows where each centre's own test puts them.
TEST(Region, PolygonsReachingFarOutsideHoldTheSameCentres) {
    const int far[] = {1 << 19, (1 << 20) - 1, 1 << 20, (1 << 20) + 1, 3 << 20, 1 << 28};
    for (int d : far)
        for (int mode : {ALTERNATE, WINDING}) {
            const std::vector<POINT> points = {{-d, -d + 7}, {d / 2, 3}, {31, 17},
                                               {d, d},       {-3, 35},   {12, 21}};
            Region r =
                Region::polygon(points.data(), static_cast<int>(points.size()), mode, RECT{-5, -5, 40, 40});
            Pixels inWindow;
            r.intersect(RECT{-5, -5, 40, 40}).forEachRect([&](int l, int t, int rr, int b) {
                for (int y = t; y < b; ++y)
                    for (int x = l; x < rr; ++x)
                        inWindow.insert({x, y});
            });
            ASSERT_EQ(inWindow, PolygonCentres(points, mode)) << "reach " << d << " mode " << mode;
        }
}

TEST(Region, CombiningAgreesWithPixelSetsInEveryMode) {
    std::vector<Region> shapes = Shapes();
    for (size_t i = 0; i < shapes.size(); ++i)
        for (size_t j = 0; j < shapes.size(); j += 3)
            for (int mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY}) {
                Region r = shapes[i].combine(shapes[j], mode);
                ASSERT_EQ(PixelsOf(r), Combined(PixelsOf(shapes[i]), PixelsOf(shapes[j]), mode))
                    << i << " with " << j << " in mode " << mode;
                ExpectCanonical(r);
                RECT cut{2, 5, 14, 19};
                ASSERT_EQ(PixelsOf(shapes[i].intersect(cut)),
                          PixelsOf(shapes[i].intersect(Region::rect(cut))));
            }
}

TEST(Region, MovingErodingAndCoveringAgreeWithPixels) {
    for (const Region& shape : Shapes()) {
        Pixels pixels = PixelsOf(shape);
        Pixels moved;
        for (auto [x, y] : pixels)
            moved.insert({x + 5, y - 3});
        EXPECT_EQ(PixelsOf(shape.offset(5, -3)), moved);

        Pixels core;
        for (auto [x, y] : pixels)
            if (pixels.count({x - 1, y}) && pixels.count({x + 1, y}) && pixels.count({x, y - 1}) &&
                pixels.count({x, y + 1}))
                core.insert({x, y});
        Region eroded = shape.eroded(1, 1);
        EXPECT_EQ(PixelsOf(eroded), core);
        ExpectCanonical(eroded);

        for (RECT r :
             {RECT{0, 0, 4, 4}, RECT{5, 5, 9, 7}, RECT{3, 4, 20, 9}, RECT{8, 8, 9, 9}, RECT{6, 6, 6, 9}}) {
            bool all = true;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    all = all && pixels.count({x, y});
            EXPECT_EQ(shape.covers(r), all);
        }
    }
}

TEST(Region, HugeCoordinatesAreHeldAtTheLimit) {
    Region big = Region::rect(-100, -100, 100, 100).offset(Region::kLimit, 0);
    EXPECT_EQ(big.bounds().right, Region::kLimit);
    EXPECT_EQ(big.bounds().left, Region::kLimit - 100);
    EXPECT_TRUE(Region::rect(0, 0, 10, 10).offset(3 * Region::kLimit, 0).empty());
    const POINT far[] = {
        {-2'000'000'000, -2'000'000'000}, {2'000'000'000, -2'000'000'000}, {0, 2'000'000'000}};
    Region clipped = Region::polygon(far, 3, ALTERNATE, RECT{0, 0, 50, 50});
    EXPECT_EQ(clipped.bounds().left, -Region::kLimit);
    EXPECT_EQ(clipped.bounds().bottom, 50);
    EXPECT_TRUE(clipped.covers(RECT{-5, 1, 5, 4}));
    ExpectCanonical(clipped);
}

}  // namespace
