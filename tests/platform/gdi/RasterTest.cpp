// Pixel conventions of the raster back end where pages rely on them: which pixels a shape covers,
// no anti-aliasing, clipping and the viewport origin.
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "platform/gdi/PaintProbe.h"
#include "tests/platform/gdi/GdiFixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255),
                   kBlack = RGB(0, 0, 0);

class GdiRaster : public GdiFixture {
protected:
    // Selects a fresh pen and brush for one drawing call, and deletes them afterwards.
    template <typename Draw>
    void with(HPEN pen, HBRUSH brush, Draw draw) {
        HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
        draw();
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
};

TEST_F(GdiRaster, RectangleOutlinesWithPenFillsWithBrushAndLeavesRightAndBottomEdgeOut) {
    with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue), [&] { Rectangle(dc, 2, 3, 10, 9); });
    EXPECT_EQ(Show(ink()), "2,3,10,9");
    for (int x = 2; x < 10; ++x)
        EXPECT_TRUE(at(x, 3) == kRed && at(x, 8) == kRed) << x;
    for (int y = 3; y < 9; ++y)
        EXPECT_TRUE(at(2, y) == kRed && at(9, y) == kRed) << y;
    EXPECT_EQ(count(kBlue), 6 * 4);
    EXPECT_EQ(count(kBlue, {3, 4, 9, 8}), 6 * 4);
    EXPECT_EQ(colors(), (std::set<COLORREF>{kPaper, kRed, kBlue}));  // nothing blended
}

TEST_F(GdiRaster, NullPenAndHollowBrushDrawNothingOfTheirOwn) {
    with(CreatePen(PS_NULL, 1, kRed), CreateSolidBrush(kBlue), [&] { Rectangle(dc, 2, 3, 10, 9); });
    // Without a pen the fill stops one pixel short on the right and bottom, as on the desktop.
    EXPECT_EQ(Show(ink()), "2,3,9,8");
    EXPECT_EQ(count(kRed), 0);

    surface->fill(kPaper);
    with(CreatePen(PS_SOLID, 1, kRed), static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)),
         [&] { Ellipse(dc, 2, 3, 20, 19); });
    EXPECT_EQ(count(kWhite), 0);
    EXPECT_EQ(at(11, 11), kPaper);
    EXPECT_GT(count(kRed), 40);
}

TEST_F(GdiRaster, LineToLeavesOutItsLastPixelAndMovesTheCurrentPosition) {
    with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue), [&] {
        MoveToEx(dc, 1, 1, nullptr);
        LineTo(dc, 6, 1);  // horizontal: 1..5
        LineTo(dc, 6, 5);  // vertical from the last point: 1..4
        MoveToEx(dc, 10, 10, nullptr);
        LineTo(dc, 14, 14);  // diagonal: (10,10)..(13,13)
    });
    EXPECT_EQ(count(kRed, {1, 1, 6, 2}), 5);
    EXPECT_EQ(at(6, 1), kRed);  // drawn by the second line
    EXPECT_EQ(at(6, 5), kPaper);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(at(10 + i, 10 + i), kRed);
    EXPECT_EQ(at(14, 14), kPaper);
    EXPECT_EQ(count(kRed), 5 + 4 + 4);
    POINT pos{};
    MoveToEx(dc, 0, 0, &pos);
    EXPECT_EQ(pos.x, 14);
    EXPECT_EQ(pos.y, 14);
}

// Step i of a line from a to b (L steps along its major axis, A along the other) is at minor
// offset floor((2 i A + L) / 2L). Lines in every direction, steep and flat, partly outside the
// clip and the surface, set exactly those pixels that fall inside the clip.
TEST_F(GdiRaster, SolidLinesSetThePixelsOfTheSteppingRuleInEveryDirection) {
    const RECT clip{5, 4, 58, 44};
    make(64, 48, {}, clip);
    const POINT ends[][2] = {{{10, 10}, {50, 17}},
                             {{50, 17}, {10, 10}},
                             {{30, 2}, {34, 46}},
                             {{34, 46}, {30, 2}},
                             {{7, 40}, {40, 7}},
                             {{40, 7}, {7, 40}},
                             {{-20, 30}, {90, 12}},
                             {{20, -9}, {45, 70}},
                             {{3, 20}, {61, 21}},
                             {{12, 5}, {13, 43}},
                             {{6, 6}, {57, 43}},
                             {{20, 20}, {20, 20}},
                             // the minor coordinate leaving the clip at one end or both
                             {{6, 2}, {57, 46}},
                             {{57, 46}, {6, 2}},
                             {{2, 4}, {12, 46}},
                             {{12, 46}, {2, 4}},
                             {{-30, 60}, {90, -12}},
                             {{60, -3}, {-2, 50}}};
    for (const auto& [a, b] : ends) {
        surface->fill(kPaper);
        HPEN pen = CreatePen(PS_SOLID, 1, kRed);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
        SelectObject(dc, old);
        DeleteObject(pen);

        const long long dx = b.x - a.x, dy = b.y - a.y;
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        const long long len = std::max(std::llabs(dx), std::llabs(dy)), minor = xMajor ? dy : dx;
        std::set<std::pair<int, int>> expected;
        for (long long i = 0; i < len; ++i) {
            long long m = (xMajor ? dx : dy) > 0 ? i : -i;
            long long n = (2 * i * std::llabs(minor) + len) / (2 * len) * (minor < 0 ? -1 : 1);
            int x = static_cast<int>(xMajor ? a.x + m : a.x + n),
                y = static_cast<int>(xMajor ? a.y + n : a.y + m);
            if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom) expected.insert({x, y});
        }
        std::set<std::pair<int, int>> drawn;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                if (at(x, y) == kRed) drawn.insert({x, y});
        EXPECT_EQ(drawn, expected) << a.x << "," << a.y << " to " << b.x << "," << b.y;
    }
}

// The rows of shapes and the runs of lines are written at once on settled pixels, and wait in
// their tiles behind an erase that waits there: a repaint that brings back what is there then
// writes no pixel. The larger surfaces have rows across more tiles than one write gathers.
TEST_F(GdiRaster, ShapeRowsGiveTheSamePixelsSettledOrBehindAnEraseWhichARepaintDrops) {
    const struct { int width, height; } sizes[] = {{64, 48}, {640, 96}, {1280, 48}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        make(size.width, size.height);
        const int w = size.width, h = size.height;
        auto sx = [&](int x) { return x * w / 64; };
        auto sy = [&](int y) { return y * h / 48; };
        const POINT points[] = {
            {sx(5), sy(5)}, {sx(58), sy(10)}, {sx(40), sy(44)}, {sx(20), sy(30)}, {sx(8), sy(40)}};
        const RECT box{sx(12), sy(8), sx(52), sy(40)};
        const plat::Region polygon = plat::Region::polygon(points, 5, ALTERNATE);
        const plat::Region ellipse = plat::Region::ellipse(box.left, box.top, box.right, box.bottom);
        auto fill = [&](HRGN region, COLORREF colour) {
            HBRUSH brush = CreateSolidBrush(colour);
            FillRgn(dc, region, brush);
            DeleteObject(brush);
            DeleteObject(region);
        };
        auto shapes = [&] {  // two shapes over the same tiles, and a line along the bottom under them
            with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kWhite), [&] {
                MoveToEx(dc, 0, h - 1, nullptr);
                LineTo(dc, w, h - 4);
                LineTo(dc, 0, h - 3);
            });
            fill(CreatePolygonRgn(points, 5, ALTERNATE), kBlue);
            fill(CreateEllipticRgn(box.left, box.top, box.right, box.bottom), kBlack);
            surface->settle();
        };
        auto paint = [&] {
            HBRUSH page = CreateSolidBrush(kWhite);
            RECT all{0, 0, w, h};
            FillRect(dc, &all, page);
            DeleteObject(page);
            shapes();
        };
        std::vector<COLORREF> settled;
        auto expectShapes = [&](const char* how) {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    COLORREF want = ellipse.contains(x, y) ? kBlack : polygon.contains(x, y) ? kBlue : kWhite;
                    const COLORREF got = at(x, y);
                    if (want == kWhite && got == kRed) want = kRed;  // the line's pixels
                    ASSERT_EQ(got, want) << how << " " << x << "," << y;
                    if (settled.size() < static_cast<size_t>(w * h))
                        settled.push_back(got);
                    else
                        ASSERT_EQ(got, settled[static_cast<size_t>(y * w + x)])
                            << how << " " << x << "," << y;
                }
        };
        surface->fill(kWhite);
        shapes();
        expectShapes("settled");
        EXPECT_GE(count(kRed, {0, h - 4, w, h}), w);  // the line drew its way across

        paint();
        expectShapes("behind an erase");
        // A pixel changed behind the surface's back shows whether the next repaints write it.
        const int px = sx(30), py = sy(20);
        ASSERT_EQ(at(px, py), kBlack);
        auto* raw = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface->cairo()));
        raw[py * (surface->stride() / 4) + px] = 0xFF00FF00;
        paint();
        paint();
        EXPECT_EQ(at(px, py), RGB(0, 255, 0));
    }
}

// Line runs are written together with the next runs of their colour, yet whatever is drawn or
// read after them finds them drawn: later drawing covers them, reads and copies see them.
TEST_F(GdiRaster, DrawingAfterLineRunsCoversThemAndReadsSeeThem) {
    auto redLine = [&] {
        with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kWhite), [&] {
            MoveToEx(dc, 2, 10, nullptr);
            LineTo(dc, 60, 10);
        });
    };
    const struct {
        const char* name;
        std::function<void()> after;
        COLORREF at30;  // the line's pixel at (30, 10) afterwards
    } cases[] = {
        {"a wide pen drawn by cairo",
         [&] {
             with(CreatePen(PS_SOLID, 3, kBlue), CreateSolidBrush(kWhite), [&] {
                 MoveToEx(dc, 30, 2, nullptr);
                 LineTo(dc, 30, 20);
             });
         },
         kBlue},
        {"a fill that waits in its tiles",
         [&] {
             HBRUSH brush = CreateSolidBrush(kBlue);
             RECT r{20, 0, 40, 48};
             FillRect(dc, &r, brush);
             DeleteObject(brush);
         },
         kBlue},
        {"a line of another colour",
         [&] {
             with(CreatePen(PS_SOLID, 1, kBlack), CreateSolidBrush(kWhite), [&] {
                 MoveToEx(dc, 30, 0, nullptr);
                 LineTo(dc, 30, 40);
             });
         },
         kBlack},
        {"nothing", [] {}, kRed},
    };
    for (const auto& c : cases) {
        surface->fill(kPaper);
        redLine();
        c.after();
        EXPECT_EQ(at(30, 10), c.at30) << c.name;
        EXPECT_EQ(at(10, 10), kRed) << c.name;
        // A copy into another context takes the pixels as they are.
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 64, 48);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, 64, 48, dc, 0, 0, SRCCOPY);
        EXPECT_EQ(GetPixel(memory, 10, 10), kRed) << c.name;
        EXPECT_EQ(GetPixel(memory, 30, 10), c.at30) << c.name;
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
}

// Every tile that a line run or a shape row reaches learns of it, also where the run or row
// crosses a tile edge (tiles are 16 pixels): a fill of the whole surface in the colour the tiles
// had before then covers it, instead of finding them unchanged.
TEST_F(GdiRaster, AFillOverRunsAndRowsAcrossTileEdgesCoversThemAll) {
    auto line = [&](POINT a, POINT b) {
        return [=, this] {
            with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kWhite), [&] {
                MoveToEx(dc, a.x, a.y, nullptr);
                LineTo(dc, b.x, b.y);
            });
        };
    };
    const struct {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"a flat line across a column edge", line({5, 10}, {40, 13})},
        {"a steep line across a row edge", line({10, 5}, {13, 40})},
        {"a steep line going up", line({45, 40}, {41, 3})},
        {"a diagonal across a corner", line({10, 10}, {22, 22})},
        {"a flat line going down across a row edge inside a column", line({1, 5}, {60, 30})},
        {"a steep line going right across a column edge inside a row", line({5, 2}, {30, 46})},
        {"a flat line going up and left across both edges", line({62, 40}, {1, 9})},
        {"a steep line across a corner one step short of it", line({17, 47}, {14, 0})},
        {"a row across every column", line({0, 20}, {64, 20})},
        {"an outlined circle across a column edge",
         [&] {
             with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue), [&] { Ellipse(dc, 9, 4, 24, 19); });
         }},
        {"an elliptic region across both edges",
         [&] {
             HRGN region = CreateEllipticRgn(7, 6, 26, 27);
             HBRUSH brush = CreateSolidBrush(kRed);
             FillRgn(dc, region, brush);
             DeleteObject(brush);
             DeleteObject(region);
         }},
        {"a polygon whose rows cross several column edges, over settled tiles",
         [&] {
             surface->settle();  // no work waits: the rows go straight into their tiles
             const POINT points[] = {{3, 2}, {61, 5}, {58, 9}, {6, 8}};
             with(CreatePen(PS_NULL, 1, kRed), CreateSolidBrush(kRed), [&] { Polygon(dc, points, 4); });
         }},
    };
    for (const auto& c : cases) {
        surface->fill(kPaper);
        c.draw();
        ASSERT_GT(count(kRed), 0) << c.name;
        HBRUSH paper = CreateSolidBrush(kPaper);
        const RECT all{0, 0, 64, 48};
        FillRect(dc, &all, paper);
        DeleteObject(paper);
        EXPECT_EQ(count(kPaper), 64 * 48) << c.name;
    }
}

TEST_F(GdiRaster, StyledPensLeaveGapsFilledWithTheBackgroundWhenOpaque) {
    auto line = [&](int mode) {
        surface->fill(kPaper);
        SetBkMode(dc, mode);
        SetBkColor(dc, kWhite);
        with(CreatePen(PS_DOT, 1, kRed), CreateSolidBrush(kBlue), [&] {
            MoveToEx(dc, 0, 5, nullptr);
            LineTo(dc, 60, 5);
        });
    };
    line(TRANSPARENT);
    int on = count(kRed);
    EXPECT_GT(on, 20);
    EXPECT_LT(on, 40);
    EXPECT_EQ(count(kPaper, {0, 5, 60, 6}), 60 - on);
    line(OPAQUE);
    EXPECT_EQ(count(kRed), on);
    EXPECT_EQ(count(kWhite, {0, 5, 60, 6}), 60 - on);
}

TEST_F(GdiRaster, EllipseStaysInsideItsBoxTouchesEverySideAndIsSymmetric) {
    with(CreatePen(PS_SOLID, 1, kRed), CreateSolidBrush(kBlue), [&] { Ellipse(dc, 4, 6, 30, 20); });
    EXPECT_EQ(Show(ink()), "4,6,30,20");
    for (int y = 6; y < 20; ++y)
        for (int x = 4; x < 30; ++x) {
            EXPECT_EQ(at(x, y), at(4 + 29 - x, y)) << x << "," << y;
            EXPECT_EQ(at(x, y), at(x, 6 + 19 - y)) << x << "," << y;
        }
    EXPECT_EQ(at(17, 13), kBlue);
    EXPECT_EQ(at(4, 6), kPaper);  // corners of the box are outside

    // Wide pens and slanted edges are not blended either.
    with(CreatePen(PS_SOLID, 3, kRed), CreateSolidBrush(kBlue), [&] {
        Ellipse(dc, 34, 4, 60, 40);
        MoveToEx(dc, 2, 44, nullptr);
        LineTo(dc, 60, 30);
    });
    EXPECT_EQ(colors(), (std::set<COLORREF>{kPaper, kRed, kBlue}));
}

TEST_F(GdiRaster, PolygonsFillEvenOddByDefaultAndWindingOnRequest) {
    // A pentagram: its centre is covered twice.
    const POINT star[] = {{30, 2}, {42, 40}, {10, 16}, {50, 16}, {18, 40}};
    HPEN none = static_cast<HPEN>(GetStockObject(NULL_PEN));
    with(none, CreateSolidBrush(kBlue), [&] { Polygon(dc, star, 5); });
    EXPECT_EQ(at(30, 22), kPaper);
    EXPECT_EQ(at(30, 8), kBlue);
    SetPolyFillMode(dc, WINDING);
    with(none, CreateSolidBrush(kBlue), [&] { Polygon(dc, star, 5); });
    EXPECT_EQ(at(30, 22), kBlue);
}

TEST_F(GdiRaster, PolygonRegionCoversExactlyThePixelsItContains) {
    const POINT tri[] = {{3, 3}, {40, 10}, {12, 44}};
    HRGN rgn = CreatePolygonRgn(tri, 3, ALTERNATE);
    HBRUSH red = CreateSolidBrush(kRed);
    ASSERT_TRUE(FillRgn(dc, rgn, red));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(at(x, y) == kRed, bool(PtInRegion(rgn, x, y))) << x << "," << y;
    DeleteObject(rgn);
    DeleteObject(red);
}

TEST_F(GdiRaster, FillRectLeavesRightAndBottomOutAndTakesSystemColourShorthand) {
    RECT r{5, 5, 9, 8};
    FillRect(dc, &r, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_HIGHLIGHT + 1)));
    EXPECT_EQ(Show(ink()), "5,5,9,8");
    EXPECT_EQ(count(GetSysColor(COLOR_HIGHLIGHT)), 12);
}

// FillRect sends its rectangle straight to the surface where it can; it must draw, sign and note
// what the fill of the rectangle's region does, inside one tile or across tiles, over waiting work,
// cut by the clip or outside it, and empty.
TEST_F(GdiRaster, FillRectDrawsSignsAndNotesAsTheFillOfItsRegion) {
    const RECT clip{3, 2, 60, 40};
    const RECT cases[] = {
        {5, 5, 9, 8},      // inside one tile
        {17, 17, 18, 18},  // one pixel
        {2, 20, 50, 21},   // a row across tiles and out of the clip
        {30, 1, 31, 47},   // a column across tiles and out of the clip
        {10, 10, 40, 35},  // a block
        {61, 41, 70, 50},  // outside the clip
        {9, 9, 9, 12},     // empty
    };
    for (bool capturing : {false, true})
        for (bool waiting : {false, true})
            for (const RECT& r : cases) {
                auto run = [&](bool asRegion, plat::PaintProbe* probe) {
                    auto s = std::make_shared<plat::Surface>(64, 48);
                    s->fill(kPaper);
                    if (waiting) s->fillRect(RECT{0, 0, 64, 48}, 0xFF112233);  // an erase that waits
                    HDC c = plat::CreateSurfaceDC(s, {}, clip, nullptr, "t");
                    if (probe) plat::SetPaintProbe(c, probe);
                    HBRUSH b = CreateSolidBrush(kRed);
                    if (asRegion) {
                        HRGN rgn = CreateRectRgn(r.left, r.top, r.right, r.bottom);
                        FillRgn(c, rgn, b);
                        DeleteObject(rgn);
                    } else {
                        FillRect(c, &r, b);
                    }
                    DeleteObject(b);
                    plat::DestroySurfaceDC(c);
                    return std::vector<std::uint8_t>(s->data(), s->data() + s->stride() * s->height());
                };
                plat::PaintProbe direct(plat::PaintProbe::Mode::Capture),
                    region(plat::PaintProbe::Mode::Capture);
                const auto a = run(false, capturing ? &direct : nullptr);
                const auto b = run(true, capturing ? &region : nullptr);
                const std::string name =
                    Show(r) + (capturing ? " capturing" : "") + (waiting ? " waiting" : "");
                EXPECT_EQ(a, b) << name;
                EXPECT_EQ(direct.signature(), region.signature()) << name;
                EXPECT_TRUE(direct.drawn() == region.drawn()) << name;
            }
}

TEST_F(GdiRaster, ClipIsTheContextsOwnCutByIntersectClipRectAndClipRegions) {
    make(64, 48, {}, {0, 0, 40, 30});
    RECT all{-100, -100, 1000, 1000};
    IntersectClipRect(dc, 10, 5, 60, 60);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Show(ink()), "10,5,40,30");
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(Show(box), "10,5,40,30");

    surface->fill(kPaper);
    HRGN round = CreateEllipticRgn(0, 0, 20, 20);
    EXPECT_EQ(SelectClipRgn(dc, round), COMPLEXREGION);  // replaces the app clip, still inside the context's
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Show(ink()), "0,0,20,20");
    EXPECT_EQ(at(0, 0), kPaper);
    EXPECT_EQ(at(10, 10), kBlack);
    DeleteObject(round);  // the clip is a copy: the region may go
    SelectClipRgn(dc, nullptr);
    surface->fill(kPaper);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Show(ink()), "0,0,40,30");
}

TEST_F(GdiRaster, LogicalCoordinatesMoveWithTheContextOriginAndTheViewportOrigin) {
    make(64, 48, {20, 10}, {20, 10, 64, 48});
    SetViewportOrgEx(dc, 3, 4, nullptr);
    SetPixel(dc, 0, 0, kRed);
    EXPECT_EQ(at(23, 14), kRed);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    // Clip rectangles are logical, clip regions device pixels (not moved by the viewport).
    IntersectClipRect(dc, 0, 0, 5, 5);
    RECT box{};
    GetClipBox(dc, &box);
    EXPECT_EQ(Show(box), "0,0,5,5");
    EXPECT_EQ(SetPixel(dc, 6, 0, kRed), CLR_INVALID);
    EXPECT_EQ(count(kRed), 1);
}

TEST_F(GdiRaster, HatchBrushesDrawLinesAlignedToTheContextAndTheirGapsFollowTheBackgroundMode) {
    RECT r{0, 0, 16, 16};
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, kRed);
    SetBkColor(dc, kWhite);
    FillRect(dc, &r, hatch);
    EXPECT_EQ(colors(), (std::set<COLORREF>{kPaper, kRed, kWhite}));
    EXPECT_EQ(count(kRed, r), 60);  // a cross every 8 pixels: 2 rows and 2 columns of 16
    surface->fill(kPaper);
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &r, hatch);
    EXPECT_EQ(count(kWhite), 0);
    EXPECT_EQ(count(kRed, r), 60);
    DeleteObject(hatch);
}

TEST_F(GdiRaster, DrawEdgeUsesTheClassicSystemColours) {
    RECT r{2, 2, 20, 12};
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    EXPECT_EQ(at(2, 2), GetSysColor(COLOR_BTNSHADOW));       // outer top-left
    EXPECT_EQ(at(19, 11), GetSysColor(COLOR_BTNHIGHLIGHT));  // outer bottom-right
    EXPECT_EQ(at(3, 3), GetSysColor(COLOR_3DDKSHADOW));      // inner top-left
    EXPECT_EQ(at(18, 10), GetSysColor(COLOR_3DLIGHT));       // inner bottom-right
    EXPECT_EQ(at(10, 6), kPaper);
    EXPECT_EQ(Show(r), "4,4,18,10");
}

TEST_F(GdiRaster, BlitsCopyFromMemoryContextsAndKeyOutTheTransparentColour) {
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateCompatibleBitmap(dc, 8, 8);
    HGDIOBJ old = SelectObject(mem, bmp);
    RECT all{0, 0, 8, 8}, inner{2, 2, 6, 6};
    FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(mem, &inner, red);

    ASSERT_TRUE(BitBlt(dc, 10, 10, 8, 8, mem, 0, 0, SRCCOPY));
    EXPECT_EQ(count(kWhite), 64 - 16);
    EXPECT_EQ(count(kRed, {12, 12, 16, 16}), 16);

    surface->fill(kPaper);
    ASSERT_TRUE(TransparentBlt(dc, 0, 0, 16, 16, mem, 0, 0, 8, 8, kWhite));
    EXPECT_EQ(count(kWhite), 0);
    EXPECT_EQ(count(kRed, {4, 4, 12, 12}), 64);  // stretched twice
    SelectObject(mem, old);
    DeleteDC(mem);
    EXPECT_TRUE(DeleteObject(bmp));
    DeleteObject(red);
}

}  // namespace
