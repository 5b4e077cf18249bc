#include "platform/afx/CGdiObject.h"

#include <cstdio>
#include <memory>
#include <unordered_map>

#include "platform/afx/CDC.h"

namespace {

std::unordered_map<HGDIOBJ, CGdiObject*>& Owned() {
    static std::unordered_map<HGDIOBJ, CGdiObject*> map;
    return map;
}

// Temporary objects only hold a handle. Those of deleted handles are dropped when the map has
// grown; one is remade when its handle now names an object of another kind.
std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>>& Temps() {
    static std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> map;
    return map;
}
size_t g_nextPurge = 256;

void PurgeTemps() {
    auto& temps = Temps();
    if (temps.size() < g_nextPurge) return;
    for (auto it = temps.begin(); it != temps.end();) {
        if (GetObjectType(it->first) == 0) {
            it->second->m_hObject = nullptr;
            it = temps.erase(it);
        } else {
            ++it;
        }
    }
    g_nextPurge = std::max<size_t>(256, temps.size() * 2);
}

template <class T>
CGdiObject* Make() {
    return new T;
}

}  // namespace

CGdiObject::~CGdiObject() {
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ obj) {
    if (!obj || m_hObject) return FALSE;
    m_hObject = obj;
    Owned()[obj] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    if (h) {
        auto it = Owned().find(h);
        if (it != Owned().end() && it->second == this) Owned().erase(it);
    }
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    // Only a handle this object owns is deleted: not a stock object, not a temporary's.
    HGDIOBJ h = m_hObject;
    bool owned = h && Permanent(h) == this;
    Detach();
    return owned ? ::DeleteObject(h) : FALSE;
}

BOOL CGdiObject::CreateStockObject(int which) {
    // Stock objects are shared: the object refers to one but never deletes it.
    if (m_hObject) return FALSE;
    m_hObject = ::GetStockObject(which);
    return m_hObject != nullptr;
}

CGdiObject* CGdiObject::Permanent(HGDIOBJ obj) {
    auto it = Owned().find(obj);
    return it == Owned().end() ? nullptr : it->second;
}

CGdiObject* CGdiObject::Temporary(HGDIOBJ obj, CGdiObject* (*make)()) {
    auto& temps = Temps();
    PurgeTemps();
    std::unique_ptr<CGdiObject> fresh(make());
    fresh->m_hObject = obj;
    CGdiObject* result = fresh.get();
    auto old = temps.find(obj);
    if (old != temps.end()) old->second->m_hObject = nullptr;
    temps[obj] = std::move(fresh);
    return result;
}

template <class T>
T* CGdiObject::FromHandleAs(HGDIOBJ obj) {
    if (!obj) return nullptr;
    if (auto* owner = dynamic_cast<T*>(Permanent(obj))) return owner;
    auto& temps = Temps();
    auto it = temps.find(obj);
    if (it != temps.end())
        if (auto* t = dynamic_cast<T*>(it->second.get())) return t;
    return static_cast<T*>(Temporary(obj, &Make<T>));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ obj) {
    switch (::GetObjectType(obj)) {
        case OBJ_PEN:
            return FromHandleAs<CPen>(obj);
        case OBJ_BRUSH:
            return FromHandleAs<CBrush>(obj);
        case OBJ_FONT:
            return FromHandleAs<CFont>(obj);
        case OBJ_REGION:
            return FromHandleAs<CRgn>(obj);
        case OBJ_BITMAP:
            return FromHandleAs<CBitmap>(obj);
        default:
            return obj ? FromHandleAs<CGdiObject>(obj) : nullptr;
    }
}

CPen* CPen::FromHandle(HPEN pen) {
    return FromHandleAs<CPen>(pen);
}
CBrush* CBrush::FromHandle(HBRUSH brush) {
    return FromHandleAs<CBrush>(brush);
}
CFont* CFont::FromHandle(HFONT font) {
    return FromHandleAs<CFont>(font);
}
CRgn* CRgn::FromHandle(HRGN rgn) {
    return FromHandleAs<CRgn>(rgn);
}
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) {
    return FromHandleAs<CBitmap>(bitmap);
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName) {
    LOGFONTA lf;
    // Screen pixels are 96 to the inch: tenths of a point times 96 / 720.
    lf.lfHeight = -MulDiv(pointSize, 96, 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", faceName ? faceName : "");
    return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}
