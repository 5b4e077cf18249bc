/*
 * Gives the arrow item classes their type tag, a polymorphic copy and a checked assignment.
 * GetType tells a caller which class it holds, Clone makes a new object of that same class through
 * its copy constructor, and CopyFrom fills an existing item through CopyIfSame. The line and
 * polygon items also keep a point store, which CopyFrom sets back to its start.
 */
#include "host/bodies/CNArrowItem.h"

namespace {

// Copies `other` into `self` when both are of the same class.
template <class T>
bool CopyIfSame(T& self, const CNArrowItem& other) {
    // The pointer form of the cast gives null for an item of another class, which becomes a plain
    // false, where a reference cast would throw. In that case `self` is left untouched.
    const T* same = dynamic_cast<const T*>(&other);
    if (same == nullptr) return false;
    if (same != &self) self = *same;
    return true;
}

}  // namespace

CNArrowItem::~CNArrowItem() = default;

CNArrowItem_Ch::CNArrowItem_Ch() : m_x(0), m_y(0), m_heightRatio(0), m_widthRatio(0), m_text{} {}
CNArrowItem_Ch::~CNArrowItem_Ch() = default;
signed char CNArrowItem_Ch::GetType() const {
    return NARROW_ITEM_TEXT;
}
// The caller owns the returned object and has to delete it.
CNArrowItem* CNArrowItem_Ch::Clone() const {
    return new CNArrowItem_Ch(*this);
}
bool CNArrowItem_Ch::CopyFrom(const CNArrowItem& other) {
    return CopyIfSame(*this, other);
}

CNArrowItem_Arc::CNArrowItem_Arc() : m_cx(0), m_cy(0), m_radius(0), m_startAngle(0), m_endAngle(0) {}
CNArrowItem_Arc::~CNArrowItem_Arc() = default;
signed char CNArrowItem_Arc::GetType() const {
    return NARROW_ITEM_ARC;
}
CNArrowItem* CNArrowItem_Arc::Clone() const {
    return new CNArrowItem_Arc(*this);
}
bool CNArrowItem_Arc::CopyFrom(const CNArrowItem& other) {
    return CopyIfSame(*this, other);
}

CNArrowItem_Cir::CNArrowItem_Cir() : m_cx(0), m_cy(0), m_radius(0), m_filled(0) {}
CNArrowItem_Cir::~CNArrowItem_Cir() = default;
signed char CNArrowItem_Cir::GetType() const {
    return NARROW_ITEM_CIRCLE;
}
CNArrowItem* CNArrowItem_Cir::Clone() const {
    return new CNArrowItem_Cir(*this);
}
bool CNArrowItem_Cir::CopyFrom(const CNArrowItem& other) {
    return CopyIfSame(*this, other);
}

CNArrowItem_Lin::CNArrowItem_Lin() : m_pointNum(0) {}
CNArrowItem_Lin::~CNArrowItem_Lin() = default;
signed char CNArrowItem_Lin::GetType() const {
    return NARROW_ITEM_LINE;
}
CNArrowItem* CNArrowItem_Lin::Clone() const {
    return new CNArrowItem_Lin(*this);
}
bool CNArrowItem_Lin::CopyFrom(const CNArrowItem& other) {
    if (!CopyIfSame(*this, other)) return false;
    // Puts the copied points at offset 0, so that they can be read from the start wherever the
    // source's position stood. This also happens when an item is copied onto itself, as CopyIfSame
    // returns true then.
    m_points.Seek(0);
    return true;
}

CNArrowItem_Poly::CNArrowItem_Poly() : m_filled(0), m_pointNum(0) {}
CNArrowItem_Poly::~CNArrowItem_Poly() = default;
signed char CNArrowItem_Poly::GetType() const {
    return NARROW_ITEM_POLYGON;
}
CNArrowItem* CNArrowItem_Poly::Clone() const {
    // Makes no Seek, unlike CopyFrom.
    return new CNArrowItem_Poly(*this);
}
bool CNArrowItem_Poly::CopyFrom(const CNArrowItem& other) {
    if (!CopyIfSame(*this, other)) return false;
    m_points.Seek(0);
    return true;
}
