// Device contexts as objects: CDC wraps an HDC; CClientDC, CWindowDC and CPaintDC get one for a
// window and give it back when they go out of scope.
#pragma once

#include "platform/afx/CGdiObject.h"
#include "platform/afx/CString.h"
#include "platform/afx/Geometry.h"

class CWnd;

// A thin wrapper: most inline members hand m_hDC to the GDI function of the same name and return
// its result unchanged. Overloads that take a POINT, RECT or CString unpack it and forward to the
// overload with plain values, so a change made there reaches both. These members don't check
// m_hDC; a handle must be in place before drawing.
class CDC {
public:
    CDC() = default;
    // Two objects holding one HDC could both give it back, so a context can't be copied; pass it
    // by pointer or reference.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }  // NOLINT: passes as the handle

    // The object of a handle: a temporary one that lives until the handle is given back.
    static CDC* FromHandle(HDC dc);
    static void DeleteTempHandle(HDC dc);
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    // The value returned here is what RestoreDC takes. Restoring a level also discards the levels
    // saved after it, and -1 stands for the latest one.
    int SaveDC() { return ::SaveDC(m_hDC); }
    BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }

    // ---- objects: each returns the object that was selected before ----------------------------
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* obj);
    int SelectObject(CRgn* rgn);  // sets the clipping region; returns its kind
    // Works on bare handles and skips the FromHandle lookup, so nothing is created for the object
    // that was selected before.
    HGDIOBJ SelectObject(HGDIOBJ obj) { return ::SelectObject(m_hDC, obj); }
    CGdiObject* SelectStockObject(int which);
    // FromHandle gives the CPen that owns the handle, or else a temporary that merely refers to
    // it. Either way the caller doesn't own the result and must not delete it.
    CPen* GetCurrentPen() const { return CPen::FromHandle(::GetCurrentObject(m_hDC, OBJ_PEN)); }
    CBrush* GetCurrentBrush() const { return CBrush::FromHandle(::GetCurrentObject(m_hDC, OBJ_BRUSH)); }
    CFont* GetCurrentFont() const { return CFont::FromHandle(::GetCurrentObject(m_hDC, OBJ_FONT)); }

    // ---- attributes --------------------------------------------------------------------------
    COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
    int GetBkMode() const { return ::GetBkMode(m_hDC); }
    int SetPolyFillMode(int mode) { return ::SetPolyFillMode(m_hDC, mode); }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;

    // ---- drawing -----------------------------------------------------------------------------
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    // Starts at the current position and moves it to the end point, so successive calls draw a
    // connected path after one MoveTo. The end pixel itself is not drawn.
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    // Strokes an open path with the current pen. Polygon also joins the last point to the first
    // and fills the inside by the mode set with SetPolyFillMode.
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    // Outlines with the current pen and fills with the current brush. The right and bottom edges
    // are excluded: (0, 0, 10, 10) covers pixels 0 to 9 each way.
    BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    // Uses the brush passed in, not the selected one. A null `brush` goes on as a null handle
    // instead of being dereferenced.
    void FillRect(LPCRECT r, CBrush* brush) {
        ::FillRect(m_hDC, r, brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr);
    }
    void FillSolidRect(LPCRECT r, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT r, CBrush* brush) {
        ::FrameRect(m_hDC, r, brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr);
    }
    // A frame of one pixel: top and left in one colour, bottom and right in the other.
    void Draw3dRect(LPCRECT r, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // `r` is not const: with BF_ADJUST in `flags` it is shrunk to the area inside the edge. Pass a
    // copy if the full rectangle is needed later.
    BOOL DrawEdge(LPRECT r, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, r, edge, flags); }
    BOOL FillRgn(CRgn* rgn, CBrush* brush);
    BOOL FrameRgn(CRgn* rgn, CBrush* brush, int width, int height);
    BOOL PaintRgn(CRgn* rgn) { return ::PaintRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
    BOOL BitBlt(int x, int y, int width, int height, CDC* src, int sx, int sy, DWORD rop);

    // ---- text --------------------------------------------------------------------------------
    BOOL TextOut(int x, int y, LPCSTR text, int length);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    // `length` counts bytes, and -1 means the text ends at its null. With DT_CALCRECT nothing is
    // drawn and `r` receives the measured size, which is why it is not const.
    int DrawText(LPCSTR text, int length, LPRECT r, UINT format) {
        return ::DrawTextA(m_hDC, text, length, r, format);
    }
    int DrawText(const CString& text, LPRECT r, UINT format) {
        return DrawText(text, text.GetLength(), r, format);
    }
    CSize GetTextExtent(LPCSTR text, int length) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextMetrics(TEXTMETRICA* tm) const { return ::GetTextMetricsA(m_hDC, tm); }

    // ---- clipping ----------------------------------------------------------------------------
    int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
    int IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
    // A null `rgn` passes a null handle, which removes the clipping region.
    int SelectClipRgn(CRgn* rgn) {
        return ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(rgn->m_hObject) : nullptr);
    }
    int GetClipBox(LPRECT r) const { return ::GetClipBox(m_hDC, r); }

protected:
    bool m_bOwned = false;  // made by CreateCompatibleDC: deleted with the object
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

protected:
    // Win32's ReleaseDC asks for the window along with the context, so the handle is kept beside
    // m_hDC.
    HWND m_hWnd;
};

// Covers the whole window, caption and borders included, with the origin at the window's corner;
// CClientDC starts at the client area's corner.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};

// Meant for a WM_PAINT handler, where BeginPaint and EndPaint must come in pairs.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    // Public so that a handler can read rcPaint, the part that needs redrawing.
    PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};
