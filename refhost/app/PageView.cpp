/*
 * Shows the layout page in a window, lets the user zoom, pan and point at elements, and reports a
 * double-clicked element to the open handler. Window messages arrive in Proc, which finds the
 * object through the window's user data and passes them to handle. Painting, hit testing and
 * zooming all take their page-to-pixel conversion from mapping(), so what is drawn and what is hit
 * agree. Changes to the view only store state and invalidate; the drawing happens at the next
 * WM_PAINT.
 */
#include "refhost/app/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/screen/Screen.h"
#include "platform/win/Encoding.h"
#include "platform/win/ModalLoop.h"
#include "refhost/elements/Element.h"
#include "refhost/model/Document.h"

namespace refhost::app {
namespace {

constexpr const char* kClassName = "PlenaroPageView";
constexpr int kMargin = 24;             // around the paper
constexpr int kHintHeight = 22;         // the status line under the paper
constexpr int kHitSlack = 3;            // pixels around a frame that still hit it (thin frames)
constexpr double kZoomStep = 1.25;      // one wheel notch
constexpr double kMaxPixelsPerMm = 60;  // a tenth of a millimetre stays visible
constexpr double kMinZoomOfFit = 0.2;   // the page never shrinks to a dot
constexpr int kKeepVisible = 40;        // pixels of the paper that panning leaves in the window

const COLORREF kDesk = RGB(118, 124, 132);
const COLORREF kEdited = RGB(220, 30, 30);

const char* const kHint = "双击一个元素，打开它的属性表；滚轮缩放，Ctrl+0 适应窗口；关闭窗口即退出。";

// The kind as the sheet's title names it.
std::string KindTitle(LONG kind) {
    // Kinds without a title of their own fall to the default, a general word for an element.
    switch (kind) {
        case ELEMENT_LEGEND:
            return "图例";
        case ELEMENT_NORTHARROW:
            return "指北针";
        case ELEMENT_SCALEBAR:
            return "比例尺";
        case ELEMENT_CHART:
            return "统计图";
        case ELEMENT_MAPFRAME:
            return "地图";
        case ELEMENT_LINE:
            return "线";
        case ELEMENT_TITLE:
            return "标题";
        case ELEMENT_WALLPAPER:
            return "墙纸";
        case ELEMENT_PICTURE:
            return "图片";
        default:
            return "元素";
    }
}

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

}  // namespace

// Scales by the tighter direction and centres the paper in the space above the status line. A 210
// x 297 page in a 1000 x 800 client has 952 x 730 pixels to fill; the height decides, the scale is
// 730 / 297 = 2.458, left is about 242 and top is 24. The lower bounds keep the scale positive and
// finite for an empty page or a tiny window.
PageMapping FitPageMapping(const D_RECT& page, int clientWidth, int clientHeight) {
    PageMapping m;
    m.page = page;
    double width = std::max(page.xmax - page.xmin, 1e-6);
    double height = std::max(page.ymax - page.ymin, 1e-6);
    double availableWidth = std::max(clientWidth - 2 * kMargin, 1);
    double availableHeight = std::max(clientHeight - 2 * kMargin - kHintHeight, 1);
    m.scale = std::min(availableWidth / width, availableHeight / height);
    m.left = (clientWidth - width * m.scale) / 2;
    m.top = kMargin + (availableHeight - height * m.scale) / 2;
    return m;
}

PageView::PageView(Document& document, const std::string& title, OpenHandler open,
                   std::filesystem::path documentFolder)
    : document_(document), open_(std::move(open)), painter_(document, std::move(documentFolder)) {
    // The static runs the registration once per process, so later views reuse the class. A failed
    // registration shows up below as a null window handle.
    static const bool registered = [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = &PageView::Proc;
        wc.lpszClassName = kClassName;
        return RegisterClassA(&wc) != 0;
    }();
    (void)registered;
    plat::Screen& screen = plat::Screen::instance();
    hwnd_ = CreateWindowExA(0, kClassName, plat::Utf8ToAnsi(title).c_str(),
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, screen.width(),
                            screen.height(), nullptr, 0, nullptr, this);
    if (hwnd_ == nullptr) throw std::runtime_error("cannot create the page view window");
    // Until this is set, Proc sends messages to DefWindowProcA, so those sent while the window is
    // being created never reach handle. The invalidation that follows asks for a first paint that
    // does.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The user data is cleared first, so that the messages DestroyWindow sends go to the default
// procedure and not into an object being torn down.
PageView::~PageView() {
    if (IsWindow(hwnd_)) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void PageView::run() {
    plat::RunModalLoop(hwnd_);
}

// Repaints everything, because the old outline has to disappear as well as the new one appear.
void PageView::showEdited(LONG key) {
    edited_ = key;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// Without a stored zoom the fit is computed anew on each call, so it follows the current window
// size and page. Once zoomed_ is set it is returned as it is until fitPage clears it.
PageMapping PageView::mapping() const {
    if (zoomed_) return *zoomed_;
    RECT client{};
    GetClientRect(hwnd_, &client);
    return FitPageMapping(document_.pageRect(), client.right, client.bottom);
}

// Keeps some of the paper in the client area, so it cannot be lost off the window (and its
// coordinates stay far from the integer range).
void PageView::keepInView(PageMapping& m) const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    double width = (m.page.xmax - m.page.xmin) * m.scale, height = (m.page.ymax - m.page.ymin) * m.scale;
    // With a client 1000 wide and paper 516 wide, left may run from -476 to 960: at either end 40
    // pixels of paper still show.
    m.left = std::clamp(m.left, kKeepVisible - width, static_cast<double>(client.right - kKeepVisible));
    m.top = std::clamp(m.top, kKeepVisible - height, static_cast<double>(client.bottom - kKeepVisible));
}

// Keeps the page point under the cursor in place while the scale changes, so that point must be
// read before the new scale is set. With the paper's left edge at 242, scale 2.458 and the cursor
// at x = 500, the point is 105 mm into the page; one notch gives 3.072, and left becomes 500 - 105
// * 3.072, about 177. keepInView may still shift the result.
void PageView::zoomAt(POINT p, int wheelDelta) {
    PageMapping m = mapping();
    RECT client{};
    GetClientRect(hwnd_, &client);
    double fit = FitPageMapping(document_.pageRect(), client.right, client.bottom).scale;
    D_DOT under = m.toPage(p.x, p.y);
    double factor = std::pow(kZoomStep, static_cast<double>(wheelDelta) / WHEEL_DELTA);
    // The upper limit rises to the fit when a small page already needs more than kMaxPixelsPerMm,
    // so the fitted size stays within the limits.
    m.scale = std::clamp(m.scale * factor, fit * kMinZoomOfFit, std::max(fit, kMaxPixelsPerMm));
    m.left = p.x - (under.x - m.page.xmin) * m.scale;
    m.top = p.y - (m.page.ymax - under.y) * m.scale;
    keepInView(m);
    zoomed_ = m;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// A pan from the fitted view stores that mapping too, so the view stops following the window size
// until fitPage is called.
void PageView::panBy(int dx, int dy) {
    PageMapping m = mapping();
    m.left += dx;
    m.top += dy;
    keepInView(m);
    zoomed_ = m;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void PageView::fitPage() {
    zoomed_.reset();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The smallest frame under the point wins, so a title lying on a map can still be picked: 80 x 40
// pixels, widened to 86 x 46, beats 400 x 300. With equal areas the later frame in the document's
// order is taken. The slack also gives a frame of no height an area to hit.
std::optional<LONG> PageView::elementAt(POINT p) const {
    PageMapping m = mapping();
    std::optional<LONG> best;
    long long bestArea = 0;
    for (const auto& frame : document_.frames()) {
        if (frame->element() == nullptr) continue;
        RECT r = m.toClient(frame->state().rect);
        InflateRect(&r, kHitSlack, kHitSlack);
        if (p.x < r.left || p.x > r.right || p.y < r.top || p.y > r.bottom) continue;
        long long area = static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
        if (!best || area <= bestArea) {
            best = frame->key();
            bestArea = area;
        }
    }
    return best;
}

std::string PageView::statusText() const {
    // The key is looked up on each call, so an element that has gone meanwhile just brings the
    // hint back.
    const Element* e = hovered_ ? document_.elementByKey(*hovered_) : nullptr;
    if (e == nullptr) return kHint;
    std::string text = KindTitle(e->kind());
    if (!e->name().empty()) text += " “" + plat::Utf8ToAnsi(e->name()) + "”";
    return text + " (" + std::to_string(e->key()) + ")：双击打开它的属性表";
}

// Used both to invalidate and to paint the line; the two must agree or old text would be left
// behind.
RECT PageView::statusRect() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return RECT{0, client.bottom - kHintHeight - 4, client.right, client.bottom - 4};
}

// Does nothing while the pointer stays over the same element, and otherwise repaints just the
// status line, so moving the mouse does not redraw the page.
void PageView::hover(POINT client) {
    std::optional<LONG> now = elementAt(client);
    if (now == hovered_) return;
    hovered_ = now;
    RECT line = statusRect();
    InvalidateRect(hwnd_, &line, TRUE);
}

LRESULT PageView::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<PageView*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(hwnd, msg, wp, lp);
    return self->handle(msg, wp, lp);
}

LRESULT PageView::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            paint(dc);
            EndPaint(hwnd_, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // WM_PAINT covers the whole client area
        case WM_LBUTTONDBLCLK:
            if (auto key = elementAt(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)})) open_(*key);
            return 0;
        case WM_MOUSEMOVE:
            hover(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_MOUSEWHEEL: {
            POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};  // screen coordinates, as the desktop gives them
            ScreenToClient(hwnd_, &p);
            zoomAt(p, GET_WHEEL_DELTA_WPARAM(wp));
            return 0;
        }
        case WM_KEYDOWN:
            // A negative key state means Ctrl is held down; a plain 0 does nothing.
            if (wp == '0' && GetKeyState(VK_CONTROL) < 0) fitPage();
            return 0;
        case WM_CLOSE:
            // The window outlives its loop; the program destroys it when the run is over.
            plat::EndModalLoop(hwnd_, IDCANCEL);
            return 0;
        case WM_COMMAND:
            // Ends the loop just as WM_CLOSE does; other commands are ignored.
            if (LOWORD(wp) == IDCANCEL) plat::EndModalLoop(hwnd_, IDCANCEL);
            return 0;
        default:
            return DefWindowProcA(hwnd_, msg, wp, lp);
    }
}

void PageView::paint(HDC dc) {
    RECT client{};
    GetClientRect(hwnd_, &client);
    // Taken once and passed to both the painter and the outline, so they line up.
    PageMapping m = mapping();
    painter_.paintOnDesk(dc, client, m);
    paintSelection(dc, m);

    RECT line = statusRect();
    // The strip is painted last because a zoomed or panned page can reach under it.
    FillSolid(dc, line, kDesk);
    std::string status = statusText();
    HGDIOBJ oldFont = SelectObject(dc, plat::UiFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, status.c_str(), -1, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

// The element whose sheet was opened last: a dotted red rectangle just outside its frame.
void PageView::paintSelection(HDC dc, const PageMapping& m) const {
    const LayoutFrame* frame = edited_ ? document_.frameByKey(*edited_) : nullptr;
    if (frame == nullptr) return;
    RECT r = m.toClient(frame->state().rect);
    InflateRect(&r, 2, 2);
    HPEN pen = CreatePen(PS_DOT, 1, kEdited);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    // The null brush keeps Rectangle from filling over the element, and the transparent mode
    // leaves the gaps between the dots unpainted.
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    int oldMode = SetBkMode(dc, TRANSPARENT);
    // Rectangle leaves out the right and bottom edge it is given, hence the extra pixel.
    Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldBrush);
    // The pen must be out of the device context before it is deleted.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace refhost::app
