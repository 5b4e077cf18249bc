// Drawing a north-arrow template into the live drawing's 123 x 135 rectangle on the raster back
// end, as the north-arrow page does on every paint and every change of angle or colour.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <numbers>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Surface.h"
#include "plenaro/pages/northarrow/DrawNorthArrowTemplate.h"
#include "refhost/bodies/NArrowPoints.h"

namespace {

constexpr RECT kPreview{0, 0, 123, 135};

// `count` items cycling through the drawn kinds: filled and open polygons of 8 points, lines of
// 5 points, filled and open circles, and (when `withText`) one-character texts.
CNArrowTmpl Template(int count, bool withText) {
    CNArrowTmpl t;
    for (int i = 0; i < count; ++i) {
        double s = 0.1 + 0.3 * (i % 10) / 10.0;
        switch (i % (withText ? 6 : 5)) {
            case 0:
            case 1: {
                CNArrowItem_Poly p;
                p.m_filled = i % 6 == 0 ? 1 : 0;
                refhost::WritePoints(p.m_points, p.m_pointNum,
                                     {{0, s},
                                      {-s / 3, 0},
                                      {-s, -s / 3},
                                      {-s / 4, -s / 2},
                                      {0, -s},
                                      {s / 4, -s / 2},
                                      {s, -s / 3},
                                      {0, s}});
                t.AddItem(p);
                break;
            }
            case 2: {
                CNArrowItem_Lin l;
                refhost::WritePoints(l.m_points, l.m_pointNum,
                                     {{-s, -s}, {0, s}, {s, -s}, {0, -s / 2}, {-s, -s}});
                t.AddItem(l);
                break;
            }
            case 3:
            case 4: {
                CNArrowItem_Cir c;
                c.m_cy = -s / 4;
                c.m_radius = s / 3;
                c.m_filled = i % 2;
                t.AddItem(c);
                break;
            }
            default: {
                CNArrowItem_Ch ch;
                ch.m_x = -0.08;
                ch.m_y = 0.5;
                ch.m_heightRatio = ch.m_widthRatio = 0.16f;
                std::strcpy(ch.m_text, i % 2 ? "北" : "N");
                t.AddItem(ch);
                break;
            }
        }
    }
    return t;
}

// `turned`: the angle the drawing starts at, and after the run the one it came to (null: 0).
void Draw(benchmark::State& state, const CNArrowTmpl& tmpl, double* turned = nullptr) {
    auto surface = std::make_shared<plat::Surface>(140, 140);
    CDC dc;
    dc.Attach(plat::CreateSurfaceDC(surface, {}, {0, 0, 140, 140}, nullptr, "bench"));
    double angle = turned ? *turned : 0;
    // One drawing before timing: faces and caches made on first use are not counted.
    surface->fill(RGB(212, 208, 200));
    DrawNorthArrowTemplate(&dc, &tmpl, kPreview, 1, angle, RGB(0, 0, 0), RGB(212, 208, 200));
    for (auto _ : state) {
        surface->fill(RGB(212, 208, 200));
        benchmark::DoNotOptimize(
            DrawNorthArrowTemplate(&dc, &tmpl, kPreview, 1, angle, RGB(0, 0, 0), RGB(212, 208, 200)));
        angle += std::numbers::pi / 180;  // as the scroll arrows turn it
    }
    if (turned) *turned = angle;
    plat::DestroySurfaceDC(dc.Detach());
    state.SetItemsProcessed(state.iterations() * tmpl.GetItemNum());
}

void BM_NorthArrow200Items(benchmark::State& state) {
    Draw(state, Template(200, true));
}
BENCHMARK(BM_NorthArrow200Items)->Unit(benchmark::kMillisecond);

// The same count without texts: what the shapes alone cost.
void BM_NorthArrow200ItemsNoText(benchmark::State& state) {
    Draw(state, Template(200, false));
}
BENCHMARK(BM_NorthArrow200ItemsNoText)->Unit(benchmark::kMillisecond);

// The 33 texts of the 200-item template alone: what its texts cost. The angle goes on turning from
// run to run, so every iteration meets an angle not drawn before, as a page turned one way does.
void BM_NorthArrow33Texts(benchmark::State& state) {
    static double angle = 0;
    CNArrowTmpl t;
    const CNArrowTmpl all = Template(200, true);
    for (short i = 0; i < all.GetItemNum(); ++i) {
        if (all.GetItemType(i) != NARROW_ITEM_TEXT) continue;
        CNArrowItem_Ch text;
        all.GetItem(i, text);
        t.AddItem(text);
    }
    Draw(state, t, &angle);
}
BENCHMARK(BM_NorthArrow33Texts)->Unit(benchmark::kMicrosecond);

// The items of the 200-item template that `keep` takes (by type, and for polygons whether filled),
// in their order: what those items alone cost.
CNArrowTmpl Part(bool (*keep)(short type, bool filled)) {
    const CNArrowTmpl all = Template(200, true);
    CNArrowTmpl t;
    for (short i = 0; i < all.GetItemNum(); ++i) {
        const short type = all.GetItemType(i);
        if (type == NARROW_ITEM_CIRCLE && keep(type, false)) {
            CNArrowItem_Cir circle;
            all.GetItem(i, circle);
            t.AddItem(circle);
        } else if (type == NARROW_ITEM_LINE && keep(type, false)) {
            CNArrowItem_Lin line;
            all.GetItem(i, line);
            t.AddItem(line);
        } else if (type == NARROW_ITEM_POLYGON) {
            CNArrowItem_Poly polygon;
            all.GetItem(i, polygon);
            if (keep(type, polygon.m_filled == 1)) t.AddItem(polygon);
        }
    }
    return t;
}

// The filled polygons and the circles (filled and open) of the 200-item template alone: what its
// filled shapes cost, without its lines and texts.
void BM_NorthArrowShapeFills(benchmark::State& state) {
    Draw(state, Part([](short type, bool filled) {
             return type == NARROW_ITEM_CIRCLE || (type == NARROW_ITEM_POLYGON && filled);
         }));
}
BENCHMARK(BM_NorthArrowShapeFills)->Unit(benchmark::kMicrosecond);

// The open polylines of the 200-item template alone (its line items and open polygons): what its
// lines and their pens cost.
void BM_NorthArrow67Polylines(benchmark::State& state) {
    Draw(state, Part([](short type, bool filled) {
             return type == NARROW_ITEM_LINE || (type == NARROW_ITEM_POLYGON && !filled);
         }));
}
BENCHMARK(BM_NorthArrow67Polylines)->Unit(benchmark::kMicrosecond);

// The drawing objects of 200 items without their drawing: each makes a pen and a brush, selects
// them, selects back what was there and deletes them, as an open circle does.
void BM_NorthArrowObjects200Items(benchmark::State& state) {
    auto surface = std::make_shared<plat::Surface>(140, 140);
    CDC dc;
    dc.Attach(plat::CreateSurfaceDC(surface, {}, {0, 0, 140, 140}, nullptr, "bench"));
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            CPen pen(PS_SOLID, 1, RGB(i, 0, 0));
            CBrush brush(RGB(0, i, 0));
            CPen* oldPen = dc.SelectObject(&pen);
            CBrush* oldBrush = dc.SelectObject(&brush);
            dc.SelectObject(oldBrush);
            benchmark::DoNotOptimize(dc.SelectObject(oldPen));
        }
    }
    plat::DestroySurfaceDC(dc.Detach());
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_NorthArrowObjects200Items)->Unit(benchmark::kMicrosecond);

// Templates of 5 to 800 items with texts: the cost per item should stay the same as they grow.
void BM_NorthArrowItems(benchmark::State& state) {
    Draw(state, Template(static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_NorthArrowItems)->RangeMultiplier(2)->Range(5, 800)->Unit(benchmark::kMicrosecond);

// A template of the size the map database holds (5 items).
void BM_NorthArrowTypicalStyle(benchmark::State& state) {
    Draw(state, Template(5, true));
}
BENCHMARK(BM_NorthArrowTypicalStyle)->Unit(benchmark::kMillisecond);

}  // namespace
