// Drawing objects owned by C++ objects: a CPen, CBrush, CFont, CRgn or CBitmap deletes its handle
// when it is destroyed. FromHandle gives the object of a handle (a temporary one for handles no
// object owns), which is how a context hands back what was selected before.
#pragma once

#include "platform/afx/Geometry.h"
#include "platform/gdi/Gdi.h"

class CDC;

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject();

    HGDIOBJ m_hObject = nullptr;
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }  // NOLINT: passes as the handle

    BOOL Attach(HGDIOBJ obj);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    int GetObject(int size, void* out) const { return ::GetObject(m_hObject, size, out); }
    BOOL CreateStockObject(int which);

    static CGdiObject* FromHandle(HGDIOBJ obj);

protected:
    // What kind of object a class makes, so that FromHandle can tell without a dynamic_cast (it
    // runs on every selection). Any: CGdiObject itself, which every object is.
    enum class Kind : unsigned char { Any, Pen, Brush, Font, Rgn, Bitmap };
    static constexpr Kind kKind = Kind::Any;
    explicit CGdiObject(Kind kind) : kind_(kind) {}
    // The object of a handle, made as a T when no object owns it.
    template <class T>
    static T* FromHandleAs(HGDIOBJ obj);
    static CGdiObject* Permanent(HGDIOBJ obj);
    static CGdiObject* Temporary(HGDIOBJ obj, CGdiObject* (*make)());
    template <class T>
    static T* As(CGdiObject* o) {
        return o && (T::kKind == Kind::Any || o->kind_ == T::kKind) ? static_cast<T*>(o) : nullptr;
    }

private:
    Kind kind_ = Kind::Any;
};

class CPen : public CGdiObject {
public:
    static constexpr Kind kKind = Kind::Pen;
    CPen() : CGdiObject(kKind) {}
    CPen(int style, int width, COLORREF color) : CPen() { CreatePen(style, width, color); }
    BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }  // NOLINT
    static CPen* FromHandle(HPEN pen);
};

class CBrush : public CGdiObject {
public:
    static constexpr Kind kKind = Kind::Brush;
    CBrush() : CGdiObject(kKind) {}
    explicit CBrush(COLORREF color) : CBrush() { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) : CBrush() { CreateHatchBrush(hatch, color); }
    BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
    BOOL CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
    BOOL CreateBrushIndirect(const LOGBRUSH* lb) { return Attach(::CreateBrushIndirect(lb)); }
    // A brush of its own in the system colour, not the shared one.
    BOOL CreateSysColorBrush(int index) { return CreateSolidBrush(::GetSysColor(index)); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }  // NOLINT
    static CBrush* FromHandle(HBRUSH brush);
};

class CFont : public CGdiObject {
public:
    static constexpr Kind kKind = Kind::Font;
    CFont() : CGdiObject(kKind) {}
    BOOL CreateFontIndirect(const LOGFONTA* lf) { return Attach(::CreateFontIndirect(lf)); }
    // A font of `pointSize` tenths of a point (as dialog fonts are given) of the face.
    BOOL CreatePointFont(int pointSize, LPCSTR faceName);
    int GetLogFont(LOGFONTA* lf) const { return GetObject(sizeof(LOGFONTA), lf); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }  // NOLINT
    static CFont* FromHandle(HFONT font);
};

class CRgn : public CGdiObject {
public:
    static constexpr Kind kKind = Kind::Rgn;
    CRgn() : CGdiObject(kKind) {}
    BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
    BOOL CreateRectRgnIndirect(LPCRECT r) { return CreateRectRgn(r->left, r->top, r->right, r->bottom); }
    BOOL CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
    BOOL CreateEllipticRgnIndirect(LPCRECT r) {
        return CreateEllipticRgn(r->left, r->top, r->right, r->bottom);
    }
    BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode) {
        return Attach(::CreatePolygonRgn(points, count, fillMode));
    }
    int CombineRgn(const CRgn* a, const CRgn* b, int mode) {
        return ::CombineRgn(m_hObject, a ? a->m_hObject : nullptr, b ? b->m_hObject : nullptr, mode);
    }
    BOOL PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, x, y); }
    BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }  // NOLINT
    static CRgn* FromHandle(HRGN rgn);
};

class CBitmap : public CGdiObject {
public:
    static constexpr Kind kKind = Kind::Bitmap;
    CBitmap() : CGdiObject(kKind) {}
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap32(int width, int height, const void* bgra) {
        return Attach(::CreateBitmap32(width, height, bgra));
    }
    int GetBitmap(BITMAP* bm) const { return GetObject(sizeof(BITMAP), bm); }
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }  // NOLINT
    static CBitmap* FromHandle(HBITMAP bitmap);
};
