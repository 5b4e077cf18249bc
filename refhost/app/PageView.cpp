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
constexpr int kMargin = 24;      // around the paper
constexpr int kHintHeight = 22;  // the line of help under the paper
constexpr int kHitSlack = 3;     // pixels around a frame that still hit it (thin frames)

const COLORREF kDesk = RGB(118, 124, 132);
const COLORREF kShadow = RGB(70, 74, 80);
const COLORREF kPaper = RGB(255, 255, 255);
const COLORREF kEdited = RGB(220, 30, 30);

// One colour per kind, so frames of different kinds tell apart at a glance.
COLORREF KindColor(LONG kind) {
    switch (kind) {
        case 1:
            return RGB(0, 110, 180);  // legend
        case 2:
            return RGB(150, 60, 170);  // north arrow
        case 3:
            return RGB(200, 110, 0);  // scale bar
        case 7:
            return RGB(0, 140, 140);  // chart
        case 10:
            return RGB(0, 130, 60);  // map frame
        case 11:
            return RGB(90, 90, 90);  // line
        case 12:
            return RGB(30, 60, 200);  // title
        case 13:
            return RGB(170, 140, 40);  // wallpaper
        case 14:
            return RGB(120, 80, 40);  // picture
        default:
            return RGB(0, 0, 0);
    }
}

// "legend 图例 (3)" in GBK: the kind, the name, and the key a script opens it by.
std::string FrameLabel(const Element& e) {
    std::string label = KindName(e.kind());
    if (!e.name().empty()) label += " " + plat::Utf8ToAnsi(e.name());
    return label + " (" + std::to_string(e.key()) + ")";
}

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

}  // namespace

// ---- PageMapping ----------------------------------------------------------------------------------

PageMapping PageMapping::Fit(const D_RECT& page, int clientWidth, int clientHeight) {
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

POINT PageMapping::toClient(double x, double y) const {
    return POINT{static_cast<LONG>(std::lround(left + (x - page.xmin) * scale)),
                 static_cast<LONG>(std::lround(top + (page.ymax - y) * scale))};
}

RECT PageMapping::toClient(const D_RECT& rect) const {
    POINT a = toClient(rect.xmin, rect.ymax);
    POINT b = toClient(rect.xmax, rect.ymin);
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// ---- PageView -------------------------------------------------------------------------------------

PageView::PageView(Document& document, const std::string& title, OpenHandler open)
    : document_(document), open_(std::move(open)) {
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
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

PageView::~PageView() {
    if (IsWindow(hwnd_)) {
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void PageView::run() {
    plat::RunModalLoop(hwnd_);
}

void PageView::showEdited(LONG key) {
    edited_ = key;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

PageMapping PageView::mapping() const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return PageMapping::Fit(document_.pageRect(), client.right, client.bottom);
}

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
        case WM_CLOSE:
            // The window outlives its loop; the program destroys it when the run is over.
            plat::EndModalLoop(hwnd_, IDCANCEL);
            return 0;
        case WM_COMMAND:
            if (LOWORD(wp) == IDCANCEL) plat::EndModalLoop(hwnd_, IDCANCEL);
            return 0;
        default:
            return DefWindowProcA(hwnd_, msg, wp, lp);
    }
}

void PageView::paint(HDC dc) const {
    RECT client{};
    GetClientRect(hwnd_, &client);
    FillSolid(dc, client, kDesk);
    PageMapping m = mapping();
    RECT paper = m.toClient(document_.pageRect());
    RECT shadow = paper;
    OffsetRect(&shadow, 4, 4);
    FillSolid(dc, shadow, kShadow);
    FillSolid(dc, paper, kPaper);
    paintFrames(dc, m);

    const char* hint = "双击一个元素，打开它的属性表；关闭窗口即退出。";
    HGDIOBJ oldFont = SelectObject(dc, plat::UiFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT line{0, client.bottom - kHintHeight - 4, client.right, client.bottom - 4};
    DrawTextA(dc, hint, -1, &line, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

void PageView::paintFrames(HDC dc, const PageMapping& m) const {
    HGDIOBJ oldFont = SelectObject(dc, plat::UiFont());
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kPaper);
    for (const auto& frame : document_.frames()) {
        const Element* e = frame->element();
        if (e == nullptr) continue;
        bool edited = edited_ && *edited_ == e->key();
        COLORREF color = edited ? kEdited : KindColor(e->kind());
        RECT r = m.toClient(frame->state().rect);
        HPEN pen = CreatePen(frame->state().valid ? PS_SOLID : PS_DOT, edited ? 2 : 1, color);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        Rectangle(dc, r.left, r.top, r.right + 1, r.bottom + 1);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
        std::string label = FrameLabel(*e);
        SetTextColor(dc, color);
        TextOutA(dc, r.left + 3, r.top + 2, label.c_str(), static_cast<int>(label.size()));
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldFont);
}

}  // namespace refhost::app
