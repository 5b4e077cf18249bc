// Lines, shapes, region fills, edges and pixels. Each call is recorded (logical coordinates, the
// state it drew with) and then rasterized when the context has a surface.
#include <algorithm>
#include <span>
#include <utility>

#include "platform/gdi/Raster.h"

using namespace plat::gdi;
using plat::DrawRecord;
using plat::Hash64;
using plat::PolygonScanner;
using plat::Region;

namespace {

constexpr unsigned kLine = DrawRecord::kPen | DrawRecord::kOrigin;
constexpr unsigned kShape = DrawRecord::kPen | DrawRecord::kBrush | DrawRecord::kOrigin;
constexpr unsigned kFill = DrawRecord::kBrush | DrawRecord::kOrigin;

std::vector<POINT> Logical(const POINT* points, int count) {
    return {points, points + count};
}

std::vector<POINT> ToSurface(const DcObject& dc, const POINT* points, int count) {
    std::vector<POINT> out(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        out[i] = dc.toSurface(points[i].x, points[i].y);
    return out;
}

RECT Normalized(const DcObject& dc, int left, int top, int right, int bottom) {
    RECT r = dc.toSurface(
        RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
    return r;
}

// Records a call that names a brush and a region (FillRect, FillRgn, ...). Callers build the
// arguments only when the context records: fills are many.
void NoteFill(const DcObject& dc, const char* op, std::vector<int> args, const BrushData& brush,
              const RegionData* region = nullptr) {
    if (!dc.recording()) return;
    DrawRecord r = dc.record(op, kFill, std::move(args));
    r.state.brush = {brush.style, brush.color, brush.hatch};
    if (region) {
        r.detail = region->shape;
        r.points = region->points;
    }
    dc.add(std::move(r));
}

// Fills one rectangle (surface pixels) with a brush, as FillRegion fills the region of that
// rectangle. The usual case, a solid brush on a context that draws (no probe, or one that captures)
// under a rectangular clip, sends the rectangle where a span fill would, with the same signature
// and noted pixels, without making a region and a span fill for it: rectangles are many (edges,
// focus dots, check marks).
void FillSurfaceRect(DcObject& dc, const RECT& rect, const BrushData& brush) {
    if (brush.style != BS_SOLID || !dc.canDraw() || dc.signing() || dc.clip().kind() != SIMPLEREGION) {
        FillRegion(dc, Region::rect(rect), brush);
        return;
    }
    plat::PaintProbe* capture = dc.capturing();
    if (capture) capture->sign().mix('F').mix2(brush.style, brush.color);
    const Region clamped = Region::rect(rect);
    if (clamped.empty()) return;
    const RECT r = clamped.bounds();
    if (capture) capture->sign().mixRect(r);
    const RECT part = Intersection(r, dc.clip().bounds());
    if (part.left >= part.right || part.top >= part.bottom) return;
    if (capture) capture->opaque(part);
    plat::Surface& surface = *dc.surface();
    const std::uint32_t argb = 0xFF000000u | (std::uint32_t{GetRValue(brush.color)} << 16) |
                               (std::uint32_t{GetGValue(brush.color)} << 8) | GetBValue(brush.color);
    // Inside the clip, so inside the image and not negative.
    constexpr int kTile = plat::Surface::kTile;
    const int tx = part.left / kTile, ty = part.top / kTile;
    if ((part.right - 1) / kTile != tx || (part.bottom - 1) / kTile != ty) {
        surface.fillRect(part, argb);
        return;
    }
    const plat::Surface::TilePart tile{ty * surface.tilesAcross() + tx,
                                       plat::TileBox{static_cast<std::uint8_t>(part.left - tx * kTile),
                                                     static_cast<std::uint8_t>(part.top - ty * kTile),
                                                     static_cast<std::uint8_t>(part.right - tx * kTile),
                                                     static_cast<std::uint8_t>(part.bottom - ty * kTile)}};
    surface.fillGathered({&part, 1}, {&tile, 1}, argb, 0);
}

// The region object in surface pixels (region coordinates are logical).
Region RegionOnSurface(const DcObject& dc, RegionData& r) {
    POINT o = dc.logicalOrigin();
    return r.region().offset(o.x, o.y);
}

// The rows of the clip that a shape spanning rows [top, bottom) can reach.
std::pair<int, int> RowsInClip(const DcObject& dc, int top, int bottom) {
    RECT cb = dc.clip().bounds();
    return {std::max<int>(top, cb.top), std::min<int>(bottom, cb.bottom)};
}

// Fills the ellipse of a box (surface pixels) row by row, as Region::ellipse covers it.
void FillEllipse(DcObject& dc, const RECT& box, const BrushData& brush) {
    SpanFill fill(dc, brush);
    fill.describe(Hash64('e').mixRect(box).value());
    auto [y0, y1] = RowsInClip(dc, std::min(box.top, box.bottom), std::max(box.top, box.bottom));
    const plat::EllipseRows rows(box.left, box.top, box.right, box.bottom);
    Region::Span s{};
    for (int y = y0; y < y1; ++y)
        if (rows.row(y, &s)) fill.add(s.x0, y, s.x1, y + 1);
}

// Fills a polygon (surface pixels) row by row, as Region::polygon covers it.
void FillPolygon(DcObject& dc, const POINT* points, int count, int fillMode, const BrushData& brush) {
    SpanFill fill(dc, brush);
    fill.describe(Hash64('p')
                      .mix(static_cast<std::uint64_t>(fillMode))
                      .mixBytes(points, sizeof(POINT) * count)
                      .value());
    PolygonScanner(points, count, fillMode, dc.clip().bounds())
        .forEachRow([&](int y, std::span<const Region::Span> spans) {
            for (const auto& s : spans)
                fill.add(s.x0, y, s.x1, y + 1);
        });
}

// Fills a region object; polygons and ellipses not yet built are filled from their outline.
void FillRegionObject(DcObject& dc, RegionData& r, const BrushData& brush) {
    POINT o = dc.logicalOrigin();
    switch (r.pending()) {
        case RegionData::Outline::Polygon: {
            const int count = static_cast<int>(r.points.size());
            if (o.x == 0 && o.y == 0) {  // the usual case: no copy to move
                FillPolygon(dc, r.points.data(), count, r.fillMode, brush);
                return;
            }
            std::vector<POINT> moved(r.points);
            for (POINT& p : moved)
                p = {p.x + o.x, p.y + o.y};
            FillPolygon(dc, moved.data(), count, r.fillMode, brush);
            return;
        }
        case RegionData::Outline::Ellipse:
            FillEllipse(dc, RECT{r.box.left + o.x, r.box.top + o.y, r.box.right + o.x, r.box.bottom + o.y},
                        brush);
            return;
        case RegionData::Outline::None:
            FillRegion(dc, RegionOnSurface(dc, r), brush);
            return;
    }
}

// An ellipse with a one-pixel outline: the outline is the rim of the filled pixels (those without a
// filled neighbour on every side), so outline and fill never leave a gap. Row y's inner part is
// its span narrowed by one pixel and cut by the spans of the rows above and below.
void OutlinedEllipse(DcObject& dc, const RECT& box, const BrushData& brush, COLORREF penColor) {
    SpanFill inner(dc, brush), rim(dc, BrushData{BS_SOLID, penColor, 0});
    inner.describe(Hash64('i').mixRect(box).value());
    rim.describe(Hash64('r').mixRect(box).value());
    const plat::EllipseRows rows(box.left, box.top, box.right, box.bottom);
    auto row = [&](int y, Region::Span* s) { return rows.row(y, s); };
    auto [y0, y1] = RowsInClip(dc, box.top, box.bottom);
    Region::Span above{}, here{}, below{};
    bool hasAbove = row(y0 - 1, &above), hasHere = row(y0, &here);
    for (int y = y0; y < y1; ++y) {
        bool hasBelow = row(y + 1, &below);
        if (hasHere) {
            int c0 = here.x0 + 1, c1 = here.x1 - 1;
            if (hasAbove && hasBelow) {
                c0 = std::max({c0, above.x0, below.x0});
                c1 = std::min({c1, above.x1, below.x1});
            }
            if (hasAbove && hasBelow && c0 < c1) {
                inner.add(c0, y, c1, y + 1);
                rim.add(here.x0, y, c0, y + 1);
                rim.add(c1, y, here.x1, y + 1);
            } else {
                rim.add(here.x0, y, here.x1, y + 1);
            }
        }
        above = here;
        hasAbove = hasHere;
        here = below;
        hasHere = hasBelow;
    }
}

std::vector<int> BoundsArgs(const Region& r) {
    RECT b = r.bounds();
    return {b.left, b.top, b.right, b.bottom};
}

void FrameBox(DcObject& dc, const RECT& box, const PenData& pen) {
    int w = PenWidth(pen);
    if (w == 1 && (pen.style == PS_SOLID || pen.style == PS_INSIDEFRAME)) {
        Region outer = Region::rect(box);
        FillRegionColor(
            dc,
            outer.combine(Region::rect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1), RGN_DIFF),
            pen.color);
        return;
    }
    // The outline passes through the centres of the box's edge pixels; an inside-frame pen keeps
    // all of its width inside the box.
    LONG in = pen.style == PS_INSIDEFRAME ? (w - 1) / 2 : 0;
    RECT e{box.left + in, box.top + in, box.right - 1 - in, box.bottom - 1 - in};
    PenPolyline(dc, {{e.left, e.top}, {e.right, e.top}, {e.right, e.bottom}, {e.left, e.bottom}}, true, pen);
}

// Classic 3D edge: one ring per border part, the top-left and bottom-right sides in their colours.
void EdgeRing(DcObject& dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight, UINT sides) {
    if (r.right - r.left <= 0 || r.bottom - r.top <= 0) return;
    const BrushData first{BS_SOLID, topLeft, 0}, second{BS_SOLID, bottomRight, 0};
    if (sides & BF_TOP) FillSurfaceRect(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, first);
    if (sides & BF_LEFT) FillSurfaceRect(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, first);
    if (sides & BF_BOTTOM) FillSurfaceRect(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, second);
    if (sides & BF_RIGHT) FillSurfaceRect(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, second);
}

RECT Shrunk(RECT r, UINT sides) {
    if (sides & BF_LEFT) ++r.left;
    if (sides & BF_TOP) ++r.top;
    if (sides & BF_RIGHT) --r.right;
    if (sides & BF_BOTTOM) --r.bottom;
    return r;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    if (old) *old = d->state.position;
    d->state.position = {x, y};
    if (d->recording()) d->add(d->record("MoveToEx", DrawRecord::kOrigin, {x, y}));
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    POINT from = d->state.position;
    if (d->recording()) {
        DrawRecord r = d->record("LineTo", kLine, {x, y});
        r.points = {from, POINT{x, y}};
        d->add(std::move(r));
    }
    long long phase = 0;
    PenSegment(*d, d->toSurface(from.x, from.y), d->toSurface(x, y), d->pen(), phase);
    d->state.position = {x, y};
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    DcObject* d = FindDc(dc);
    if (!d || !points || count < 2) return FALSE;
    if (d->recording()) {
        DrawRecord r = d->record("Polyline", kLine, {count});
        r.points = Logical(points, count);
        d->add(std::move(r));
    }
    PenPolyline(*d, ToSurface(*d, points, count), false, d->pen());
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    DcObject* d = FindDc(dc);
    if (!d || !points || count < 2) return FALSE;
    if (d->recording()) {
        DrawRecord r = d->record("Polygon", kShape | DrawRecord::kFillMode, {count});
        r.points = Logical(points, count);
        d->add(std::move(r));
    }
    if (!d->canDraw()) return TRUE;
    std::vector<POINT> onSurface = ToSurface(*d, points, count);
    FillPolygon(*d, onSurface.data(), count, d->state.polyFillMode, d->brush());
    PenPolyline(*d, onSurface, true, d->pen());
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    if (d->recording()) d->add(d->record("Rectangle", kShape, {left, top, right, bottom}));
    if (!d->canDraw()) return TRUE;
    RECT box = Normalized(*d, left, top, right, bottom);
    const PenData& pen = d->pen();
    // Right and bottom edges are outside; without a pen the fill also stops one pixel short.
    if (pen.style == PS_NULL) {
        FillRegion(*d, Region::rect(box.left, box.top, box.right - 1, box.bottom - 1), d->brush());
        return TRUE;
    }
    FillRegion(*d, Region::rect(box), d->brush());
    FrameBox(*d, box, pen);
    return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    if (d->recording()) d->add(d->record("Ellipse", kShape, {left, top, right, bottom}));
    if (!d->canDraw()) return TRUE;
    RECT box = Normalized(*d, left, top, right, bottom);
    const PenData& pen = d->pen();
    if (pen.style == PS_NULL) {
        FillEllipse(*d, RECT{box.left, box.top, box.right - 1, box.bottom - 1}, d->brush());
        return TRUE;
    }
    if (PenWidth(pen) > 1) {
        FillEllipse(*d, box, d->brush());
        PenEllipse(*d, box, pen);
        return TRUE;
    }
    OutlinedEllipse(*d, box, d->brush(), pen.color);
    return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DcObject* d = FindDc(dc);
    const BrushData* b = FindBrush(brush);
    if (!d || !rect || !b) return 0;
    if (d->recording()) NoteFill(*d, "FillRect", {rect->left, rect->top, rect->right, rect->bottom}, *b);
    FillSurfaceRect(*d, d->toSurface(*rect), *b);
    return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    DcObject* d = FindDc(dc);
    const BrushData* b = FindBrush(brush);
    if (!d || !rect || !b) return 0;
    if (d->recording()) NoteFill(*d, "FrameRect", {rect->left, rect->top, rect->right, rect->bottom}, *b);
    RECT r = d->toSurface(*rect);
    Region outer = Region::rect(r);
    FillRegion(*d, outer.combine(Region::rect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), RGN_DIFF),
               *b);
    return 1;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
    DcObject* d = FindDc(dc);
    RegionData* r = Find<RegionData>(rgn);
    const BrushData* b = FindBrush(brush);
    if (!d || !r || !b) return FALSE;
    if (d->recording()) NoteFill(*d, "FillRgn", BoundsArgs(r->region()), *b, r);
    FillRegionObject(*d, *r, *b);
    return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN rgn) {
    DcObject* d = FindDc(dc);
    RegionData* r = Find<RegionData>(rgn);
    if (!d || !r) return FALSE;
    if (d->recording()) NoteFill(*d, "PaintRgn", BoundsArgs(r->region()), d->brush(), r);
    FillRegionObject(*d, *r, d->brush());
    return TRUE;
}

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height) {
    DcObject* d = FindDc(dc);
    RegionData* r = Find<RegionData>(rgn);
    const BrushData* b = FindBrush(brush);
    if (!d || !r || !b || width < 0 || height < 0) return FALSE;
    if (d->recording()) {
        std::vector<int> args = BoundsArgs(r->region());
        args.insert(args.end(), {width, height});
        NoteFill(*d, "FrameRgn", std::move(args), *b, r);
    }
    Region on = RegionOnSurface(*d, *r);
    FillRegion(*d, on.combine(on.eroded(width, height), RGN_DIFF), *b);
    return TRUE;
}

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    DcObject* d = FindDc(dc);
    if (!d || !rect) return FALSE;
    if (d->recording())
        d->add(d->record("DrawEdge", DrawRecord::kOrigin,
                         {rect->left, rect->top, rect->right, rect->bottom, static_cast<int>(edge),
                          static_cast<int>(flags)}));
    // Outer part: bit 0 raised, bit 1 sunken; inner part: bit 2 raised, bit 3 sunken.
    COLORREF light = GetSysColor(COLOR_3DLIGHT), dark = GetSysColor(COLOR_3DDKSHADOW);
    COLORREF hilite = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
    UINT sides = flags & BF_RECT;
    RECT r = d->toSurface(*rect);
    if (edge & 0x1) EdgeRing(*d, r, light, dark, sides);
    if (edge & 0x2) EdgeRing(*d, r, shadow, hilite, sides);
    if (edge & 0x3) r = Shrunk(r, sides);
    if (edge & 0x4) EdgeRing(*d, r, hilite, shadow, sides);
    if (edge & 0x8) EdgeRing(*d, r, dark, light, sides);
    if (edge & 0xC) r = Shrunk(r, sides);
    if (flags & BF_MIDDLE) FillSurfaceRect(*d, r, BrushData{BS_SOLID, GetSysColor(COLOR_BTNFACE), 0});
    if (flags & BF_ADJUST) {
        POINT o = d->logicalOrigin();
        *rect = {r.left - o.x, r.top - o.y, r.right - o.x, r.bottom - o.y};
    }
    return TRUE;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    DcObject* d = FindDc(dc);
    if (!d || !d->surface()) return CLR_INVALID;
    if (d->probe()) d->probe()->uncacheable();  // a paint that reads pixels depends on them
    POINT p = d->toSurface(x, y);
    if (!d->clip().contains(p.x, p.y)) return CLR_INVALID;
    return d->surface()->pixel(p.x, p.y);
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    DcObject* d = FindDc(dc);
    if (!d) return CLR_INVALID;
    if (d->recording()) d->add(d->record("SetPixel", DrawRecord::kOrigin, {x, y, static_cast<int>(color)}));
    POINT p = d->toSurface(x, y);
    if (!d->canDraw() || !d->clip().contains(p.x, p.y)) return CLR_INVALID;
    FillRegionColor(*d, Region::rect(p.x, p.y, p.x + 1, p.y + 1), color);
    return color & 0xFFFFFF;
}
