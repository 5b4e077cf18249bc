// Repainting a standard control by copying back its last paint.
//
// Pages repaint as a whole (a change in one field invalidates the page, and every child paints
// again over the page's erase), yet most controls then draw exactly what they drew before. So the
// control's paint first runs on a context that draws nothing and only signs each drawing call
// (geometry, colours, text, font, clip, in surface pixels). When the signature equals the one of
// its last paint, the pixels that paint set are put back, and the surface copies only what no
// longer holds them. Otherwise the paint runs again for real, its pixels are kept, and so is the
// signature.
//
// A control that can describe its look (PaintProbe.h) is not signed: its paint handler only makes
// the look, asking its parent for colours as its paint does, and equal looks put the pixels back.
//
// A control that keeps repainting itself (the field being typed into) without ever being repainted
// by copy stops keeping its pixels until its parent repaints it again.
//
// The paint handler of a standard control only draws and asks its parent for colours, so running
// it twice changes nothing else. Owner-drawn controls (whose parent draws), other window classes
// and paints that read or copy pixels are painted as usual, and so is everything while a drawing
// recorder listens, so recorded drawing stays what the code really calls.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/gdi/PaintProbe.h"
#include "platform/gdi/Surface.h"
#include "platform/win/Window.h"

namespace plat {

struct PaintMemo {
    std::uint64_t signature = 0;
    std::uint64_t look = 0;                     // the look of the paint, 0 unknown
    std::shared_ptr<const SavedPixels> pixels;  // the pixels the paint set; none while not kept
    size_t bytes = 0;
    int hits = 0;       // repaints by copy since the pixels were kept
    int ownPaints = 0;  // paints in a row the control asked for itself
    ~PaintMemo();
};

// A call handed down for the length of a paint: a reference to the caller's lambda, so that
// passing it makes no copy and no allocation, as a std::function holding its captures would.
template <class R>
class PaintCall {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, PaintCall>)
        PaintCall(F&& f)  // implicit: made from the lambda at each call
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
          call_([](void* c) -> R { return (*static_cast<std::remove_reference_t<F>*>(c))(); }) {}
    R operator()() const { return call_(callable_); }

private:
    void* callable_;
    R (*call_)(void*);
};

// Handles WM_PAINT of a standard control: `paint` runs its handler. `describes`: the handler makes
// the control's look when its probe describes.
LRESULT PaintThroughCache(HWND hwnd, PaintCall<LRESULT> paint, bool describes);

// The frame of a child window (the borders its styles give it) is put back by copy when it is
// painted again with the same look. FrameLook makes the look from `key`, which tells everything
// the frame's pixels depend on besides where the window's context draws (found here, so that a
// frame put back needs no context); 0 when the frame is not kept.
std::uint64_t FrameLook(Window* w, std::uint64_t key);
// Puts back the frame of `w` when `look` is the one of its last paint.
bool RestoreFrame(Window* w, std::uint64_t look);
// Paints the frame on `dc`, a context of the whole window: `draw` draws it. Its pixels are kept
// under `look`.
void PaintFrameThroughCache(Window* w, HDC dc, std::uint64_t look, PaintCall<void> draw);

// The probe BeginPaint gives the context of `w`'s paint, or null.
PaintProbe* ProbeForPaint(Window* w);

// Bytes of pixels the cache holds now.
size_t PaintCacheBytes();

// Paints of standard controls since the process began: all of them, and those done by copy.
struct PaintCacheCounts {
    size_t paints = 0;
    size_t copies = 0;
};
PaintCacheCounts PaintCacheCount();

}  // namespace plat
