// Window surfaces take their pixels from a pool of closed windows' buffers: a surface made from a
// reused buffer must still start white, and the pool must stay small whatever comes and goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/gdi/PixelBufferPool.h"
#include "platform/gdi/Surface.h"

namespace {

using plat::Surface;

constexpr int kSide = 300;  // large enough to be pooled

TEST(PixelBufferPool, AReusedBufferStartsWhite) {
    {
        Surface used(kSide, kSide);
        used.fillRect(RECT{0, 0, kSide, kSide}, 0xFFFF0000u);
        used.settle();
        ASSERT_EQ(used.pixel(10, 10), RGB(255, 0, 0));
    }
    size_t kept = plat::PooledPixelBytes();
    ASSERT_GE(kept, size_t{kSide} * kSide * 4);
    Surface reused(kSide, kSide);
    EXPECT_LT(plat::PooledPixelBytes(), kept);  // it took the buffer back
    for (int y : {0, 1, kSide / 2, kSide - 1})
        for (int x : {0, 7, kSide / 2, kSide - 1})
            EXPECT_EQ(reused.pixel(x, y), RGB(255, 255, 255)) << x << "," << y;
    // Drawn on part of it, the rest is still white.
    reused.fillRect(RECT{0, 0, 20, 20}, 0xFF0000FFu);
    EXPECT_EQ(reused.pixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(reused.pixel(25, 5), RGB(255, 255, 255));
}

TEST(PixelBufferPool, KeepsTheLastBufferOnly) {
    std::vector<std::unique_ptr<Surface>> many;
    for (int i = 0; i < 8; ++i)
        many.push_back(std::make_unique<Surface>(kSide + 10 * i, kSide));
    many.clear();
    EXPECT_EQ(plat::PooledPixelBytes(), size_t{kSide + 70} * kSide * 4);
    // Small images and huge ones do not come from it.
    size_t before = plat::PooledPixelBytes();
    { Surface small(16, 16); }
    { Surface huge(2000, 2000); }
    EXPECT_EQ(plat::PooledPixelBytes(), before);
}

}  // namespace
