#include "platform/win/controls/Control.h"

#include <typeinfo>

#include "platform/gdi/DeviceContext.h"
#include "platform/win/PaintCache.h"

namespace plat::controls {

DWORD Control::style() const {
    Window* w = window();
    return w ? w->style : 0;
}

LRESULT Control::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return onPaint();
        case WM_ENABLE:
            invalidate();
            return 0;
        case WM_GETDLGCODE:
            return dialogCode(reinterpret_cast<const MSG*>(lp));
        default:
            return defaultProc(msg, wp, lp);
    }
}

// A describing probe only wants the look: the parent is asked for colours as the paint would ask,
// and nothing is drawn. A capturing one takes the look down beside the drawing.
LRESULT Control::onPaint() {
    PaintScope ps(hwnd_);
    if (!ps.dc()) return 0;
    PaintProbe* probe = describesLook() ? ProbeForPaint(window()) : nullptr;
    if (probe && probe->signing() && !probe->describing()) probe = nullptr;
    const UINT query = probe ? colourQuery() : 0;
    if (probe && query == 0) MixDrawingState(ps.dc(), nullptr, probe->look());
    if (probe && probe->describing()) {
        if (query != 0) parentBrush(query, ps.dc());
    } else {
        paint(ps.dc(), ps.client());
    }
    if (!probe || !alive()) return 0;
    // A paint that asked otherwise than the control says cannot be described.
    if (probe->colourQueries != (query != 0 ? 1 : 0)) probe->lookUnknown();
    mixWindowLook(probe->look(), ps.client());
    mixLook(probe->look());
    probe->lookTaken();
    return 0;
}

void Control::mixWindowLook(Hash64& look, const RECT& client) const {
    const Window* w = window();
    look.mixBytes(w->text.data(), w->text.size());
    look.mix2(w->style, w->exStyle).mix2(enabled(), focused());
    look.mixRect(client);
}

LRESULT Control::dialogCode(const MSG*) {
    return 0;
}

bool Control::notify(UINT code) {
    HWND parent = GetParent(hwnd_);
    if (parent && (style() & WS_CHILD))
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id(), code), reinterpret_cast<LPARAM>(hwnd_));
    return alive();
}

LRESULT Control::notifyHeader(UINT code) {
    NMHDR header;
    return sendNotify(header, code);
}

LRESULT Control::sendNotify(NMHDR& header, UINT code) {
    HWND parent = GetParent(hwnd_);
    if (!parent) return 0;
    header.hwndFrom = hwnd_;
    header.idFrom = static_cast<UINT_PTR>(id());
    header.code = code;
    return SendMessageA(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

HBRUSH Control::parentBrush(UINT ctlColorMsg, HDC dc) {
    HWND parent = GetParent(hwnd_);
    HBRUSH brush = nullptr;
    if (parent)
        brush = reinterpret_cast<HBRUSH>(
            SendMessageA(parent, ctlColorMsg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd_)));
    if (!brush)
        brush = reinterpret_cast<HBRUSH>(DefWindowProcA(hwnd_, ctlColorMsg, reinterpret_cast<WPARAM>(dc),
                                                        reinterpret_cast<LPARAM>(hwnd_)));
    // The answer is part of the look, with whatever the parent set on the context.
    if (PaintProbe* probe = alive() ? ProbeForPaint(window()) : nullptr) {
        ++probe->colourQueries;
        probe->look().mix(ctlColorMsg);
        MixDrawingState(dc, brush, probe->look());
    }
    return brush;
}

bool IsInputMessage(UINT msg) {
    switch (msg) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MOUSEWHEEL:
        case WM_CONTEXTMENU:
            return true;
        default:
            return false;
    }
}

namespace {

// The holder the class procedure put into the window. Every message of a control comes through
// here, so the usual case, a holder of exactly that type, is told by its type alone.
ControlHolder* HolderOf(Window& w) {
    WindowExtra* extra = w.extra.get();
    if (!extra) return nullptr;
    if (typeid(*extra) == typeid(ControlHolder)) return static_cast<ControlHolder*>(extra);
    return dynamic_cast<ControlHolder*>(extra);
}

}  // namespace

LRESULT DispatchToControl(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp,
                          std::shared_ptr<Control> (*make)(HWND hwnd)) {
    Window* w = FromHandle(hwnd);
    if (!w) return 0;
    if (msg == WM_NCCREATE) {
        auto holder = std::make_unique<ControlHolder>();
        holder->control = make(hwnd);
        w->extra = std::move(holder);
    }
    ControlHolder* holder = HolderOf(*w);
    if (!holder || !holder->control) return DefWindowProcA(hwnd, msg, wp, lp);
    // A button release must still reach a control that was disabled while it was pressed.
    bool release = msg == WM_LBUTTONUP || msg == WM_KEYUP;
    if (IsInputMessage(msg) && !release && (!w->isEnabledSelf() || !IsWindowVisible(hwnd))) return 0;
    std::shared_ptr<Control> keep = holder->control;
    if (msg == WM_PAINT)
        return PaintThroughCache(
            hwnd, [&] { return keep->handle(msg, wp, lp); }, keep->describesLook());
    return keep->handle(msg, wp, lp);
}

HFONT ControlFont(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (w && w->font) return w->font;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

PaintScope::PaintScope(HWND hwnd) : hwnd_(hwnd) {
    BeginPaint(hwnd, &ps_);
    Window* w = FromHandle(hwnd);
    if (!w) return;
    client_ = w->clientRect();
    if (ps_.hdc && !w->font) SelectObject(ps_.hdc, GetStockObject(DEFAULT_GUI_FONT));
}

PaintScope::~PaintScope() {
    EndPaint(hwnd_, &ps_);
}

}  // namespace plat::controls
