// Window surfaces take their pixels from a pool of closed windows' buffers: a surface made from a
// reused buffer must still start white, and the pool must stay small whatever comes and goes. A
// surface of the same size also takes over what the closed one knew of the pixels: a paint that
// brings back the same pixels writes none, and whatever else happens (another size, other drawing,
// work still waiting at the close, an image held beyond its surface) it never skips a write whose
// pixels differ.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi/Hash64.h"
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

// Fills `r` through cairo, as text and wide lines draw.
void CairoFill(cairo_surface_t* image, const RECT& r, std::uint32_t argb) {
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                         (argb & 0xFF) / 255.0);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_mark_dirty(image);
}

constexpr std::uint32_t kFace = 0xFFD4D0C8, kInk = 0xFF3366CC;
const RECT kControl{40, 30, 90, 60};
const std::uint64_t kControlOp = plat::Hash64('D').mixRect(kControl).mix(kInk).value();

// A "sheet" painted on a new surface: the page erased, a control drawn on it where its result is
// not there already. True when the control was drawn.
bool PaintSheet(Surface& s) {
    s.fillRect(RECT{0, 0, s.width(), s.height()}, kFace);
    bool drawn = s.beginDraw(kControl, kControlOp);
    if (drawn) CairoFill(s.cairo(), kControl, kInk);
    return drawn;
}

void ExpectSheetPixels(const Surface& s) {
    const auto* pixels = s.data();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const bool inControl =
                x >= kControl.left && x < kControl.right && y >= kControl.top && y < kControl.bottom;
            ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(pixels + y * s.stride())[x],
                      inControl ? kInk : kFace)
                << x << "," << y;
        }
}

TEST(PixelBufferPool, ASheetPaintedAgainOnItsOldPixelsDrawsNothing) {
    { Surface first(kSide, kSide), second(kSide, kSide); }  // whatever the pool held before
    {
        Surface closed(kSide, kSide);
        EXPECT_TRUE(PaintSheet(closed));
        closed.settle();
    }
    Surface reopened(kSide, kSide);
    EXPECT_FALSE(PaintSheet(reopened));
    ExpectSheetPixels(reopened);
}

// The pixels a new surface finds are not the sheet's, or not known: every pixel must still be
// right, and the control is drawn unless its tiles really hold it.
TEST(PixelBufferPool, TagsLeftBehindNeverHideADifference) {
    struct Case {
        const char* name;
        int width;  // of the closed surface
        std::function<void(Surface&)> paintClosed;
        bool holdImage;  // something keeps the image after its surface and draws on it
        bool drawn;
    };
    auto sheet = [](Surface& s) {
        PaintSheet(s);
        s.settle();
    };
    const Case cases[] = {
        {"another size with as many tiles", kSide + 2, sheet, false, true},
        {"other drawing after it", kSide,
         [&](Surface& s) {
             sheet(s);
             s.beginWrite(kControl);
             CairoFill(s.cairo(), kControl, 0xFFFF0000u);
         },
         false, true},
        // The erase still waits outside the control at the close: those pixels are still red,
        // while the control's tiles were drawn and hold it.
        {"work waiting at the close", kSide,
         [](Surface& s) {
             s.fillRect(RECT{0, 0, kSide, kSide}, 0xFFFF0000u);
             s.settle();
             PaintSheet(s);
         },
         false, false},
        {"image held beyond its surface", kSide, sheet, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* held = nullptr;
        {
            Surface closed(c.width, kSide);
            c.paintClosed(closed);
            if (c.holdImage) held = cairo_surface_reference(closed.cairo());
        }
        if (held) {
            CairoFill(held, RECT{0, 0, kSide, kSide}, 0xFFFF0000u);
            cairo_surface_destroy(held);
        }
        Surface reopened(kSide, kSide);
        EXPECT_EQ(PaintSheet(reopened), c.drawn);
        ExpectSheetPixels(reopened);
    }
}

// A long series of sheets of two sizes, each painting mostly what the one before painted with a few
// changes, its controls kept and mostly copied back over an erase, checked against a plain picture
// of what each should show.
TEST(PixelBufferPool, SheetsAfterSheetsGiveThePixelsOfAPlainImage) {
    constexpr int kW = 140, kH = 130;  // large enough to be pooled, not whole tiles
    std::mt19937 random(11);
    auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::uint32_t colours[] = {0xFFFFFFFF, kFace, 0xFF000000, 0xFF808080, kInk};
    struct Op {
        int kind;  // 0 fill, 1 described drawing, 2 drawing nothing describes, 3 runs
        RECT r;
        std::uint32_t argb;
    };
    auto randomOp = [&] {
        int x = at(0, kW - 2), y = at(0, kH - 2);
        return Op{at(0, 3), RECT{x, y, std::min(kW, x + at(1, 60)), std::min(kH, y + at(1, 40))},
                  colours[at(0, 4)]};
    };
    std::vector<Op> paint;
    for (int i = 0; i < 30; ++i)
        paint.push_back(randomOp());
    // Controls: each paints a face and a drawing inside itself, its pixels are kept with the tags
    // marked before, and the page is then erased and the controls copied back, as pages repaint.
    std::vector<Op> controls;
    for (int i = 0; i < 5; ++i)
        controls.push_back(randomOp());
    for (int sheet = 0; sheet < 60; ++sheet) {
        for (int n = at(0, 3); n > 0; --n)
            paint[at(0, static_cast<int>(paint.size()) - 1)] = randomOp();
        if (at(0, 2) == 0) controls[at(0, static_cast<int>(controls.size()) - 1)] = randomOp();
        const int width = at(0, 4) ? kW : kW - 20;
        Surface s(width, kH);
        std::vector<std::uint32_t> model(static_cast<size_t>(width) * kH, 0xFFFFFFFF);
        for (const Op& op : paint) {
            RECT r{op.r.left, op.r.top, std::min<LONG>(op.r.right, width), op.r.bottom};
            if (r.left >= r.right) continue;
            switch (op.kind) {
                case 0:
                    s.fillRect(r, op.argb);
                    break;
                case 1:
                    if (s.beginDraw(r, plat::Hash64('D').mixRect(r).mix(op.argb).value()))
                        CairoFill(s.cairo(), r, op.argb);
                    break;
                case 2:
                    s.beginWrite(r);
                    CairoFill(s.cairo(), r, op.argb);
                    break;
                default: {
                    const RECT runs[] = {{r.left, r.top, r.right, r.top + 1},
                                         {r.left, r.top, r.left + 1, r.bottom}};
                    s.fillRects(runs, op.argb);
                    for (const RECT& run : runs)
                        for (int y = run.top; y < run.bottom; ++y)
                            for (int x = run.left; x < run.right; ++x)
                                model[y * width + x] = op.argb;
                    continue;
                }
            }
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    model[y * width + x] = op.argb;
        }
        auto modelFill = [&](const RECT& r, std::uint32_t argb) {
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    model[y * width + x] = argb;
        };
        std::vector<std::pair<std::shared_ptr<const plat::SavedPixels>, std::vector<std::uint32_t>>> kept;
        for (const Op& c : controls) {
            const RECT r{c.r.left, c.r.top, std::min<LONG>(c.r.right, width), c.r.bottom};
            if (r.left >= r.right) continue;
            const Surface::TagMark before = s.markTags(r);
            const RECT face{r.left, r.top + 1, r.right, r.bottom};
            s.fillRect(face, c.argb);
            modelFill(face, c.argb);
            const RECT ink{r.left, r.top, std::min<LONG>(r.left + 5, r.right),
                           std::min<LONG>(r.top + 3, r.bottom)};
            if (s.beginDraw(ink, plat::Hash64('D').mixRect(ink).mix(kInk).value()))
                CairoFill(s.cairo(), ink, kInk);
            modelFill(ink, kInk);
            std::vector<std::uint32_t> pixels;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x)
                    pixels.push_back(model[y * width + x]);
            const plat::Region region = plat::Region::rect(r);
            plat::Hash64 content;
            content.mixRegion(region).mixBytes(pixels.data(), pixels.size() * 4);
            kept.emplace_back(s.save(region, content.value(), &before), std::move(pixels));
        }
        if (at(0, 1)) {
            s.fillRect(RECT{0, 0, width, kH}, kFace);
            modelFill(RECT{0, 0, width, kH}, kFace);
            for (const auto& [saved, pixels] : kept) {
                ASSERT_TRUE(s.restore(saved));
                size_t i = 0;
                saved->region.forEachRect([&](int l, int t, int r, int b) {
                    for (int y = t; y < b; ++y)
                        for (int x = l; x < r; ++x)
                            model[y * width + x] = pixels[i++];
                });
            }
        }
        const auto* pixels = s.data();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(reinterpret_cast<const std::uint32_t*>(pixels + y * s.stride())[x],
                          model[y * width + x])
                    << x << "," << y << " in sheet " << sheet;
        // Some sheets close with work still waiting.
        if (at(0, 1)) s.fillRect(randomOp().r, colours[at(0, 4)]);
    }
}

}  // namespace
