#include "platform/win/PaintCache.h"

#include <algorithm>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Hash64.h"
#include "platform/win/WinInternal.h"

namespace plat {

namespace {

// Pixels kept for all controls together; past it, new paints are not kept.
constexpr size_t kBudgetBytes = 4u << 20;

size_t& HeldBytes() {
    static size_t bytes = 0;
    return bytes;
}

PaintCacheCounts& Counts() {
    static PaintCacheCounts counts;
    return counts;
}

// Paints kept beyond the window that made them: a sheet opened again makes new controls, which
// mostly paint what those of the sheet before them painted, in the same place. They are found by
// what decides their pixels (the look, the signature, the frame's look) and their window class; the
// pixels are put back on the new sheet's surface, which has the size of the last one. The oldest go
// first, and what they hold is bounded.
struct SharedPaint {
    std::uint64_t key = 0;
    std::shared_ptr<PaintMemo> memo;
};
constexpr size_t kSharedPaints = 64;
constexpr size_t kSharedBytes = 1u << 20;

std::vector<SharedPaint>& SharedPaints() {
    static std::vector<SharedPaint> paints;
    return paints;
}

enum : char { kByLook = 'L', kBySignature = 'S', kFrame = 'F' };

std::uint64_t SharedKey(const Window& w, char kind, std::uint64_t key) {
    Hash64 h(static_cast<std::uint64_t>(kind));
    h.mixBytes(w.className.data(), w.className.size()).mix(key);
    return h.value();
}

void Share(std::uint64_t key, const std::shared_ptr<PaintMemo>& memo) {
    std::vector<SharedPaint>& paints = SharedPaints();
    std::erase_if(paints, [&](const SharedPaint& p) { return p.key == key; });
    paints.push_back({key, memo});
    size_t bytes = 0;
    for (const SharedPaint& p : paints)
        bytes += p.memo->bytes;
    while (paints.size() > kSharedPaints || bytes > kSharedBytes) {
        bytes -= paints.front().memo->bytes;
        paints.erase(paints.begin());
    }
}

// Puts back on `w`'s surface the pixels of a paint shared under `key`; the window keeps them as its
// own last paint.
bool RestoreShared(Window* w, std::uint64_t key, std::shared_ptr<PaintMemo>& slot) {
    const std::vector<SharedPaint>& paints = SharedPaints();
    auto found =
        std::find_if(paints.rbegin(), paints.rend(), [&](const SharedPaint& p) { return p.key == key; });
    if (found == paints.rend() || !found->memo->pixels) return false;
    const PaintMemo& shared = *found->memo;
    if (!w->topLevel()->surface->restore(shared.pixels)) return false;
    auto memo = std::make_shared<PaintMemo>();
    memo->signature = shared.signature;
    memo->look = shared.look;
    memo->pixels = shared.pixels;
    memo->bytes = shared.bytes;  // counted again: the shared paint may outlive it
    memo->hits = 1;
    HeldBytes() += memo->bytes;
    slot = std::move(memo);
    return true;
}

// Puts back the pixels of a shared paint of what `probe` found `w` to show: its look (describing) or
// its signature. What BeginPaint and EndPaint would have done besides drawing is done.
bool PutBackShared(Window* w, const PaintProbe& probe) {
    std::uint64_t key = 0;
    if (probe.describing())
        key = probe.lookKey() ? SharedKey(*w, kByLook, probe.lookKey()) : 0;
    else
        key = probe.cacheable() ? SharedKey(*w, kBySignature, probe.signature()) : 0;
    if (key == 0 || !RestoreShared(w, key, w->paintMemo)) return false;
    w->needsPaint = false;
    w->needsErase = false;
    ++Counts().copies;
    return true;
}

// The paint being signed or captured: BeginPaint of that window hands its probe to the context.
struct ProbeRun {
    Window* window = nullptr;
    PaintProbe* probe = nullptr;
};

ProbeRun& CurrentRun() {
    static ProbeRun run;
    return run;
}

class RunScope {
public:
    RunScope(Window* w, PaintProbe* probe) : saved_(CurrentRun()) { CurrentRun() = {w, probe}; }
    ~RunScope() { CurrentRun() = saved_; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    ProbeRun saved_;
};

// The standard controls whose paint only draws and asks the parent for colours. An owner-drawn
// button has its parent draw it, which may do anything.
bool PaintIsSelfContained(const Window& w) {
    static constexpr std::string_view kClasses[] = {"Static",   "Button",    "Edit",
                                                    "ComboBox", "ScrollBar", "SysTabControl32"};
    bool known = false;
    for (std::string_view c : kClasses)
        known = known || w.className == c;
    if (!known) return false;
    return !(w.className == "Button" && (w.style & BS_TYPEMASK) == BS_OWNERDRAW);
}

bool Cacheable(Window* w) {
    return w && w->isChild() && !ActiveRecorder() && PaintIsSelfContained(*w) && w->topLevel()->surface;
}

// A paint whose pixels are not kept leaves a memo without them: the control's next paint then
// paints at once, without looking for a paint of another window first.
void Unkept(std::shared_ptr<PaintMemo>& slot) {
    slot = std::make_shared<PaintMemo>();
}

// The pixels `capture` saw set, kept in `slot` under `signature`, within the budget, and shared
// under `sharedKey` (0: not shared).
void Keep(Window* w, std::shared_ptr<PaintMemo>& slot, std::uint64_t signature, PaintProbe& capture,
          int ownPaints, const Surface::TagMark& before, std::uint64_t sharedKey) {
    const Region& drawn = capture.drawn();
    size_t bytes = 0;
    drawn.forEachRect([&](int l, int t, int r, int b) { bytes += 4 * size_t(r - l) * size_t(b - t); });
    slot.reset();
    if (bytes == 0 || HeldBytes() + bytes > kBudgetBytes) {
        Unkept(slot);
        return;
    }
    auto memo = std::make_shared<PaintMemo>();
    memo->signature = signature;
    memo->look = capture.lookKey();
    memo->pixels = w->topLevel()->surface->save(drawn, signature, &before);
    memo->bytes = bytes;
    memo->ownPaints = ownPaints;
    HeldBytes() += bytes;
    if (sharedKey != 0) Share(sharedKey, memo);
    slot = std::move(memo);
}

// The tags of the tiles the window covers, before a paint whose pixels are kept: the paint draws
// only the pixels it is seen to set, so copies of them onto those tiles give what the paint gives.
Surface::TagMark MarkBefore(Window* w) {
    POINT origin;
    RECT clip;
    internal::WindowContextPlace(w, &origin, &clip);
    return w->topLevel()->surface->markTags(clip);
}

// Runs `paint` watched by `probe`: BeginPaint of `w` hands the probe to the context.
LRESULT RunWatched(Window* w, PaintProbe& probe, PaintCall<LRESULT> paint) {
    RunScope run(w, &probe);
    return paint();
}

// Lets the pixels go, keeping count of the control's own paints.
void Forget(PaintMemo& memo) {
    memo.pixels.reset();
    HeldBytes() -= memo.bytes;
    memo.bytes = 0;
    memo.hits = 0;
    ++memo.ownPaints;
}

}  // namespace

PaintMemo::~PaintMemo() {
    HeldBytes() -= bytes;
}

PaintProbe* ProbeForPaint(Window* w) {
    ProbeRun& run = CurrentRun();
    return run.window == w ? run.probe : nullptr;
}

size_t PaintCacheBytes() {
    return HeldBytes();
}

PaintCacheCounts PaintCacheCount() {
    return Counts();
}

LRESULT PaintThroughCache(HWND hwnd, PaintCall<LRESULT> paint, bool describes) {
    Window* w = FromHandle(hwnd);
    if (!Cacheable(w)) return paint();
    auto keep = Retain(hwnd);
    LRESULT result = 0;
    ++Counts().paints;
    PaintMemo* memo = w->paintMemo.get();
    const bool own = w->invalidatedItself;
    w->invalidatedItself = false;

    // A control that asked for its own repaint has changed. One that does so again and again,
    // never repainted by copy in between, paints plainly.
    if (own && memo && memo->ownPaints >= 1 && memo->hits == 0) {
        if (memo->pixels) Forget(*memo);
        return paint();
    }
    // A new control most likely draws what one of a sheet before it drew in its place: its look, or
    // a signing run, finds out.
    if (!memo) {
        PaintProbe probe(describes ? PaintProbe::Mode::Describe : PaintProbe::Mode::Sign);
        result = RunWatched(w, probe, paint);
        if (w->destroyed || !probe.used()) return result;
        if (PutBackShared(w, probe)) return result;
    }
    // A control painted over by its parent most likely draws what it drew before: its look, or a
    // signing run, finds out.
    if (!own && memo && memo->pixels) {
        const bool byLook = describes && memo->look != 0;
        PaintProbe probe(byLook ? PaintProbe::Mode::Describe : PaintProbe::Mode::Sign);
        result = RunWatched(w, probe, paint);
        // A handler that did not begin a paint drew nothing to sign: what it did is done.
        if (w->destroyed || !probe.used()) return result;
        const bool same = byLook ? probe.lookKey() == memo->look
                                 : probe.cacheable() && memo->signature == probe.signature();
        if (same && w->topLevel()->surface->restore(memo->pixels)) {
            // What BeginPaint and EndPaint would have done besides drawing.
            w->needsPaint = false;
            w->needsErase = false;
            ++memo->hits;
            memo->ownPaints = 0;
            ++Counts().copies;
            return result;
        }
        // A look it showed before the last one (a tab strip's other tab), or that another window
        // showed in its place.
        if (!same && PutBackShared(w, probe)) return result;
    }
    // A control that changed (a button pressed, a field given the focus) may show a look seen
    // before; making its look costs little.
    if (own && memo && describes) {
        PaintProbe probe(PaintProbe::Mode::Describe);
        result = RunWatched(w, probe, paint);
        if (w->destroyed || !probe.used()) return result;
        if (PutBackShared(w, probe)) return result;
    }

    const int ownPaints = own && memo ? memo->ownPaints + 1 : 0;
    PaintProbe capture(PaintProbe::Mode::Capture);
    const Surface::TagMark before = MarkBefore(w);
    result = RunWatched(w, capture, paint);
    if (w->destroyed) return result;
    if (capture.used() && capture.cacheable()) {
        const std::uint64_t sharedKey = describes && capture.lookKey() != 0
                                            ? SharedKey(*w, kByLook, capture.lookKey())
                                            : SharedKey(*w, kBySignature, capture.signature());
        Keep(w, w->paintMemo, capture.signature(), capture, ownPaints, before, sharedKey);
    } else {
        Unkept(w->paintMemo);
    }
    return result;
}

std::uint64_t FrameLook(Window* w, std::uint64_t key) {
    const Window* top = w->topLevel();
    if (!w->isChild() || ActiveRecorder() || !top->surface) return 0;
    // What a new context of the whole window holds: its place, its clip cut to the surface, the
    // window's font and the default objects and colours, which the system colours decide.
    POINT origin;
    RECT clip;
    internal::WindowContextPlace(w, &origin, &clip);
    const Surface& surface = *top->surface;
    clip = RECT{std::max<LONG>(clip.left, 0), std::max<LONG>(clip.top, 0),
                std::min<LONG>(clip.right, surface.width()), std::min<LONG>(clip.bottom, surface.height())};
    if (clip.left >= clip.right || clip.top >= clip.bottom) clip = RECT{};
    Hash64 look(key);
    look.mix(SysColorChanges()).mix2(std::uint32_t(surface.width()), std::uint32_t(surface.height()));
    look.mix2(std::uint32_t(origin.x), std::uint32_t(origin.y));
    look.mixRect(clip).mix(reinterpret_cast<std::uintptr_t>(w->font));
    return look.value();
}

bool RestoreFrame(Window* w, std::uint64_t look) {
    if (look == 0) return false;
    PaintMemo* memo = w->frameMemo.get();
    if (!memo) return RestoreShared(w, SharedKey(*w, kFrame, look), w->frameMemo);
    return memo->look == look && w->topLevel()->surface->restore(memo->pixels);
}

void PaintFrameThroughCache(Window* w, HDC dc, std::uint64_t look, PaintCall<void> draw) {
    if (look == 0) {
        draw();
        return;
    }
    PaintProbe capture(PaintProbe::Mode::Capture);
    const Surface::TagMark before = MarkBefore(w);
    SetPaintProbe(dc, &capture);
    capture.markUsed();
    draw();
    SetPaintProbe(dc, nullptr);
    if (capture.cacheable()) {
        Keep(w, w->frameMemo, capture.signature(), capture, 0, before, SharedKey(*w, kFrame, look));
        if (w->frameMemo) w->frameMemo->look = look;
    } else {
        Unkept(w->frameMemo);
    }
}

}  // namespace plat
