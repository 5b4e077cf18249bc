// The object table and the object API: creation, deletion, stock objects and queries.
#include "platform/gdi/GdiObject.h"

#include <cairo.h>

#include <cstring>
#include <initializer_list>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawRecorder.h"
#include "platform/gdi/HandleTable.h"

namespace plat::gdi {

namespace {

// Deleted objects kept for the next ones made, their values let go: paints make and delete pens
// and brushes by the hundred.
constexpr size_t kSpareObjects = 16;
// Used as a stack: DeleteObject pushes and AddObject pops the object put there last. The vector is
// allocated once and never destroyed, so objects can still be made and deleted while other statics
// are being torn down.
std::vector<std::unique_ptr<GdiObject>>& SpareObjects() {
    static auto* spare = new std::vector<std::unique_ptr<GdiObject>>;  // see Objects()
    return *spare;
}

// A kept object takes a new one's values. Pens and brushes made over kept pens and brushes, as
// most are, copy their few values without a general variant assignment.
template <typename T>
bool CopyPlain(GdiObject& kept, const GdiObject& object) {
    // Works only when both sides already hold a T. A new pen over a kept brush gives false, and
    // the caller then has to replace the whole variant.
    const T* from = std::get_if<T>(&object.data);
    T* to = from ? std::get_if<T>(&kept.data) : nullptr;
    if (!to) return false;
    *to = *from;
    return true;
}

// Every field has to be set here, since the kept object still carries the type, stock flag and
// selection count of its former life. Regions, fonts and bitmaps fail both plain copies and are
// moved, which is why data is read last and only once moved from.
void MoveInto(GdiObject& kept, GdiObject&& object) {
    kept.type = object.type;
    kept.stock = object.stock;
    kept.selections = object.selections;
    if (!CopyPlain<PenData>(kept, object) && !CopyPlain<BrushData>(kept, object))
        kept.data = std::move(object.data);
}

// Stock objects live in the same table as all others, so this count is what LiveGdiObjectCount
// subtracts.
size_t& StockCount() {
    static size_t count = 0;
    return count;
}

// Builds only the value, with the stock flag clear and no selections; it gets a handle when
// AddObject or AddStockObject takes it.
GdiObject Pen(int style, int width, COLORREF color) {
    return {OBJ_PEN, false, 0, PenData{style, width, color}};
}
GdiObject Brush(UINT style, COLORREF color, int hatch = 0) {
    return {OBJ_BRUSH, false, 0, BrushData{style, color, hatch}};
}

LOGFONTA UiLogFont() {
    LOGFONTA lf;
    // Negative, so the characters themselves are 12 pixels high and not the whole cell.
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    // The copy is unchecked: the 19 characters and their closing zero must fit in LF_FACESIZE,
    // which is 32.
    std::strcpy(lf.lfFaceName, "WenQuanYi Micro Hei");
    return lf;
}

// Filled by stock number, so GetStockObject is an array look-up. The entries not set in the
// constructor stay null. The bitmap stands apart because no stock number names it; it is reached
// through DefaultBitmap.
struct Stock {
    HGDIOBJ objects[DEFAULT_GUI_FONT + 1] = {};
    HBITMAP bitmap = nullptr;

    // These go through AddStockObject and not through Created, so making them leaves no trace in a
    // recording, whichever call happens to need them first.
    Stock() {
        objects[WHITE_BRUSH] = AddStockObject(Brush(BS_SOLID, RGB(255, 255, 255)));
        objects[LTGRAY_BRUSH] = AddStockObject(Brush(BS_SOLID, RGB(192, 192, 192)));
        objects[GRAY_BRUSH] = AddStockObject(Brush(BS_SOLID, RGB(128, 128, 128)));
        objects[DKGRAY_BRUSH] = AddStockObject(Brush(BS_SOLID, RGB(64, 64, 64)));
        objects[BLACK_BRUSH] = AddStockObject(Brush(BS_SOLID, RGB(0, 0, 0)));
        objects[NULL_BRUSH] = AddStockObject(Brush(BS_NULL, 0));
        objects[WHITE_PEN] = AddStockObject(Pen(PS_SOLID, 1, RGB(255, 255, 255)));
        objects[BLACK_PEN] = AddStockObject(Pen(PS_SOLID, 1, RGB(0, 0, 0)));
        objects[NULL_PEN] = AddStockObject(Pen(PS_NULL, 1, 0));
        objects[DEFAULT_GUI_FONT] = AddStockObject({OBJ_FONT, true, 0, FontData{UiLogFont(), nullptr}});
        bitmap = AddStockObject({OBJ_BITMAP, true, 0, BitmapData{std::make_shared<Surface>(1, 1), nullptr}});
    }
};

// Built on first use and never destroyed, so stock handles stay valid until the process ends. Code
// run by the Stock constructor must not call this function, as the static would still be
// initialising.
Stock& Stocks() {
    static Stock* stock = new Stock;
    return *stock;
}

// The arguments become a record only when a recorder listens: objects are made and deleted by the
// hundred in some paints.
void RecordObjectCall(const char* op, std::initializer_list<int> args, HGDIOBJ handle) {
    // The handle must still be in the table here, because the object's description is read from
    // it. Creation therefore records after inserting, and deletion before erasing.
    DrawRecorder* recorder = ActiveRecorder();
    if (!recorder) return;
    DrawRecord r;
    r.op = op;
    r.args = args;
    if (GdiObject* o = FindObject(handle)) DescribeObject(*o, r);
    recorder->add(std::move(r));
}

// The common end of the creation functions. The args are those the caller passed, while the object
// may hold adjusted values: CreatePen with width -3 records -3 in args and 0 in the pen's state.
HGDIOBJ Created(const char* op, std::initializer_list<int> args, GdiObject&& object) {
    HGDIOBJ h = AddObject(std::move(object));
    RecordObjectCall(op, args, h);
    return h;
}

// Keeps the bits and changes only the type, so CLR_INVALID is recorded as -1.
int Int(COLORREF c) {
    return static_cast<int>(c);
}

HRGN NewRegion(const char* op, std::initializer_list<int> args, RegionData data) {
    return Created(op, args, {OBJ_REGION, false, 0, std::move(data)});
}

}  // namespace

// For shapes whose region is known at once; no outline is kept, and region() returns the given one
// directly.
RegionData RegionData::Built(Region region, const char* shape) {
    RegionData d;
    d.assign(std::move(region), shape);
    return d;
}

// Copies the points, so the caller's array may go away afterwards. Turning them into a region
// waits for the first call of region().
RegionData RegionData::Polygon(const POINT* points, int count, int fillMode) {
    RegionData d;
    d.shape = "polygon";
    d.points.assign(points, points + count);
    d.fillMode = fillMode;
    d.outline_ = Outline::Polygon;
    return d;
}

RegionData RegionData::Ellipse(const RECT& box) {
    RegionData d;
    d.shape = "ellipse";
    d.box = box;
    d.outline_ = Outline::Ellipse;
    return d;
}

// Builds the region from its outline on the first call and returns the stored one from then on. It
// is not const for this reason, and the reference stays tied to this object: a later assign
// changes what it refers to.
const Region& RegionData::region() {
    if (built_) return region_;
    if (outline_ == Outline::Ellipse)
        region_ = Region::ellipse(box.left, box.top, box.right, box.bottom);
    else
        region_ = Region::polygon(points.data(), static_cast<int>(points.size()), fillMode);
    // Set after the region is in place; from here on the box, points and fill mode no longer
    // affect the result.
    built_ = true;
    return region_;
}

// Marking the region as built keeps region() from replacing it with the old outline. The points
// are cleared so that a recording does not describe a combined region by a polygon it no longer
// is.
void RegionData::assign(Region region, const char* how) {
    region_ = std::move(region);
    built_ = true;
    shape = how;
    points.clear();
}

// Reuses a kept object when there is one and allocates otherwise. Either way the object enters the
// table anew and the caller must use the handle returned here.
HGDIOBJ AddObject(GdiObject&& object) {
    std::vector<std::unique_ptr<GdiObject>>& spare = SpareObjects();
    if (spare.empty()) return Objects().insert<HGDIOBJ>(std::make_unique<GdiObject>(std::move(object)));
    std::unique_ptr<GdiObject> kept = std::move(spare.back());
    spare.pop_back();
    MoveInto(*kept, std::move(object));
    return Objects().insert<HGDIOBJ>(std::move(kept));
}

// The flag must be set before the object is moved into the table; DeleteObject relies on it to
// refuse.
HGDIOBJ AddStockObject(GdiObject&& object) {
    object.stock = true;
    ++StockCount();
    return AddObject(std::move(object));
}

// A brush argument may also be a system colour index plus one, cast to a handle. The value 6
// becomes GetSysColorBrush(5). The one added keeps colour index 0 apart from a null handle.
const BrushData* FindBrush(HBRUSH handle) {
    auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value >= 1 && value <= COLOR_COUNT) handle = GetSysColorBrush(static_cast<int>(value - 1));
    return Find<BrushData>(handle);
}

HPEN DefaultPen() {
    return Stocks().objects[BLACK_PEN];
}
HBRUSH DefaultBrush() {
    return Stocks().objects[WHITE_BRUSH];
}
HBITMAP DefaultBitmap() {
    return Stocks().bitmap;
}

// Fills in the part of the record that fits the object's kind. The object is not const because
// asking a region for its bounds can build it.
void DescribeObject(GdiObject& object, DrawRecord& r) {
    if (auto* p = object.as<PenData>()) {
        r.state.pen = {p->style, p->width, p->color};
        r.parts |= DrawRecord::kPen;
    } else if (auto* b = object.as<BrushData>()) {
        r.state.brush = {b->style, b->color, b->hatch};
        r.parts |= DrawRecord::kBrush;
    } else if (auto* f = object.as<FontData>()) {
        r.state.font = f->lf;
        r.parts |= DrawRecord::kFont;
    } else if (auto* g = object.as<RegionData>()) {
        r.detail = g->shape;
        r.points = g->points;
        // Bounds are given only when the call supplied no arguments of its own. CreateEllipticRgn
        // passes its four corners, so recording it does not force the region to be built.
        if (r.args.empty()) {
            RECT b = g->region().bounds();
            r.args = {b.left, b.top, b.right, b.bottom};
        }
    } else if (auto* m = object.as<BitmapData>()) {
        if (r.args.empty()) r.args = {m->surface->width(), m->surface->height()};
    }
}

}  // namespace plat::gdi

using namespace plat::gdi;
using plat::Region;
using plat::Surface;

// Stock objects cannot be deleted, so the difference counts just the objects that callers made and
// still hold, and a test can compare it before and after.
size_t plat::LiveGdiObjectCount() {
    Stocks();
    return Objects().live() - StockCount();
}

HFONT plat::UiFont() {
    return Stocks().objects[DEFAULT_GUI_FONT];
}

// Asks the font for its face, so this can cost the work of making one; creating a font does not.
std::string plat::ResolvedFontFamily(HFONT font) {
    FontData* f = Find<FontData>(font);
    return f ? f->face().resolvedFamily() : std::string();
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // Refused before anything is made, so a bad style gives null and leaves no record.
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
    return Created("CreatePen", {style, width, Int(color)}, Pen(style, width < 0 ? 0 : width, color));
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return Created("CreateSolidBrush", {Int(color)}, Brush(BS_SOLID, color));
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    return Created("CreateHatchBrush", {hatch, Int(color)}, Brush(BS_HATCHED, color, hatch));
}

// A null or unknown style description makes no brush. The hatch is checked while it is still a
// LONG_PTR, before the cast to int could cut a large value down into the valid range.
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) return nullptr;
    if (lb->lbStyle == BS_HATCHED && (lb->lbHatch < HS_HORIZONTAL || lb->lbHatch > HS_DIAGCROSS))
        return nullptr;
    if (lb->lbStyle != BS_SOLID && lb->lbStyle != BS_NULL && lb->lbStyle != BS_HATCHED) return nullptr;
    int hatch = lb->lbStyle == BS_HATCHED ? static_cast<int>(lb->lbHatch) : 0;
    return Created("CreateBrushIndirect", {static_cast<int>(lb->lbStyle), Int(lb->lbColor), hatch},
                   Brush(lb->lbStyle, lb->lbColor, hatch));
}

// The description is copied, so the caller's structure may be reused. No face is attached yet, and
// the empty args are harmless because the record's font state carries the description.
HFONT CreateFontIndirect(const LOGFONTA* lf) {
    if (!lf) return nullptr;
    return Created("CreateFontIndirect", {}, {OBJ_FONT, false, 0, FontData{*lf, nullptr}});
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
    // Null points are accepted only together with a count of 0, which makes a polygon without
    // points.
    if ((!points && count > 0) || count < 0 || (fillMode != ALTERNATE && fillMode != WINDING)) return nullptr;
    return NewRegion("CreatePolygonRgn", {fillMode}, RegionData::Polygon(points, count, fillMode));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return NewRegion("CreateEllipticRgn", {left, top, right, bottom},
                     RegionData::Ellipse(RECT{left, top, right, bottom}));
}

// Corners may come in any order: (10, 20, 2, 5) becomes the rectangle from (2, 5) to (10, 20). The
// record keeps them as they were passed.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return NewRegion("CreateRectRgn", {left, top, right, bottom},
                     RegionData::Built(Region::rect(std::min(left, right), std::min(top, bottom),
                                                    std::max(left, right), std::max(top, bottom)),
                                       "rect"));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
    RegionData* d = Find<RegionData>(dest);
    RegionData* ra = Find<RegionData>(a);
    RegionData* rb = Find<RegionData>(b);
    if (!d || !ra || mode < RGN_AND || mode > RGN_COPY || (mode != RGN_COPY && !rb)) return ERROR;
    // The result is finished as a separate value before dest is assigned, because dest may also be
    // a or b and its old region is then still an operand.
    Region result = mode == RGN_COPY ? ra->region() : ra->region().combine(rb->region(), mode);
    d->assign(std::move(result), "combined");
    RecordObjectCall("CombineRgn", {mode, d->region().kind()}, dest);
    return d->region().kind();
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
    RegionData* r = Find<RegionData>(rgn);
    return r && r->region().contains(x, y) ? TRUE : FALSE;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
    if (width < 0 || height < 0) return nullptr;
    // A side of 0 becomes 1, so a request for 0 by 20 gives a bitmap 1 pixel wide, while the
    // record keeps the 0.
    auto surface = std::make_shared<Surface>(std::max(1, width), std::max(1, height));
    // At least one pixel was asked for, so a width of 0 means the surface could not be made.
    if (surface->width() == 0) return nullptr;
    surface->fill(RGB(0, 0, 0));
    return Created("CreateCompatibleBitmap", {width, height},
                   {OBJ_BITMAP, false, 0, BitmapData{surface, nullptr}});
}

HBITMAP CreateBitmap32(int width, int height, const void* bgraPixels) {
    if (width <= 0 || height <= 0) return nullptr;
    auto surface = std::make_shared<Surface>(width, height);
    if (surface->width() == 0) return nullptr;
    if (bgraPixels) {
        // Copied as opaque pixels: the surface keeps alpha 255 everywhere.
        unsigned char* dst = surface->mutableData();
        auto* src = static_cast<const unsigned char*>(bgraPixels);
        for (int y = 0; y < height; ++y) {
            unsigned char* row = dst + static_cast<size_t>(y) * surface->stride();
            // Rows are copied singly because the surface's stride may be larger than the source
            // row, which is packed: 3 pixels take 12 bytes there. Widening to size_t first keeps
            // the offsets of large bitmaps from overflowing int.
            std::memcpy(row, src + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4);
            for (int x = 0; x < width; ++x)
                row[x * 4 + 3] = 0xFF;
        }
        // Cairo must be told when pixels were written behind its back, or it may go on drawing
        // from what it had cached.
        cairo_surface_mark_dirty(surface->cairo());
    } else {
        surface->fill(RGB(0, 0, 0));
    }
    return Created("CreateBitmap32", {width, height}, {OBJ_BITMAP, false, 0, BitmapData{surface, nullptr}});
}

BOOL DeleteObject(HGDIOBJ obj) {
    GdiObject* o = FindObject(obj);
    // A selected object is kept because a context still uses it. Refused deletions are recorded
    // too, with 0 as the second argument; an unknown handle is not recorded.
    bool ok = o && !o->stock && o->selections == 0;
    if (o) RecordObjectCall("DeleteObject", {o->type, ok ? 1 : 0}, obj);
    if (!ok) return FALSE;
    std::unique_ptr<GdiObject> gone = Objects().erase(obj);
    // When 16 objects are already kept, this one is freed at the end of the function.
    if (std::vector<std::unique_ptr<GdiObject>>& spare = SpareObjects(); spare.size() < kSpareObjects) {
        // What it held (a region's bands, a font's face) goes now; a pen's or brush's values hold
        // nothing and are overwritten by the next object made.
        if (!gone->as<PenData>() && !gone->as<BrushData>()) gone->data.emplace<PenData>();
        spare.push_back(std::move(gone));
    }
    return TRUE;
}

HGDIOBJ GetStockObject(int which) {
    if (which < WHITE_BRUSH || which > DEFAULT_GUI_FONT) return nullptr;
    return Stocks().objects[which];
}

int GetObject(HGDIOBJ obj, int size, void* out) {
    GdiObject* o = FindObject(obj);
    if (!o) return 0;
    // With a null out the answer is the size needed; a buffer that is too small gets nothing and
    // the result is 0. A larger one is fine, and only the structure's own bytes are written.
    auto give = [&](const auto& value) {
        int needed = static_cast<int>(sizeof value);
        if (!out) return needed;
        if (size < needed) return 0;
        std::memcpy(out, &value, sizeof value);
        return needed;
    };
    if (auto* p = o->as<PenData>())
        return give(LOGPEN{static_cast<UINT>(p->style), POINT{p->width, 0}, p->color});
    if (auto* b = o->as<BrushData>()) return give(LOGBRUSH{b->style, b->color, b->hatch});
    if (auto* f = o->as<FontData>()) return give(f->lf);
    if (auto* m = o->as<BitmapData>())
        return give(
            BITMAP{0, m->surface->width(), m->surface->height(), m->surface->stride(), 1, 32, nullptr});
    // Regions end here: they have no structure to hand out.
    return 0;
}

int GetObjectType(HGDIOBJ obj) {
    GdiObject* o = FindObject(obj);
    return o ? o->type : 0;
}
