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
// The paint handler of a standard control only draws and asks its parent for colours, so running
// it twice changes nothing else. Owner-drawn controls (whose parent draws), other window classes
// and paints that read or copy pixels are painted as usual, and so is everything while a drawing
// recorder listens, so recorded drawing stays what the code really calls.
#pragma once

#include <functional>

#include "platform/gdi/PaintProbe.h"
#include "platform/gdi/Surface.h"
#include "platform/win/Window.h"

namespace plat {

struct PaintMemo {
    std::uint64_t signature = 0;
    std::shared_ptr<const SavedPixels> pixels;  // the pixels the paint set
    size_t bytes = 0;
    ~PaintMemo();
};

// Handles WM_PAINT of a standard control: `paint` runs its handler.
LRESULT PaintThroughCache(HWND hwnd, const std::function<LRESULT()>& paint);

// The probe BeginPaint gives the context of `w`'s paint, or null.
PaintProbe* ProbeForPaint(Window* w);

// Bytes of pixels the cache holds now.
size_t PaintCacheBytes();

}  // namespace plat
