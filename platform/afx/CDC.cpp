/*
 * Wraps device contexts in objects that differ in who frees the context. FromHandle lends a
 * temporary object from a shared table and leaves the context alone; CreateCompatibleDC makes a
 * context that the object owns and its destructor deletes; the client, window and paint objects
 * get theirs from a window and give it back in their own destructors. The drawing methods pass
 * m_hDC on to GDI, and the pen, brush, font and bitmap forms of SelectObject hand back the
 * previous object so that the caller can restore it.
 */
#include "platform/afx/CDC.h"

#include <deque>
#include <memory>
#include <unordered_map>

#include "platform/afx/CWnd.h"

namespace {

// Temporary objects of handles: the one of a window context goes when the context is given back
// (CWnd::ReleaseDC); the others, of contexts handed to handlers, are kept for the most recent
// handles only, which outlives any handler's use of them.
constexpr size_t kTempLimit = 1024;
// The deque holds the keys of byHandle in the order their objects were made, oldest first. Both
// must change together, or the limit would count handles that are gone.
struct TempDCs {
    std::unordered_map<HDC, std::unique_ptr<CDC>> byHandle;
    std::deque<HDC> order;
};
TempDCs& Temps() {
    static TempDCs temps;
    return temps;
}

}  // namespace

CDC* AfxDCFromHandle(HDC dc) {
    return CDC::FromHandle(dc);
}

// Repeated calls for one handle give the same object while it stays in the table, which owns it:
// callers must not delete it or keep it for long. Being found again does not renew its place, so
// with none given back in between, the 1025th new handle pushes out the first.
CDC* CDC::FromHandle(HDC dc) {
    if (!dc) return nullptr;
    auto& temps = Temps();
    auto it = temps.byHandle.find(dc);
    if (it != temps.byHandle.end()) return it->second.get();
    while (temps.order.size() >= kTempLimit) {
        HDC old = temps.order.front();
        temps.order.pop_front();
        auto o = temps.byHandle.find(old);
        if (o != temps.byHandle.end()) {
            o->second->m_hDC = nullptr;
            temps.byHandle.erase(o);
        }
    }
    auto made = std::make_unique<CDC>();
    made->m_hDC = dc;
    CDC* result = made.get();
    temps.byHandle[dc] = std::move(made);
    temps.order.push_back(dc);
    return result;
}

void CDC::DeleteTempHandle(HDC dc) {
    auto& temps = Temps();
    auto it = temps.byHandle.find(dc);
    if (it == temps.byHandle.end()) return;
    it->second->m_hDC = nullptr;
    temps.byHandle.erase(it);
    // Looked for from the newest: a window context's object was made while it was in use.
    for (auto o = temps.order.end(); o != temps.order.begin();) {
        if (*--o == dc) {
            temps.order.erase(o);
            break;
        }
    }
}

CDC::~CDC() {
    if (m_bOwned) DeleteDC();
}

BOOL CDC::Attach(HDC dc) {
    if (!dc || m_hDC) return FALSE;
    // m_bOwned stays false, so the destructor does not delete an attached context.
    m_hDC = dc;
    return TRUE;
}

// Ownership leaves with the handle: a context this object owned must now be deleted by the caller.
HDC CDC::Detach() {
    HDC h = m_hDC;
    m_hDC = nullptr;
    m_bOwned = false;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
    if (m_hDC) return FALSE;
    m_hDC = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
    m_bOwned = m_hDC != nullptr;
    return m_bOwned;
}

BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    // The object is emptied first, so a second call or the destructor finds nothing left to
    // delete.
    HDC h = Detach();
    return ::DeleteDC(h);
}

CPen* CDC::SelectObject(CPen* pen) {
    return CPen::FromHandle(::SelectObject(m_hDC, pen ? pen->m_hObject : nullptr));
}
CBrush* CDC::SelectObject(CBrush* brush) {
    return CBrush::FromHandle(::SelectObject(m_hDC, brush ? brush->m_hObject : nullptr));
}
CFont* CDC::SelectObject(CFont* font) {
    return CFont::FromHandle(::SelectObject(m_hDC, font ? font->m_hObject : nullptr));
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    return CBitmap::FromHandle(::SelectObject(m_hDC, bitmap ? bitmap->m_hObject : nullptr));
}
CGdiObject* CDC::SelectObject(CGdiObject* obj) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, obj ? obj->m_hObject : nullptr));
}
int CDC::SelectObject(CRgn* rgn) {
    return SelectClipRgn(rgn);
}

CGdiObject* CDC::SelectStockObject(int which) {
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(which)));
}

CPoint CDC::SetViewportOrg(int x, int y) {
    POINT old{};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    POINT old{};
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
    return CPoint(old);
}

CPoint CDC::GetViewportOrg() const {
    POINT p{};
    ::GetViewportOrgEx(m_hDC, &p);
    return CPoint(p);
}

CPoint CDC::MoveTo(int x, int y) {
    POINT old{};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

void CDC::FillSolidRect(LPCRECT r, COLORREF color) {
    if (!r) return;
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(m_hDC, r, brush);
    ::DeleteObject(brush);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    RECT r{x, y, x + cx, y + cy};
    FillSolidRect(&r, color);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight) {
    Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, topLeft, bottomRight);
}

// The right and bottom edges own the corners they share with the other two. At 0, 0 with size 10
// by 5, the top covers x 0 to 8 and the left side y 0 to 3, while the right column at x 9 and the
// bottom row at y 4 run the full length.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::FillRgn(CRgn* rgn, CBrush* brush) {
    return ::FillRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr,
                     brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr);
}

BOOL CDC::FrameRgn(CRgn* rgn, CBrush* brush, int width, int height) {
    return ::FrameRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr,
                      brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr, width, height);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, src ? src->m_hDC : nullptr, sx, sy, rop);
}

BOOL CDC::TextOut(int x, int y, LPCSTR text, int length) {
    return ::TextOutA(m_hDC, x, y, text, length);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
    SIZE s{};
    ::GetTextExtentPoint32A(m_hDC, text, length, &s);
    return CSize(s);
}

// Without a window this is the context of the whole screen.
CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    m_hDC = ::GetDC(m_hWnd);
}
CClientDC::~CClientDC() {
    // Detach empties the object before the base destructor runs; a context from GetDC must go back
    // through ReleaseDC, not DeleteDC.
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    m_hDC = ::GetWindowDC(m_hWnd);
}
CWindowDC::~CWindowDC() {
    if (m_hDC) ::ReleaseDC(m_hWnd, Detach());
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}
CPaintDC::~CPaintDC() {
    // The handle is only dropped here; EndPaint gives the context back, using what BeginPaint
    // stored in m_ps.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}
