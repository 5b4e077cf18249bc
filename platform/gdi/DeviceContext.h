// How the window system and tests make device contexts; pages use only the API of Gdi.h.
#pragma once

#include <memory>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"

namespace plat {

class DrawRecorder;

// A context that draws onto `surface` (may be null: record only). Its logical (0, 0) sits at
// `origin` on the surface, and nothing is drawn outside `clip` (surface pixels). When `recorder` is
// given, every call is also recorded there under the name `target`.
HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
                    std::string target);
// The context of a window's paint or GetDC: as CreateSurfaceDC, drawing for `window`
// (WindowFromDC) with `font` selected when it is given, as SelectObject would select it.
HDC CreateWindowSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, RECT clip, DrawRecorder* recorder,
                          std::string target, HWND window, HGDIOBJ font);
// Ends a context made by CreateSurfaceDC; its selected objects go back to their owners.
void DestroySurfaceDC(HDC dc);

// The window a context draws for (WindowFromDC); the window system sets it.
void SetDCWindow(HDC dc, HWND window);
HWND DCWindow(HDC dc);

class PaintProbe;
// Has `probe` watch what the context draws from now on (null: nothing watches).
void SetPaintProbe(HDC dc, PaintProbe* probe);

// How many times a system colour changed since the process began.
std::uint64_t SysColorChanges();

class Hash64;
// Mixes into `into` everything of the context's state that decides what its drawing calls set:
// the surface, where the context sits on it, its clip, colours, modes, origin, font, pen and brush,
// and also `brush` (a brush the paint fills with; may be null). The system colours, which the
// controls' drawing uses, count too.
void MixDrawingState(HDC dc, HBRUSH brush, Hash64& into);

// The recorder that contexts made by the window system report to (null: none). Tests turn it on.
DrawRecorder* ActiveRecorder();
void SetActiveRecorder(DrawRecorder* recorder);

}  // namespace plat
