/*
 * Holds a numbered, named arrow style as a list of items that it owns. Items go in and out as
 * copies: AddItem clones its argument, and GetItem copies into an object of the caller's. A reader
 * asks GetItemType first, so as to pass GetItem an item of the matching class.
 */
#include "host/bodies/CNArrowTmpl.h"

#include <algorithm>
#include <limits>

CNArrowTmpl::CNArrowTmpl() : m_styleNo(0), m_name{} {}
CNArrowTmpl::~CNArrowTmpl() = default;

CNArrowTmpl::CNArrowTmpl(const CNArrowTmpl& other) : m_styleNo(other.m_styleNo) {
    std::copy(std::begin(other.m_name), std::end(other.m_name), m_name);
    for (const auto& item : other.m_items)
        m_items.emplace_back(item->Clone());
}

CNArrowTmpl& CNArrowTmpl::operator=(const CNArrowTmpl& other) {
    if (this == &other) return *this;
    // Clones everything before changing this object, so an exception from a clone leaves the old
    // template whole.
    CNArrowTmpl copy(other);
    m_styleNo = copy.m_styleNo;
    std::copy(std::begin(copy.m_name), std::end(copy.m_name), m_name);
    m_items = std::move(copy.m_items);
    return *this;
}

short CNArrowTmpl::GetItemNum() const {
    return static_cast<short>(std::min<size_t>(m_items.size(), std::numeric_limits<short>::max()));
}

// 0 stands for an index out of range.
signed char CNArrowTmpl::GetItemType(short index) const {
    if (index < 0 || index >= GetItemNum()) return 0;
    return m_items[static_cast<size_t>(index)]->GetType();
}

// Returns -1 both for a bad index and for an `item` of another class than the stored one.
LONG CNArrowTmpl::GetItem(short index, CNArrowItem& item) const {
    if (index < 0 || index >= GetItemNum()) return -1;
    return item.CopyFrom(*m_items[static_cast<size_t>(index)]) ? 0 : -1;
}

void CNArrowTmpl::AddItem(const CNArrowItem& item) {
    m_items.emplace_back(item.Clone());
}

void CNArrowTmpl::Clear() {
    m_items.clear();
}
