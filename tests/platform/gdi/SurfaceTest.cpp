// The surface's tiles: fills and copies that wait in their tiles, small fills written at once,
// drawing that is skipped when the tiles hold its result, must always leave the pixels a plain
// image would have. A long random series of operations runs on a surface and on a plain array side
// by side, reading back at random moments; and a repaint that rebuilds what is there is shown to
// write nothing.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/Hash64.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/Surface.h"

namespace {

using plat::Region;
using plat::Surface;

constexpr int kWidth = 70, kHeight = 53;  // not whole tiles

// A plain picture of what the surface should hold.
struct Model {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0xFFFFFFFF);
    void fill(const RECT& r, std::uint32_t argb) {
        for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, kHeight); ++y)
            for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, kWidth); ++x)
                pixels[y * kWidth + x] = argb;
    }
};

COLORREF Colour(std::uint32_t argb) {
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

std::uint32_t At(const Surface& s, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(s.data() + y * s.stride());
    return row[x];
}

// Fills `r` through cairo, as text and wide lines draw.
void CairoFill(Surface& s, const RECT& r, std::uint32_t argb) {
    cairo_t* cr = cairo_create(s.cairo());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                         (argb & 0xFF) / 255.0);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    cairo_destroy(cr);
}

TEST(SurfaceTiles, WaitingWorkAlwaysGivesThePixelsOfAPlainImage) {
    std::mt19937 random(7);
    auto at = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::uint32_t colours[] = {0xFFFFFFFF, 0xFFD4D0C8, 0xFF000000, 0xFF808080, 0xFF3366CC};
    auto colour = [&] { return colours[at(0, 4)]; };
    // Paints repeat the same rectangles (an erase, a control's face, its edges), so most come from
    // a few; the rest are anywhere.
    const RECT usual[] = {{0, 0, kWidth, kHeight}, {3, 2, 40, 30},  {3, 29, 40, 30}, {16, 16, 32, 32},
                          {20, 5, 60, 6},          {20, 5, 21, 40}, {1, 40, 69, 52}, {33, 17, 47, 25}};
    auto rect = [&] {
        if (at(0, 9) < 7) return usual[at(0, 7)];
        switch (at(0, 3)) {
            case 0:
                return RECT{0, 0, kWidth, kHeight};
            case 1: {
                int x = at(0, kWidth - 1), y = at(0, kHeight - 1);
                return at(0, 1) ? RECT{x, y, std::min(kWidth, x + at(1, 40)), y + 1}
                                : RECT{x, y, x + 1, std::min(kHeight, y + 30)};
            }
            default: {
                int x = at(0, kWidth - 2), y = at(0, kHeight - 2);
                return RECT{x, y, std::min(kWidth, x + at(1, 40)), std::min(kHeight, y + at(1, 30))};
            }
        }
    };

    Surface surface(kWidth, kHeight);
    Model model;
    struct Kept {
        std::shared_ptr<const plat::SavedPixels> saved;
        std::vector<std::uint32_t> pixels;  // what the model held
    };
    std::vector<Kept> kept;
    // Keeps the pixels of `region` as they are in the model, under a key only equal pixels share.
    auto keep = [&](const Region& region, const Surface::TagMark* before) {
        Kept k;
        region.forEachRect([&](int l, int t, int r, int b) {
            for (int y = t; y < b; ++y)
                for (int x = l; x < r; ++x)
                    k.pixels.push_back(model.pixels[y * kWidth + x]);
        });
        plat::Hash64 content;
        content.mixRegion(region).mixBytes(k.pixels.data(), k.pixels.size() * 4);
        k.saved = surface.save(region, content.value(), before);
        kept.push_back(k);
        if (kept.size() > 6) kept.erase(kept.begin());
        return k.saved->pixels == k.pixels;
    };
    for (int step = 0; step < 4000; ++step) {
        switch (at(0, 10)) {
            case 0:
            case 1: {
                RECT r = rect();
                std::uint32_t c = colour();
                surface.fillRect(r, c);
                model.fill(r, c);
                break;
            }
            case 2: {  // small rectangles written at once, as the runs of a line are
                std::vector<RECT> runs;
                plat::Hash64 what('R');
                for (int n = at(1, 12); n > 0; --n) {
                    RECT r = at(0, 3) ? usual[at(3, 5)] : rect();
                    runs.push_back(r);
                    what.mixRect(r);
                }
                std::uint32_t c = colour();
                // Described by the caller (the same runs always get the same hash) or not at all.
                surface.fillRects(runs, c, at(0, 1) ? what.value() : 0);
                for (const RECT& r : runs)
                    model.fill(r, c);
                break;
            }
            case 3: {  // save a round or a rectangle; its content key is its pixels'
                Region region = at(0, 1) ? Region::ellipse(at(-5, 30), at(-5, 30), at(20, 80), at(10, 60))
                                               .intersect(RECT{0, 0, kWidth, kHeight})
                                         : Region::rect(rect());
                if (region.empty()) break;
                ASSERT_TRUE(keep(region, nullptr)) << "step " << step;
                break;
            }
            case 10: {  // a control's paint: tags marked, a fill and a drawing inside it, its pixels kept
                const RECT control = rect();
                const Surface::TagMark before = surface.markTags(control);
                const RECT face{control.left + 1, control.top, control.right, control.bottom};
                std::uint32_t c = colour();
                surface.fillRect(face, c);
                model.fill(face, c);
                const RECT ink{control.left, control.top, std::min<LONG>(control.left + 3, control.right),
                               std::min<LONG>(control.top + 2, control.bottom)};
                c = colour();
                if (surface.beginDraw(ink, plat::Hash64('D').mixRect(ink).mix(c).value()))
                    CairoFill(surface, ink, c);
                model.fill(ink, c);
                ASSERT_TRUE(keep(Region::rect(control), &before)) << "step " << step;
                break;
            }
            case 4:
            case 5: {
                if (kept.empty()) break;
                const Kept& k = kept[at(0, static_cast<int>(kept.size()) - 1)];
                surface.restore(k.saved);
                size_t i = 0;
                k.saved->region.forEachRect([&](int l, int t, int r, int b) {
                    for (int y = t; y < b; ++y)
                        for (int x = l; x < r; ++x)
                            model.pixels[y * kWidth + x] = k.pixels[i++];
                });
                break;
            }
            case 6: {  // a described drawing, skipped when its result is there
                RECT r = rect();
                std::uint32_t c = colour();
                std::uint64_t op = plat::Hash64('D').mixRect(r).mix(c).value();
                if (surface.beginDraw(r, op)) CairoFill(surface, r, c);
                model.fill(r, c);
                break;
            }
            case 7: {  // a drawing nothing describes
                RECT r = rect();
                std::uint32_t c = colour();
                surface.beginWrite(r);
                CairoFill(surface, r, c);
                model.fill(r, c);
                break;
            }
            case 8: {
                int x = at(0, kWidth - 1), y = at(0, kHeight - 1);
                ASSERT_EQ(surface.pixel(x, y), Colour(model.pixels[y * kWidth + x]))
                    << "pixel " << x << "," << y << " at step " << step;
                break;
            }
            default:
                if (at(0, 1)) surface.settle();
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x)
                        ASSERT_EQ(At(surface, x, y), model.pixels[y * kWidth + x])
                            << x << "," << y << " at step " << step;
                break;
        }
    }
}

// A page's erase waits in its tiles, and a control's background filled next, or its pixels copied
// back, lies somewhere in a tile: the erase colour is written only around it, which must leave the
// pixels of both wherever the background lies, whether the tile was all of one colour before or
// not, and whatever shape the copied pixels have.
TEST(SurfaceTiles, AnEraseAndTheFillOrCopyAfterItGiveBothColours) {
    const std::uint32_t face = 0xFFD4D0C8, field = 0xFFFFFFFF, mark = 0xFF3366CC, ink = 0xFF000000;
    struct Case {
        const char* name;
        RECT background;
    };
    // Rectangles in the tile at (16, 16)-(32, 32) of a 70 x 53 surface, or across its edges.
    const Case cases[] = {
        {"inside", {19, 20, 27, 29}},        {"at the tile's top", {19, 16, 27, 22}},
        {"at its bottom", {18, 25, 30, 32}}, {"at its left", {16, 18, 21, 30}},
        {"at its right", {26, 17, 32, 31}},  {"whole rows", {16, 20, 32, 24}},
        {"whole columns", {22, 16, 25, 32}}, {"the whole tile", {16, 16, 32, 32}},
        {"over a corner", {10, 10, 20, 21}}, {"one pixel", {31, 31, 32, 32}},
    };
    // A frame (a border two pixels wide) has rows of two spans in one tile.
    enum class Then { Fill, CopyRectangle, CopyRound, CopyFrame };
    for (const Case& c : cases)
        for (Then then : {Then::Fill, Then::CopyRectangle, Then::CopyRound, Then::CopyFrame})
            // The erase either brings a new colour or the tile's own one over something drawn on it.
            for (bool newColour : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (then == Then::Fill ? ", filled" : ", copied") +
                             (newColour ? ", erased in a new colour" : ", erased over a drawing"));
                Surface surface(kWidth, kHeight);
                Model model;
                auto fill = [&](const RECT& r, std::uint32_t argb) {
                    surface.fillRect(r, argb);
                    model.fill(r, argb);
                };
                fill(RECT{0, 0, kWidth, kHeight}, face);
                std::shared_ptr<const plat::SavedPixels> saved;
                Model copied;
                if (then != Then::Fill) {
                    // The control's pixels: its field with a line across, saved as a rectangle or
                    // as a round.
                    const RECT& b = c.background;
                    fill(b, field);
                    fill(RECT{b.left, (b.top + b.bottom) / 2, b.right, (b.top + b.bottom) / 2 + 1}, ink);
                    Region region = Region::rect(b);
                    if (then == Then::CopyRound) region = Region::ellipse(b.left, b.top, b.right, b.bottom);
                    if (then == Then::CopyFrame)
                        region = region.combine(
                            Region::rect(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2), RGN_DIFF);
                    saved = surface.save(region, 99);
                    // What the copy leaves: the erase, and the saved pixels inside the region.
                    copied.fill(RECT{0, 0, kWidth, kHeight}, newColour ? mark : face);
                    region.forEachRect([&](int l, int t, int r, int bo) {
                        for (int y = t; y < bo; ++y)
                            for (int x = l; x < r; ++x)
                                copied.pixels[y * kWidth + x] = model.pixels[y * kWidth + x];
                    });
                    fill(RECT{0, 0, kWidth, kHeight}, face);
                }
                if (!newColour) fill(RECT{17, 18, 30, 23}, mark);
                surface.settle();
                fill(RECT{0, 0, kWidth, kHeight}, newColour ? mark : face);
                if (then == Then::Fill) {
                    fill(c.background, field);
                } else {
                    ASSERT_TRUE(surface.restore(saved));
                    model = copied;
                }
                surface.settle();
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x)
                        ASSERT_EQ(At(surface, x, y), model.pixels[y * kWidth + x]) << x << "," << y;
            }
}

// A fill finds the tiles it covers whole row by row: its edges on tile edges, inside tiles, at the
// image's edge (not a whole tile), or within one tile must fill exactly its pixels, over a surface
// whose tiles were filled, partly filled and drawn on before.
TEST(SurfaceTiles, AFillCoversExactlyItsPixelsWhereverItsEdgesLie) {
    const std::uint32_t face = 0xFFD4D0C8, ink = 0xFF000000, mark = 0xFF3366CC;
    const int xs[] = {0, 5, 16, 31, 32, 48, 64, 69, kWidth};
    const int ys[] = {0, 7, 16, 33, 48, kHeight};
    for (int left : xs)
        for (int right : xs)
            for (int top : ys)
                for (int bottom : ys) {
                    if (left >= right || top >= bottom) continue;
                    const RECT r{left, top, right, bottom};
                    SCOPED_TRACE(std::to_string(left) + "," + std::to_string(top) + " - " +
                                 std::to_string(right) + "," + std::to_string(bottom));
                    Surface surface(kWidth, kHeight);
                    Model model;
                    for (auto [before, colour] : {std::pair{RECT{0, 0, kWidth, kHeight}, face},
                                                  std::pair{RECT{10, 10, 40, 20}, ink}}) {
                        surface.fillRect(before, colour);
                        model.fill(before, colour);
                    }
                    const RECT drawn{30, 30, 60, 50};
                    surface.beginWrite(drawn);
                    CairoFill(surface, drawn, ink);
                    model.fill(drawn, ink);
                    surface.fillRect(r, mark);
                    model.fill(r, mark);
                    surface.settle();
                    for (int y = 0; y < kHeight; ++y)
                        for (int x = 0; x < kWidth; ++x)
                            ASSERT_EQ(At(surface, x, y), model.pixels[y * kWidth + x]) << x << "," << y;
                }
}

TEST(SurfaceTiles, ARepaintThatRebuildsWhatIsThereWritesNoPixel) {
    Surface surface(64, 48);
    const std::uint32_t face = 0xFFD4D0C8, field = 0xFFFFFFFF;
    // A "page": erased, a "control" on it painted and saved, then copied back on every repaint.
    auto erase = [&] { surface.fillRect(RECT{0, 0, 64, 48}, face); };
    erase();
    surface.fillRect(RECT{10, 9, 50, 29}, field);
    surface.fillRect(RECT{10, 28, 50, 29}, 0xFF808080);
    auto saved = surface.save(Region::rect(10, 9, 50, 29), 42);
    surface.settle();
    // Repaints of the same page leave the tiles as they were after the first of them.
    erase();
    ASSERT_TRUE(surface.restore(saved));
    surface.settle();

    // Pixels changed behind the surface's back show whether anything is written.
    auto* raw = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.cairo()));
    const int stride = surface.stride() / 4;
    raw[2 * stride + 2] = 0xFF0000FF;    // on the page
    raw[15 * stride + 20] = 0xFF0000FF;  // inside the control
    for (int i = 0; i < 3; ++i) {
        erase();
        ASSERT_TRUE(surface.restore(saved));
        surface.settle();
    }
    EXPECT_EQ(raw[2 * stride + 2], 0xFF0000FFu);
    EXPECT_EQ(raw[15 * stride + 20], 0xFF0000FFu);

    // A change is painted: the control's pixels become the page's.
    erase();
    surface.settle();
    EXPECT_EQ(raw[15 * stride + 20], face);
    // Another surface of this size (a sheet opened again) gets the pixels on the same tiles; one of
    // another size does not.
    Surface other(64, 48);
    ASSERT_TRUE(other.restore(saved));
    EXPECT_EQ(other.pixel(20, 15), Colour(field));
    EXPECT_EQ(other.pixel(20, 28), RGB(0x80, 0x80, 0x80));
    EXPECT_EQ(other.pixel(5, 5), RGB(255, 255, 255));  // outside the saved pixels: as it was
    Surface narrower(48, 48);
    EXPECT_FALSE(narrower.restore(saved));
}

// Small rectangles of the colour a tile is waiting to be filled with are written at once when the
// same call writes to other tiles. The pixels under them then are no longer what the tile's tags
// say, although a whole fill waits: what comes after must not take them for the old pixels.
TEST(SurfaceTiles, RunsWrittenUnderAWaitingFillAreNotTakenForTheOldPixels) {
    const std::uint32_t white = 0xFFFFFFFF, face = 0xFFD4D0C8, ink = 0xFF000000;
    const RECT run{2, 2, 20, 3};  // across the first tile (waiting for its fill) and the next
    // The run written as a fill of small rectangles, or gathered with its tiles (as lines are).
    using Write = std::function<void(Surface&, std::uint32_t)>;
    const std::pair<const char*, Write> writers[] = {
        {"fillRects", [&](Surface& s, std::uint32_t c) { s.fillRects(std::span<const RECT>(&run, 1), c); }},
        {"fillGathered",
         [&](Surface& s, std::uint32_t c) {
             const Surface::TilePart parts[] = {{0, {2, 2, 16, 3}}, {1, {0, 2, 4, 3}}};
             s.fillGathered(std::span<const RECT>(&run, 1), parts, c, 0);
         }},
    };
    const Write* write = nullptr;
    // Erased, the next tile made different, the run drawn.
    auto erase = [&](Surface& s, std::uint32_t colour, bool withRun) {
        s.fillRect(RECT{0, 0, 64, 48}, colour);
        s.fillRect(RECT{16, 0, 32, 16}, ink);
        if (withRun) (*write)(s, colour);
    };
    struct Case {
        const char* name;
        std::function<void(Surface&)> paint;
        std::uint32_t inFirst, inNext;  // at (5, 2) and (17, 2), in the run
    };
    const Case cases[] = {
        {"a repaint coming back to the tag of the last paint",
         [&](Surface& s) {
             for (bool withRun : {false, true}) {
                 erase(s, white, withRun);
                 s.fillRect(RECT{0, 0, 16, 8}, face);  // over the run: the tile's tag is its last one
                 s.settle();
             }
         },
         face, white},
        {"an erase to the colour the tile was all of",
         [&](Surface& s) {
             s.fillRect(RECT{0, 0, 64, 48}, face);
             s.settle();
             erase(s, white, true);
             s.fillRect(RECT{0, 0, 64, 48}, face);
         },
         face, face},
    };
    for (const auto& [writer, how] : writers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(writer) + ": " + c.name);
            write = &how;
            Surface surface(64, 48);
            c.paint(surface);
            EXPECT_EQ(surface.pixel(5, 2), Colour(c.inFirst));
            EXPECT_EQ(surface.pixel(17, 2), Colour(c.inNext));
        }
}

}  // namespace
