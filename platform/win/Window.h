// The window object behind an HWND. Only the window system and the controls look inside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/WinApi.h"

namespace plat {

class Surface;
struct PaintMemo;

// State a window class keeps per window (the controls' own data); destroyed with the window.
class WindowExtra {
public:
    virtual ~WindowExtra() = default;
};

class Window : public std::enable_shared_from_this<Window> {
public:
    std::string className;
    std::string text;  // ANSI bytes
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT_PTR id = 0;
    RECT rect{};  // window rectangle in the parent's client coordinates (screen for top-level)
    Window* parent = nullptr;
    Window* owner = nullptr;  // top-level windows: the window they belong to
    std::vector<std::shared_ptr<Window>> children;  // paint order: later children paint over earlier ones
    WNDPROC proc = nullptr;
    WNDPROC classProc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    HFONT font = nullptr;
    HBRUSH classBackground = nullptr;
    std::unique_ptr<WindowExtra> extra;  // owned by the window's class procedure

    // Dialogs
    bool isDialog = false;
    DLGPROC dlgProc = nullptr;
    LRESULT dialogResult = 0;
    bool dialogEnded = false;
    LONG_PTR dlgUser = 0;  // DWLP_USER
    int defId = IDOK;  // the dialog's default button

    // Painting: the pending update area in client coordinates, and whether to erase it.
    bool needsPaint = false;
    bool needsErase = false;
    RECT updateRect{};
    bool invalidatedItself = false;  // since its last paint: its own look changed, not only its parent's
    std::shared_ptr<PaintMemo> paintMemo;  // the last paint of a standard control (PaintCache.h)
    std::shared_ptr<PaintMemo> frameMemo;  // the last paint of a child's frame (PaintCache.h)

    // Top-level windows own the surface their tree draws onto. It is made when something first
    // draws (a dialog is sized to its contents before it paints), dropped when the window changes
    // size or is destroyed.
    std::shared_ptr<Surface> surface;
    const std::shared_ptr<Surface>& drawingSurface();

    bool needsNcPaint = false;

    bool messageBox = false;  // made by MessageBox; automation reads it as such
    bool destroyed = false;
    bool destroying = false;

    HWND handle() { return this; }
    bool isChild() const { return (style & WS_CHILD) != 0; }
    bool isVisibleSelf() const { return (style & WS_VISIBLE) != 0; }
    bool isEnabledSelf() const { return (style & WS_DISABLED) == 0; }
    int width() const { return rect.right - rect.left; }
    int height() const { return rect.bottom - rect.top; }

    // Frame thickness around the client area: left, top (caption included), right, bottom.
    RECT nonClientInsets() const {
        // Most controls have no frame: paints ask for it for every window up the tree.
        if (!(style & (WS_DLGFRAME | WS_BORDER)) &&
            !(exStyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))
            return RECT{};
        return frameInsets();
    }
    RECT clientRect() const;  // (0, 0, client width, client height)
    Window* topLevel();
    // Offset of the client area's (0, 0) on the top-level surface.
    POINT clientOriginOnSurface();
    POINT windowOriginOnSurface();

private:
    RECT frameInsets() const;  // nonClientInsets of a window with a frame
};

namespace internal {
// Recently looked-up live windows: a message and the handlers it runs look up the same few handles
// again and again (a paint asks for its window, its parent and its top level many times), so the
// usual look-up is answered inline from here. A window leaves the cache when it leaves the live set.
struct WindowLookups {
    static constexpr int kBits = 6;
    Window* slots[1 << kBits] = {};
    // Windows are allocated alike, a fixed distance apart: a multiplicative hash spreads them.
    static size_t slotOf(const Window* w) {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(w) * 0x9E3779B97F4A7C15ull) >>
                                   (64 - kBits));
    }
};
extern WindowLookups g_windowLookups;
Window* FromHandleUncached(HWND hwnd);  // looks in the live set and caches the answer
}  // namespace internal

// The live window behind a handle, or null when the handle is stale or null.
inline Window* FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    Window* cached = internal::g_windowLookups.slots[internal::WindowLookups::slotOf(hwnd)];
    if (cached == hwnd) return cached->destroyed ? nullptr : cached;
    return internal::FromHandleUncached(hwnd);
}
std::shared_ptr<Window> Retain(HWND hwnd);  // keeps a window alive while a message is handled

// Top-level windows in z-order, bottom first.
const std::vector<std::shared_ptr<Window>>& TopLevelWindows();
void BringTopLevelToFront(Window* w);

}  // namespace plat
