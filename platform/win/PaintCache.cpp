#include "platform/win/PaintCache.h"

#include <string_view>

#include "platform/gdi/DeviceContext.h"

namespace plat {

namespace {

// Pixels kept for all controls together; past it, new paints are not kept.
constexpr size_t kBudgetBytes = 4u << 20;

size_t& HeldBytes() {
    static size_t bytes = 0;
    return bytes;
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
    static constexpr std::string_view kClasses[] = {"Static",    "Button",         "Edit",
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

void Keep(Window* w, std::uint64_t signature, PaintProbe& capture) {
    const Region& drawn = capture.drawn();
    size_t bytes = 0;
    drawn.forEachRect([&](int l, int t, int r, int b) { bytes += 4 * size_t(r - l) * size_t(b - t); });
    w->paintMemo.reset();
    if (bytes == 0 || HeldBytes() + bytes > kBudgetBytes) return;
    auto memo = std::make_shared<PaintMemo>();
    memo->signature = signature;
    memo->pixels = w->topLevel()->surface->save(drawn, signature);
    memo->bytes = bytes;
    HeldBytes() += bytes;
    w->paintMemo = std::move(memo);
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

LRESULT PaintThroughCache(HWND hwnd, const std::function<LRESULT()>& paint) {
    Window* w = FromHandle(hwnd);
    if (!Cacheable(w)) return paint();
    auto keep = Retain(hwnd);
    LRESULT result = 0;

    // A control painted over by its parent most likely draws what it drew before: a signing run
    // finds out. One that asked for its own repaint has changed, and paints at once.
    if (w->paintMemo && !w->invalidatedItself) {
        PaintProbe sign(PaintProbe::Mode::Sign);
        {
            RunScope run(w, &sign);
            result = paint();
        }
        // A handler that did not begin a paint drew nothing to sign: what it did is done.
        if (w->destroyed || !sign.used()) return result;
        if (sign.cacheable() && w->paintMemo->signature == sign.signature() &&
            w->topLevel()->surface->restore(w->paintMemo->pixels)) {
            // What BeginPaint and EndPaint would have done besides drawing.
            w->needsPaint = false;
            w->needsErase = false;
            return result;
        }
    }

    PaintProbe capture(PaintProbe::Mode::Capture);
    {
        RunScope run(w, &capture);
        result = paint();
    }
    if (w->destroyed) return result;
    w->invalidatedItself = false;
    if (capture.used() && capture.cacheable())
        Keep(w, capture.signature(), capture);
    else
        w->paintMemo.reset();
    return result;
}

}  // namespace plat
