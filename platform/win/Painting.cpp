// Invalidation and the paint cycle: a window's pending area is painted by WM_PAINT, parent first,
// then its children in z-order; there is no backing store per child, so a child drawn outside the
// cycle is painted over when its parent repaints that area.
#include <algorithm>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Surface.h"
#include "platform/win/PaintCache.h"
#include "platform/win/WinInternal.h"

namespace {

// Rectangle helpers of their own: invalidation and the paint cycle use them for every window of a
// page, several times each.
bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    return Empty(r) ? RECT{} : r;
}

RECT Offset(RECT r, POINT o) {
    r.left += o.x;
    r.right += o.x;
    r.top += o.y;
    r.bottom += o.y;
    return r;
}

RECT Union(const RECT& a, const RECT& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// Where w's client area lies on the top-level surface: the offset of its (0, 0) goes to `origin`,
// and the part it may draw on, its client rectangle cut by every ancestor's, is returned (empty
// when it or an ancestor is hidden). One walk up finds both, and each window's frame once: a
// paint asks for them for every window of a page.
RECT ClientOnSurface(plat::Window* w, POINT* origin) {
    auto clientOf = [](const plat::Window* c, const RECT& in) {
        return RECT{0, 0, std::max<LONG>(0, c->width() - in.left - in.right),
                    std::max<LONG>(0, c->height() - in.top - in.bottom)};
    };
    RECT in = w->nonClientInsets();
    RECT clip = clientOf(w, in);
    bool visible = w->isVisibleSelf();
    POINT at{0, 0};  // w's client (0, 0) in the client coordinates of the window reached
    plat::Window* c = w;
    for (; c->isChild() && c->parent; c = c->parent) {
        const RECT parentIn = c->parent->nonClientInsets();
        const POINT step{c->rect.left + in.left, c->rect.top + in.top};
        at = POINT{at.x + step.x, at.y + step.y};
        clip = Intersect(Offset(clip, step), clientOf(c->parent, parentIn));
        visible = visible && c->parent->isVisibleSelf();
        in = parentIn;
    }
    // The top level's client area starts inside its frame.
    *origin = POINT{at.x + in.left, at.y + in.top};
    if (!visible || Empty(clip)) return RECT{};
    return Offset(clip, POINT{in.left, in.top});
}

std::string TargetName(plat::Window* w) {
    return w->className + ":" + std::to_string(static_cast<long long>(static_cast<int>(w->id)));
}

HDC MakeDC(plat::Window* w, POINT origin, RECT clip) {
    plat::Window* top = w->topLevel();
    plat::DrawRecorder* recorder = plat::ActiveRecorder();
    return plat::CreateWindowSurfaceDC(top->drawingSurface(), origin, clip, recorder,
                                       recorder ? TargetName(w) : std::string(), w, w->font);
}

void MarkTree(plat::Window* w, RECT area, bool erase);

// Children inside `area` (w's client coordinates) are painted over by w, so they repaint too.
void MarkChildrenUnder(plat::Window* w, RECT area) {
    for (auto& c : w->children) {
        if (c->destroyed || !c->isVisibleSelf()) continue;
        RECT cr = Intersect(area, c->rect);
        if (Empty(cr)) continue;
        c->needsNcPaint = true;
        RECT in = c->nonClientInsets();
        MarkTree(c.get(), Offset(cr, POINT{-c->rect.left - in.left, -c->rect.top - in.top}), true);
    }
}

void MarkTree(plat::Window* w, RECT area, bool erase) {
    RECT client = w->clientRect();
    RECT r = Intersect(area, client);
    if (!Empty(r)) {
        w->updateRect = w->needsPaint ? Union(w->updateRect, r) : r;
        w->needsPaint = true;
        w->needsErase = w->needsErase || erase;
    }
    MarkChildrenUnder(w, area);
}

// `pumped`: painted by the message loop, whose WM_PAINT goes through pre-translation like any
// message it takes (pages keep their toolbars' enabling current there); UpdateWindow's does not.
bool PaintTree(plat::Window* w, bool pumped) {
    if (w->destroyed || !w->isVisibleSelf()) return false;
    bool painted = false;
    auto keep = plat::Retain(w);
    if (w->needsNcPaint) {
        w->needsNcPaint = false;
        SendMessageA(w, WM_NCPAINT, 1, 0);
        painted = true;
    }
    if (w->needsPaint && pumped) {
        MSG msg{w, WM_PAINT, 0, 0};
        plat::internal::PreTranslate(msg);
    }
    if (w->needsPaint && !w->destroyed) {
        RECT area = w->updateRect;
        SendMessageA(w, WM_PAINT, 0, 0);
        w->needsPaint = false;  // a handler that did not validate is not asked again and again
        painted = true;
        // A child that painted itself since the area was invalidated (UpdateWindow, RedrawWindow)
        // was just painted over: it paints again below.
        if (!w->destroyed) MarkChildrenUnder(w, area);
    }
    // Copy: a paint handler may create or destroy children.
    auto children = w->children;
    for (auto& c : children)
        painted = PaintTree(c.get(), pumped) || painted;
    return painted;
}

}  // namespace

namespace plat::internal {

bool PaintPending() {
    bool any = false;
    // A paint handler may invalidate again; a few passes settle it without looping for ever.
    for (int pass = 0; pass < 4; ++pass) {
        bool painted = false;
        auto tops = TopLevelWindows();
        for (auto& t : tops) {
            if (!PaintTree(t.get(), true)) continue;
            painted = true;
            if (t->surface) t->surface->settle();
        }
        if (!painted) break;
        any = true;
    }
    return any;
}

}  // namespace plat::internal

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        for (auto& t : plat::TopLevelWindows()) {
            t->needsNcPaint = true;
            InvalidateRect(t.get(), nullptr, erase);
        }
        return TRUE;
    }
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return FALSE;
    RECT area = rect ? *rect : w->clientRect();
    MarkTree(w, area, erase != FALSE);
    w->invalidatedItself = true;
    return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT*) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return FALSE;
    w->needsPaint = false;
    w->needsErase = false;
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return FALSE;
    if (flags & RDW_FRAME) w->needsNcPaint = true;
    if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_UPDATENOW) UpdateWindow(hwnd);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return FALSE;
    PaintTree(w, false);
    return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return FALSE;
    if (rect) *rect = w->needsPaint ? w->updateRect : RECT{};
    return w->needsPaint;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w || !ps) return nullptr;
    RECT update = w->needsPaint ? w->updateRect : RECT{};
    bool erase = w->needsErase;
    // A paint that is only being signed leaves the window as it was; the real one follows.
    plat::PaintProbe* probe = plat::ProbeForPaint(w);
    if (!probe || !probe->signing()) {
        w->needsPaint = false;
        w->needsErase = false;
    }
    POINT origin;
    const RECT visible = ClientOnSurface(w, &origin);
    RECT clip = Intersect(visible, Offset(update, origin));
    HDC dc = MakeDC(w, origin, clip);
    if (dc && probe) {
        plat::SetPaintProbe(dc, probe);
        probe->markUsed();
    }
    ps->hdc = dc;
    ps->rcPaint = update;
    ps->fErase = FALSE;
    if (erase && dc)
        ps->fErase = SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    if (ps && ps->hdc) ReleaseDC(hwnd, ps->hdc);
    return TRUE;
}

HDC GetDC(HWND hwnd) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return nullptr;
    POINT origin;
    const RECT visible = ClientOnSurface(w, &origin);
    return MakeDC(w, origin, visible);
}

namespace plat::internal {

void WindowContextPlace(Window* w, POINT* origin, RECT* clip) {
    // A child draws where its parent's client area shows, which is empty when an ancestor is hidden.
    RECT parentVisible{0, 0, w->width(), w->height()};
    *origin = POINT{0, 0};
    if (w->isChild() && w->parent) {
        POINT parentOrigin;
        parentVisible = ClientOnSurface(w->parent, &parentOrigin);
        *origin = POINT{parentOrigin.x + w->rect.left, parentOrigin.y + w->rect.top};
    }
    *clip = RECT{origin->x, origin->y, origin->x + w->width(), origin->y + w->height()};
    if (w->isChild()) *clip = Intersect(*clip, parentVisible);
    if (!w->isVisibleSelf()) *clip = RECT{};
}

}  // namespace plat::internal

HDC GetWindowDC(HWND hwnd) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return nullptr;
    POINT origin;
    RECT clip;
    plat::internal::WindowContextPlace(w, &origin, &clip);
    return MakeDC(w, origin, clip);
}

int ReleaseDC(HWND, HDC dc) {
    if (!dc) return 0;
    plat::DestroySurfaceDC(dc);
    return 1;
}

HWND WindowFromDC(HDC dc) {
    return plat::DCWindow(dc);
}
