// The base of the standard controls: per-window state behind the class procedure, one dispatch
// that filters input to disabled or hidden windows, the handling every control shares (painting,
// erasing, enabling, the dialog code), and the ways a control talks to its parent (WM_COMMAND
// notifications, WM_NOTIFY, colour queries).
#pragma once

#include <memory>

#include "platform/gdi/Hash64.h"
#include "platform/win/ModalLoop.h"
#include "platform/win/Window.h"

namespace plat::controls {

class Control {
public:
    explicit Control(HWND hwnd) : hwnd_(hwnd) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Handles one message. A control handles its own messages and passes the rest to
    // Control::handle: the cases every control treats alike, then the window's default.
    virtual LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);

    HWND hwnd() const { return hwnd_; }
    // The window, or null once it is destroyed (a notification handler may destroy it).
    Window* window() const { return FromHandle(hwnd_); }
    bool alive() const { return window() != nullptr; }
    DWORD style() const;
    int id() const { return GetDlgCtrlID(hwnd_); }
    bool focused() const { return GetFocus() == hwnd_; }
    bool enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
    // True when the control can describe its look (below), so that the paint cache need not sign
    // its drawing.
    bool describesLook() const { return colourQuery() != kNoLook; }

protected:
    // Draws the whole client area, (0, 0, width, height), with the control's font selected. A
    // control paints every pixel it owns, so its background is never erased first.
    virtual void paint(HDC dc, const RECT& client) = 0;
    // The look of a paint is a hash of everything that decides its pixels: the colours the parent
    // answers (with the context's state after the answer), the window's text, style, enabling,
    // focus and size, and what mixLook adds. A control that has one says which colour message its
    // paint sends (WM_CTLCOLOR*, 0 none); kNoLook (the default) when it cannot tell.
    static constexpr UINT kNoLook = ~0u;
    virtual UINT colourQuery() const { return kNoLook; }
    // Mixes the control's own state that its paint reads.
    virtual void mixLook(Hash64& look) const { (void)look; }
    // The answer to WM_GETDLGCODE; `msg` is the message the dialog manager asks about, or null.
    virtual LRESULT dialogCode(const MSG* msg);

    LRESULT defaultProc(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd_, msg, wp, lp); }
    // WM_COMMAND (id, code) to the parent; false when the window did not survive it.
    bool notify(UINT code);
    // WM_NOTIFY with a bare header to the parent; returns the parent's answer.
    LRESULT notifyHeader(UINT code);
    // WM_NOTIFY with a record that starts with `header`, which this fills in; the parent's answer.
    LRESULT sendNotify(NMHDR& header, UINT code);
    // Asks the parent for the background brush (WM_CTLCOLOR*); the parent sets the text colour on dc.
    HBRUSH parentBrush(UINT ctlColorMsg, HDC dc);
    void invalidate() { InvalidateRect(hwnd_, nullptr, TRUE); }

private:
    LRESULT onPaint();
    void mixWindowLook(Hash64& look, const RECT& client) const;

    HWND hwnd_;
};

// Holds a control's state in Window::extra; the dispatch keeps the state alive while a message is
// handled, even when a handler destroys the window.
struct ControlHolder : WindowExtra {
    std::shared_ptr<Control> control;
};

// True for keyboard and mouse input: dropped at the top of the dispatch while the window is
// disabled or hidden.
bool IsInputMessage(UINT msg);

LRESULT DispatchToControl(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                          std::shared_ptr<Control> (*make)(HWND hwnd));

template <class T>
LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DispatchToControl(hwnd, msg, wp, lp,
                             [](HWND h) -> std::shared_ptr<Control> { return std::make_shared<T>(h); });
}

// Registers window class `name` whose windows are run by a T (created on WM_NCCREATE).
template <class T>
bool RegisterControlClass(const char* name) {
    WNDCLASSA wc;
    wc.lpfnWndProc = ControlProc<T>;
    wc.lpszClassName = name;
    return RegisterClassA(&wc) != FALSE;
}

// The control behind a window of one of these classes, or null.
template <class T>
T* ControlOf(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    auto* holder = w ? dynamic_cast<ControlHolder*>(w->extra.get()) : nullptr;
    return holder ? dynamic_cast<T*>(holder->control.get()) : nullptr;
}

template <class T>
std::shared_ptr<T> SharedControlOf(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    auto* holder = w ? dynamic_cast<ControlHolder*>(w->extra.get()) : nullptr;
    return holder ? std::dynamic_pointer_cast<T>(holder->control) : nullptr;
}

// BeginPaint/EndPaint with the control's font (the UI font when the window has none).
class PaintScope {
public:
    explicit PaintScope(HWND hwnd);
    ~PaintScope();
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC dc() const { return ps_.hdc; }
    const RECT& client() const { return client_; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    RECT client_{};
};

// The font a control draws and measures with.
HFONT ControlFont(HWND hwnd);

}  // namespace plat::controls
