#include "platform/afx/CGdiObject.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/afx/CDC.h"

namespace {

// Values by handle, without hashing for most: an object's handle carries its slot in the object
// table in its low 32 bits, so the value is kept at that slot, with the whole handle to check it.
// Handles that share a slot with one kept there (a deleted handle's, until it goes) and values
// too large to be slots are kept in a hash map.
template <class V>
class HandleMap {
public:
    V* find(HGDIOBJ h) {
        if (!h) return nullptr;
        const size_t i = Slot(h);
        if (i < slots_.size() && slots_[i].handle == h) return &slots_[i].value;
        if (others_.empty()) return nullptr;
        auto it = others_.find(h);
        return it == others_.end() ? nullptr : &it->second;
    }
    // The value of `h` (not null), made empty when there is none.
    V& operator[](HGDIOBJ h) {
        if (V* v = find(h)) return *v;
        ++size_;
        const size_t i = Slot(h);
        if (i < kMaxSlots) {
            if (i >= slots_.size()) slots_.resize(i + 1);
            if (!slots_[i].handle) {
                slots_[i].handle = h;
                return slots_[i].value;
            }
        }
        return others_[h];
    }
    // Erases the value of `h` when it is `value`; false when `h` has another value or none.
    bool eraseIfValue(HGDIOBJ h, const V& value) {
        const size_t i = Slot(h);
        if (i < slots_.size() && slots_[i].handle == h) {
            if (slots_[i].value != value) return false;
            slots_[i] = {};
            --size_;
            return true;
        }
        if (others_.empty()) return false;
        auto it = others_.find(h);
        if (it == others_.end() || it->second != value) return false;
        others_.erase(it);
        --size_;
        return true;
    }
    void erase(HGDIOBJ h) {
        if (!h) return;
        const size_t i = Slot(h);
        if (i < slots_.size() && slots_[i].handle == h) {
            slots_[i] = {};
            --size_;
        } else if (others_.erase(h)) {
            --size_;
        }
    }
    size_t size() const { return size_; }
    // Erases the entries for which drop(handle, value) is true.
    template <class F>
    void eraseIf(F&& drop) {
        for (Entry& e : slots_)
            if (e.handle && drop(e.handle, e.value)) {
                e = {};
                --size_;
            }
        for (auto it = others_.begin(); it != others_.end();)
            if (drop(it->first, it->second)) {
                it = others_.erase(it);
                --size_;
            } else {
                ++it;
            }
    }

private:
    static constexpr size_t kMaxSlots = 1 << 16;
    static size_t Slot(HGDIOBJ h) { return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(h)); }
    struct Entry {
        HGDIOBJ handle = nullptr;
        V value{};
    };
    std::vector<Entry> slots_;
    std::unordered_map<HGDIOBJ, V> others_;
    size_t size_ = 0;
};

// Never destroyed, so that objects that go during static destruction still find their owners; a
// pointer, so that the lookup every selection and delete makes stays small enough to inline.
HandleMap<CGdiObject*>& Owned() {
    static auto* map = new HandleMap<CGdiObject*>;
    return *map;
}

// Temporary objects only hold a handle. Those of deleted handles are dropped when the map has
// grown; one is remade when its handle now names an object of another kind.
HandleMap<std::unique_ptr<CGdiObject>>& Temps() {
    static HandleMap<std::unique_ptr<CGdiObject>> map;
    return map;
}
size_t g_nextPurge = 256;

void PurgeTemps() {
    auto& temps = Temps();
    if (temps.size() < g_nextPurge) return;
    temps.eraseIf([](HGDIOBJ h, std::unique_ptr<CGdiObject>& temp) {
        if (GetObjectType(h) != 0) return false;
        temp->m_hObject = nullptr;
        return true;
    });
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
    if (h) Owned().eraseIfValue(h, this);
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    // Only a handle this object owns is deleted: not a stock object, not a temporary's.
    HGDIOBJ h = m_hObject;
    if (!h) return FALSE;
    m_hObject = nullptr;
    if (!Owned().eraseIfValue(h, this)) return FALSE;
    return ::DeleteObject(h);
}

BOOL CGdiObject::CreateStockObject(int which) {
    // Stock objects are shared: the object refers to one but never deletes it.
    if (m_hObject) return FALSE;
    m_hObject = ::GetStockObject(which);
    return m_hObject != nullptr;
}

CGdiObject* CGdiObject::Permanent(HGDIOBJ obj) {
    CGdiObject** owner = Owned().find(obj);
    return owner ? *owner : nullptr;
}

CGdiObject* CGdiObject::Temporary(HGDIOBJ obj, CGdiObject* (*make)()) {
    auto& temps = Temps();
    PurgeTemps();
    std::unique_ptr<CGdiObject> fresh(make());
    fresh->m_hObject = obj;
    CGdiObject* result = fresh.get();
    std::unique_ptr<CGdiObject>& slot = temps[obj];
    if (slot) slot->m_hObject = nullptr;
    slot = std::move(fresh);
    return result;
}

template <class T>
T* CGdiObject::FromHandleAs(HGDIOBJ obj) {
    if (!obj) return nullptr;
    if (T* owner = As<T>(Permanent(obj))) return owner;
    if (std::unique_ptr<CGdiObject>* temp = Temps().find(obj))
        if (T* t = As<T>(temp->get())) return t;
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
