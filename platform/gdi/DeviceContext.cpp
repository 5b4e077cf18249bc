// Device contexts: creation, selection of objects, saved states, attributes and clipping.
#include "platform/gdi/DeviceContext.h"

#include <cairo.h>

#include <algorithm>
#include <initializer_list>

#include "platform/gdi/DcObject.h"
#include "platform/gdi/HandleTable.h"
#include "platform/gdi/Raster.h"

namespace plat::gdi {

namespace {

// Returns a reference to the one static slot, so the getter and the setter below share it. It is
// null until a recorder is set.
DrawRecorder*& Active() {
    static DrawRecorder* recorder = nullptr;
    return recorder;
}

// Every type other than pen, brush and font lands on the bitmap slot, so callers must turn away
// regions and unknown types first.
HGDIOBJ& SlotOf(DcState& s, int type) {
    switch (type) {
        case OBJ_PEN:
            return s.pen;
        case OBJ_BRUSH:
            return s.brush;
        case OBJ_FONT:
            return s.font;
        default:
            return s.bitmap;
    }
}

// Gives back one selection of `h`; a handle that names no object any more is passed over. A
// bitmap's owner is cleared only if it is `owner`, so a claim by another context stays.
void Deselect(HGDIOBJ h, HDC owner) {
    if (GdiObject* o = FindObject(h)) {
        o->selections = std::max(0, o->selections - 1);
        if (auto* b = o->as<BitmapData>(); b && b->selectedIn == owner) b->selectedIn = nullptr;
    }
}

HGDIOBJ DefaultOf(int type) {
    switch (type) {
        case OBJ_PEN:
            return DefaultPen();
        case OBJ_BRUSH:
            return DefaultBrush();
        case OBJ_FONT:
            return plat::UiFont();
        default:
            return DefaultBitmap();
    }
}

// Window contexts released and kept for the next paint: a paint cycle makes one for every control.
constexpr size_t kSpareContexts = 8;

std::vector<std::unique_ptr<DcObject>>& SpareContexts() {
    static auto* spare = new std::vector<std::unique_ptr<DcObject>>;  // see Contexts()
    return *spare;
}

// Takes the handle out of the table first, so it stops working whichever way the context goes.
// Memory contexts, and any beyond the eight spares, give back their objects and die with `dc`;
// others are parked for CreateSurfaceDC. The bitmap slot needs no care when parking, since Select
// refuses bitmaps outside memory contexts.
void DestroyDc(HDC handle) {
    std::unique_ptr<DcObject> dc = Contexts().erase(handle);
    if (!dc) return;
    if (dc->memory || SpareContexts().size() >= kSpareContexts) {
        for (HGDIOBJ h : {dc->state.pen, dc->state.brush, dc->state.font, dc->state.bitmap})
            Deselect(h, handle);
        return;
    }
    // Kept without a handle (the old one stays refused), holding the default objects.
    for (int type : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT}) {
        HGDIOBJ& slot = SlotOf(dc->state, type);
        HGDIOBJ standard = DefaultOf(type);
        // A default object already selected keeps its count: the parked context goes on holding
        // it, and the next user takes it over.
        if (slot == standard) continue;
        Deselect(slot, handle);
        slot = standard;
        if (GdiObject* o = FindObject(standard)) ++o->selections;
    }
    // Must come before parking, so that a spare does not keep a surface alive or point to a
    // recorder or probe that may be gone.
    dc->release();
    SpareContexts().push_back(std::move(dc));
}

}  // namespace

// The object slots are still null after this; NewDc fills them once the context has a handle.
DcObject::DcObject(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
                   std::string target) {
    reset(std::move(surface), origin, clip, recorder, std::move(target));
}

// Only the four selected handles survive, because their selection counts are still held; colours,
// modes, origins, application clip and saved states go back to their defaults. The state, probe
// and origin are set before updateClip at the end, which reads all three.
void DcObject::reset(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
                     std::string target) {
    DcState fresh;
    fresh.pen = state.pen;
    fresh.brush = state.brush;
    fresh.font = state.font;
    fresh.bitmap = state.bitmap;
    state = std::move(fresh);
    saved.clear();
    memory = false;
    self = nullptr;
    window = nullptr;
    probe_ = nullptr;
    origin_ = origin;
    recorder_ = recorder;
    target_ = std::move(target);
    attach(std::move(surface));
    // Cut to the surface as a rectangle, before it becomes a region.
    if (surface_)
        clip = RECT{std::max<LONG>(clip.left, 0), std::max<LONG>(clip.top, 0),
                    std::min<LONG>(clip.right, surface_->width()),
                    std::min<LONG>(clip.bottom, surface_->height())};
    // For a surface of 100 x 50, a clip of (-10, 0, 200, 80) has become (0, 0, 100, 50) here.
    // Without a surface the clip is taken as given, and canDraw still answers false.
    systemClip_ = Region::rect(clip);
    updateClip();
}

DcObject::~DcObject() {
    if (cr_) cairo_destroy(cr_);
}

// A cairo context is bound to the surface it was made for, so it goes with the old one; drawing()
// makes another when needed.
void DcObject::attach(std::shared_ptr<Surface> surface) {
    if (cr_) cairo_destroy(cr_);
    cr_ = nullptr;
    surface_ = std::move(surface);
}

// Needs a surface, so callers ask canDraw first. The area announced is `bounds` cut to the clip's
// bounding box, and a capturing probe hears of it even when the surface then says that nothing
// needs drawing.
bool DcObject::writing(const RECT& bounds, std::uint64_t op) {
    RECT area = Intersection(bounds, clip_.bounds());
    if (PaintProbe* p = capturing()) p->blend(area);
    if (op == 0) {
        surface_->beginWrite(area);
        return true;
    }
    // The clip is hashed in with the call, because the same call under another clip sets other
    // pixels.
    return surface_->beginDraw(area, Hash64::Of(op, clipHash()));
}

// Null means "already drawn", not failure. The context returned is shared by all later calls, so a
// caller that changes its transform, clip or operator must restore them.
cairo_t* DcObject::drawing(const RECT& bounds, std::uint64_t op) {
    if (!writing(bounds, op)) return nullptr;
    if (!cr_) {
        cr_ = cairo_create(surface_->cairo());
        // Lines and fills land on whole pixels, exactly where the integer geometry says.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
        crClipStale_ = true;
    }
    if (crClipStale_) {
        // cairo_clip can only narrow the clip in force and works on the current path. Without the
        // reset the clip could never grow again, and without the new path leftovers of an earlier
        // drawing would join it.
        cairo_reset_clip(cr_);
        cairo_new_path(cr_);
        clip_.forEachRect([&](int l, int t, int r, int b) { cairo_rectangle(cr_, l, t, r - l, b - t); });
        if (clip_.empty()) cairo_rectangle(cr_, 0, 0, 0, 0);
        cairo_clip(cr_);
        crClipStale_ = false;
    }
    return cr_;
}

// Leaves the selected objects and the old clip in place; reset() sets the clip anew before the
// context is used again.
void DcObject::release() {
    attach(nullptr);
    probe_ = nullptr;
    recorder_ = nullptr;
    window = nullptr;
    saved.clear();
}

// The clip is signed at once, since the probe was not there when it was last computed; later
// changes reach it through updateClip.
void DcObject::setProbe(PaintProbe* probe) {
    probe_ = probe;
    if (probe_) probe_->signClip(clip_);
}

// A bitmap starts at its own pixel (0, 0), so the origin is cleared. With no surface the clip
// becomes empty and canDraw turns false. The application clip stays and is applied again.
void DcObject::retarget(std::shared_ptr<Surface> surface) {
    attach(std::move(surface));
    origin_ = {};
    systemClip_ = surface_ ? Region::rect(0, 0, surface_->width(), surface_->height()) : Region();
    updateClip();
}

// Must run after every change of the application clip, the system clip or the origin. The
// application clip is in device pixels and is moved by the origin first: (0, 0, 20, 20) at origin
// (100, 50) becomes (100, 50, 120, 70). It can only narrow the system clip, never widen it.
// Setting the hash to 0 makes clipHash() compute it again.
void DcObject::updateClip() {
    clip_ = state.appClip ? systemClip_.intersect(state.appClip->offset(origin_.x, origin_.y)) : systemClip_;
    crClipStale_ = true;
    clipHash_ = 0;
    if (probe_) probe_->signClip(clip_);
}

RECT DcObject::toSurface(const RECT& r) const {
    POINT a = toSurface(r.left, r.top), b = toSurface(r.right, r.bottom);
    return {a.x, a.y, b.x, b.y};
}

// The fallback is one object shared by all contexts, so it must not be changed through the
// reference.
PenData& DcObject::pen() const {
    static PenData fallback;
    PenData* p = Find<PenData>(state.pen);
    return p ? *p : fallback;
}

BrushData& DcObject::brush() const {
    static BrushData fallback;
    BrushData* b = Find<BrushData>(state.brush);
    return b ? *b : fallback;
}

// Falls back to the interface font, which must therefore exist whenever text state is read.
FontData& DcObject::font() const {
    FontData* f = Find<FontData>(state.font);
    return f ? *f : *Find<FontData>(plat::UiFont());
}

// Copies values rather than handles, so the record stays true after the objects are deleted or the
// state changes.
DrawRecord DcObject::record(const char* op, unsigned parts, std::vector<int> args) const {
    DrawRecord r;
    r.op = op;
    r.target = target_;
    r.args = std::move(args);
    r.parts = parts;
    const PenData& p = pen();
    const BrushData& b = brush();
    r.state.pen = {p.style, p.width, p.color};
    r.state.brush = {b.style, b.color, b.hatch};
    r.state.font = font().lf;
    r.state.textColor = state.textColor;
    r.state.bkColor = state.bkColor;
    r.state.bkMode = state.bkMode;
    r.state.polyFillMode = state.polyFillMode;
    r.state.viewportOrg = state.viewportOrg;
    return r;
}

void DcObject::add(DrawRecord record) const {
    if (recorder_) recorder_->add(std::move(record));
}

HGDIOBJ Select(DcObject& dc, DcState& s, HGDIOBJ obj) {
    return Select(dc, s, obj, FindObject(obj));
}

// The refusals come before any change: null means that the context is as it was. On success the
// new object gains a selection and the previous one loses its own.
HGDIOBJ Select(DcObject& dc, DcState& s, HGDIOBJ obj, GdiObject* o) {
    if (!o || o->type == OBJ_REGION) return nullptr;
    HGDIOBJ& slot = SlotOf(s, o->type);
    HGDIOBJ previous = slot;
    // Selecting the same object again must not count it twice, nor throw away a memory context's
    // cairo context through retarget.
    if (previous == obj) return previous;
    HDC self = dc.self;
    if (auto* bitmap = o->as<BitmapData>()) {
        if (!dc.memory) return nullptr;
        // The placeholder gets no owner, so any number of memory contexts can hold it at once.
        if (obj == DefaultBitmap()) {
            dc.retarget(nullptr);  // the placeholder every memory context starts with: draws nowhere
        } else {
            // A bitmap lives in one memory context at a time.
            if (bitmap->selectedIn && bitmap->selectedIn != self) return nullptr;
            // Claimed for this context until Deselect, called with the same handle, lets it go.
            bitmap->selectedIn = self;
            dc.retarget(bitmap->surface);
        }
    }
    ++o->selections;
    Deselect(previous, self);
    slot = obj;
    return previous;
}

}  // namespace plat::gdi

using namespace plat::gdi;
using plat::DrawRecord;
using plat::Region;

namespace {

// Records a call on dc, when something listens; the arguments become a vector only then, so that
// setting a colour costs no allocation.
void Note(const DcObject& dc, const char* op, unsigned parts, std::initializer_list<int> args) {
    if (dc.recording()) dc.add(dc.record(op, parts, std::vector<int>(args)));
}

// Record arguments are ints; a colour keeps its 32 bits, so 0xFFFFFFFF is recorded as -1.
int Int(COLORREF c) {
    return static_cast<int>(c);
}

// The handle is stored in `self` before anything is selected, because Select and Deselect use it
// as a bitmap's owner. The memory flag must be set by the caller beforehand, as it decides whether
// the placeholder bitmap goes in.
HDC NewDc(std::unique_ptr<DcObject> dc) {
    DcObject* raw = dc.get();
    HDC h = Contexts().insert<HDC>(std::move(dc));
    raw->self = h;
    // With empty slots the first selections find no previous object whose count they would lower.
    raw->state.pen = raw->state.brush = raw->state.font = raw->state.bitmap = nullptr;
    for (HGDIOBJ o : {DefaultPen(), DefaultBrush(), plat::UiFont()})
        Select(*raw, raw->state, o);
    if (raw->memory) Select(*raw, raw->state, DefaultBitmap());
    return h;
}

}  // namespace

namespace plat {

// A spare skips NewDc, since it already holds the default objects with their counts. It gets a new
// handle, so one kept from its earlier life does not reach it.
HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
                    std::string target) {
    auto& spare = SpareContexts();
    if (spare.empty())
        return NewDc(
            std::make_unique<DcObject>(std::move(surface), origin, clip, recorder, std::move(target)));
    std::unique_ptr<DcObject> dc = std::move(spare.back());
    spare.pop_back();
    dc->reset(std::move(surface), origin, clip, recorder, std::move(target));
    DcObject* raw = dc.get();
    HDC h = Contexts().insert<HDC>(std::move(dc));
    // Set after reset(), which clears it.
    raw->self = h;
    return h;
}

// The window is set here because making the context clears it. A null font leaves the interface
// font selected.
HDC CreateWindowSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
                          std::string target, HWND window, HGDIOBJ font) {
    HDC h = CreateSurfaceDC(std::move(surface), origin, clip, recorder, std::move(target));
    DcObject* d = FindDc(h);
    if (!d) return h;
    d->window = window;
    // A recorded context records the selection as the call would.
    if (font && d->recording())
        SelectObject(h, font);
    else if (font)
        Select(*d, d->state, font);
    return h;
}

void DestroySurfaceDC(HDC dc) {
    DestroyDc(dc);
}

void SetDCWindow(HDC dc, HWND window) {
    if (DcObject* d = FindDc(dc)) d->window = window;
}

HWND DCWindow(HDC dc) {
    DcObject* d = FindDc(dc);
    return d ? d->window : nullptr;
}

void SetPaintProbe(HDC dc, PaintProbe* probe) {
    if (DcObject* d = FindDc(dc)) d->setProbe(probe);
}

namespace {

// What MixDrawingState hashes, as plain numbers. A page's controls ask for it after every colour
// answer and meet on every repaint the state they met before (each control its own: its place and
// clip differ), so the hashes of states met are kept in a few slots picked by the clip's hash:
// comparing the numbers costs less than mixing them.
struct DrawingState {
    // The order is that of the list in MixDrawingState. Index 3 must stay the clip's hash, which
    // is used there to pick the slot, and the size must grow with the list.
    std::uint64_t values[14];
    bool operator==(const DrawingState&) const = default;
};

struct KnownDrawingState {
    DrawingState state{};
    std::uint64_t hash = 0;  // 0: no state kept here
};

// The top five bits of the product pick one of 32 slots, each holding one state. Two states that
// meet in a slot replace each other, which costs a new mixing but never gives a wrong hash,
// because all values are compared before the kept one is used.
std::uint64_t HashOf(const DrawingState& state, std::uint64_t clipHash) {
    constexpr int kSlotBits = 5;
    static KnownDrawingState known[1 << kSlotBits];
    KnownDrawingState& slot = known[(clipHash * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
    if (slot.hash != 0 && slot.state == state) return slot.hash;
    Hash64 hash;
    for (std::uint64_t v : state.values)
        hash.mix(v);
    slot = {state, hash.value()};
    return slot.hash;
}

// Each half is cut to 32 bits first, so that the sign of `b` cannot spill into `a`: Pack(3, -1) is
// 0x00000003FFFFFFFF.
std::uint64_t Pack(std::int64_t a, std::int64_t b) {
    return (std::uint64_t(std::uint32_t(a)) << 32) | std::uint32_t(b);
}

std::uint64_t SizeKey(const Surface* s) {
    return s ? Pack(s->width(), s->height()) : 0;
}

}  // namespace

// Two contexts that mix the same value should paint the same, so state that newly affects drawing
// has to be added to the list here.
void MixDrawingState(HDC dc, HBRUSH brush, Hash64& into) {
    DcObject* d = FindDc(dc);
    if (!d) {
        into.mix(0);
        return;
    }
    const DcState& s = d->state;
    // A selected object cannot be deleted and never changes (system brushes change with the
    // system colours), and a handle names one object only: the handles stand for what they select.
    // The parent's answer may be a brush made for the occasion: what it paints with counts.
    // The surface counts by its size: pixels saved from one can be put back on another of that size.
    const BrushData* answered = Find<BrushData>(brush);
    // The 1 or 0 before the brush's values tells "no brush" from a brush whose style, colour and
    // hatch are all 0.
    const DrawingState state{
        {SysColorChanges(), SizeKey(d->surface()), Pack(d->origin().x, d->origin().y), d->clipHash(),
         Pack(s.textColor, s.bkColor), Pack(s.bkMode, s.polyFillMode), Pack(s.viewportOrg.x, s.viewportOrg.y),
         Pack(s.position.x, s.position.y), reinterpret_cast<std::uintptr_t>(s.font),
         reinterpret_cast<std::uintptr_t>(s.pen), reinterpret_cast<std::uintptr_t>(s.brush),
         answered ? 1u : 0u, answered ? Pack(answered->style, answered->color) : 0,
         answered ? std::uint64_t(answered->hatch) : 0}};
    into.mix(HashOf(state, state.values[3]));
}

DrawRecorder* ActiveRecorder() {
    return Active();
}
void SetActiveRecorder(DrawRecorder* recorder) {
    Active() = recorder;
}

}  // namespace plat

HDC CreateCompatibleDC(HDC dc) {
    DcObject* source = FindDc(dc);
    // Records where its source does: an off-screen buffer of a page shows up with the page, and a
    // context made only to measure text (no source) records nothing.
    plat::DrawRecorder* recorder = source ? source->recorder() : nullptr;
    // Names grow with each step: a context made from "page" is "page/memory", and one made from
    // that is "page/memory/memory".
    std::string target = source ? source->target() + "/memory" : "memory";
    // It has no surface and an empty clip, so it draws nowhere until a bitmap is selected.
    auto memory = std::make_unique<DcObject>(nullptr, POINT{}, RECT{}, recorder, std::move(target));
    memory->memory = true;
    return NewDc(std::move(memory));
}

BOOL DeleteDC(HDC dc) {
    if (!FindDc(dc)) return FALSE;
    DestroyDc(dc);
    return TRUE;
}

// For a region the result is the kind of the resulting clip, cast to a handle, and not a previous
// object. That case leaves before the recording below, because SelectClipRgn writes its own
// record.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
    DcObject* d = FindDc(dc);
    GdiObject* o = FindObject(obj);
    if (!d || !o) return nullptr;
    if (o->type == OBJ_REGION) {
        int kind = SelectClipRgn(dc, obj);
        return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(kind));
    }
    HGDIOBJ previous = Select(*d, d->state, obj, o);
    if (d->recording()) {
        plat::DrawRecord r = d->record("SelectObject", 0, {o->type});
        DescribeObject(*o, r);
        d->add(std::move(r));
    }
    return previous;
}

HGDIOBJ GetCurrentObject(HDC dc, int type) {
    DcObject* d = FindDc(dc);
    // Other types must stop here, or SlotOf would answer them with the bitmap.
    if (!d || (type != OBJ_PEN && type != OBJ_BRUSH && type != OBJ_FONT && type != OBJ_BITMAP))
        return nullptr;
    return SlotOf(d->state, type);
}

// Saves a copy of the whole state, the application clip included, and returns its level, counted
// from 1. The saved handles are not counted as selections, so an object can be gone by the time
// RestoreDC wants it.
int SaveDC(HDC dc) {
    DcObject* d = FindDc(dc);
    if (!d) return 0;
    d->saved.push_back(d->state);
    int level = static_cast<int>(d->saved.size());
    Note(*d, "SaveDC", 0, {level});
    return level;
}

// Positive levels are those SaveDC returned, negative ones count back from the latest. With three
// saved, -1 gives 3 - 1 + 1 = 3 and -3 gives 1; 0 and anything outside 1 to 3 fail. The level
// restored and those above it are dropped.
BOOL RestoreDC(HDC dc, int saved) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    long long count = static_cast<long long>(d->saved.size());
    long long level = saved < 0 ? count + saved + 1 : saved;
    if (level < 1 || level > count) return FALSE;
    // A copy, since the resize below destroys the entry.
    DcState target = d->saved[level - 1];
    d->saved.resize(level - 1);
    DcState current = d->state;
    d->state = target;
    for (int type : {OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP}) {
        // The plain assignment above put in the saved handles without touching the counts. The
        // handle really selected goes back first, so that Select sees the true previous object and
        // moves both counts.
        SlotOf(d->state, type) = SlotOf(current, type);
        if (type == OBJ_BITMAP && !d->memory) continue;
        // An object deleted since the save is gone: the context takes its default instead.
        HGDIOBJ want = SlotOf(target, type);
        if (!FindObject(want)) want = DefaultOf(type);
        // Select can still refuse a bitmap that another memory context has taken since; the
        // current one then stays.
        Select(*d, d->state, want);
    }
    // The application clip was replaced along with the state, and Select recomputes the clip only
    // when the bitmap changes.
    d->updateClip();
    Note(*d, "RestoreDC", 0, {saved});
    return TRUE;
}

// As in the setters below, the record is made after the change, so the state it carries is the new
// one.
COLORREF SetTextColor(HDC dc, COLORREF color) {
    DcObject* d = FindDc(dc);
    if (!d) return CLR_INVALID;
    COLORREF old = d->state.textColor;
    d->state.textColor = color;
    Note(*d, "SetTextColor", DrawRecord::kTextColors, {Int(color)});
    return old;
}

COLORREF GetTextColor(HDC dc) {
    DcObject* d = FindDc(dc);
    return d ? d->state.textColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    DcObject* d = FindDc(dc);
    if (!d) return CLR_INVALID;
    COLORREF old = d->state.bkColor;
    d->state.bkColor = color;
    Note(*d, "SetBkColor", DrawRecord::kTextColors, {Int(color)});
    return old;
}

COLORREF GetBkColor(HDC dc) {
    DcObject* d = FindDc(dc);
    return d ? d->state.bkColor : CLR_INVALID;
}

// Zero is neither of the two modes, so it can stand for failure; an unknown mode leaves the state
// alone.
int SetBkMode(HDC dc, int mode) {
    DcObject* d = FindDc(dc);
    if (!d || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    int old = d->state.bkMode;
    d->state.bkMode = mode;
    Note(*d, "SetBkMode", DrawRecord::kTextColors, {mode});
    return old;
}

int GetBkMode(HDC dc) {
    DcObject* d = FindDc(dc);
    return d ? d->state.bkMode : 0;
}

int SetPolyFillMode(HDC dc, int mode) {
    DcObject* d = FindDc(dc);
    if (!d || (mode != ALTERNATE && mode != WINDING)) return 0;
    int old = d->state.polyFillMode;
    d->state.polyFillMode = mode;
    Note(*d, "SetPolyFillMode", DrawRecord::kFillMode, {mode});
    return old;
}

// The application clip is kept in device pixels, so moving the viewport does not move it and
// updateClip is not needed.
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    if (old) *old = d->state.viewportOrg;
    d->state.viewportOrg = {x, y};
    Note(*d, "SetViewportOrgEx", DrawRecord::kOrigin, {x, y});
    return TRUE;
}

BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
    DcObject* d = FindDc(dc);
    if (!d) return FALSE;
    if (old) *old = d->state.viewportOrg;
    POINT& o = d->state.viewportOrg;
    // Added in 64 bits and held to plus or minus 2^30, so repeated offsets stop at the edge
    // instead of overflowing.
    o = {Saturate(static_cast<long long>(o.x) + dx), Saturate(static_cast<long long>(o.y) + dy)};
    Note(*d, "OffsetViewportOrgEx", DrawRecord::kOrigin, {dx, dy});
    return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, POINT* org) {
    DcObject* d = FindDc(dc);
    if (!d || !org) return FALSE;
    *org = d->state.viewportOrg;
    return TRUE;
}

// The rectangle is fixed in device pixels at the time of the call: with the viewport at (10, 20),
// (0, 0, 50, 50) clips to (10, 20, 60, 70), wherever the viewport goes later. The result describes
// the effective clip, the context's own limits included.
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DcObject* d = FindDc(dc);
    if (!d) return ERROR;
    POINT a = d->toDevice(left, top), b = d->toDevice(right, bottom);
    Region r = Region::rect(a.x, a.y, b.x, b.y);
    d->state.appClip = d->state.appClip ? d->state.appClip->intersect(r) : r;
    d->updateClip();
    Note(*d, "IntersectClipRect", DrawRecord::kOrigin, {left, top, right, bottom});
    return d->clip().kind();
}

// A null region removes the application clip and leaves the context's own; a handle that is not
// null but names no region is an error and changes nothing.
int SelectClipRgn(HDC dc, HRGN rgn) {
    DcObject* d = FindDc(dc);
    RegionData* r = Find<RegionData>(rgn);
    if (!d || (rgn && !r)) return ERROR;
    // Region coordinates are device pixels: the viewport origin does not move them.
    if (r)
        d->state.appClip = r->region();
    else
        d->state.appClip.reset();
    d->updateClip();
    if (d->recording()) {
        plat::DrawRecord rec = d->record("SelectClipRgn", 0);
        if (r) {
            // Only the bounding box goes into the arguments, in device pixels; the shape and its
            // points tell regions with equal boxes apart.
            RECT b = r->region().bounds();
            rec.args = {b.left, b.top, b.right, b.bottom};
            rec.detail = r->shape;
            rec.points = r->points;
        }
        d->add(std::move(rec));
    }
    return d->clip().kind();
}

// Answers in logical coordinates, so the box moves when the viewport does although the clip stays.
int GetClipBox(HDC dc, RECT* rect) {
    DcObject* d = FindDc(dc);
    if (!d || !rect) return ERROR;
    RECT b = d->clip().bounds();
    if (d->clip().empty()) {
        *rect = RECT{};
        return NULLREGION;
    }
    // Undoes both offsets at once: with the viewport at (10, 0) and the surface origin at (100,
    // 50), `o` is (110, 50), and clip bounds of (110, 50, 160, 90) come back as (0, 0, 50, 40).
    POINT o = d->logicalOrigin();
    *rect = {b.left - o.x, b.top - o.y, b.right - o.x, b.bottom - o.y};
    return d->clip().kind();
}
