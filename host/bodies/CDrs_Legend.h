// One group of a legend (drawing-template library): a title, header settings and an ordered list
// of items. The object is 248 bytes. A group in a legend's list is made with `new CDrs_Legend`
// (or constructed on an operator-new block of that size) and destroyed with `delete` (or its
// destructor and operator delete).
#pragma once

#include <cstddef>
#include <vector>

#include "host/HostApi.h"
#include "host/records/LegendRecords.h"

class HOST_API CDrs_Legend {
public:
    CDrs_Legend();
    ~CDrs_Legend();
    CDrs_Legend(const CDrs_Legend&) = delete;
    CDrs_Legend& operator=(const CDrs_Legend&) = delete;

    // The number of items, held to the 16-bit count.
    short GetItemNum() const;
    LONG GetItem(short index, LEGENDITEM& item) const;  // fills the whole record; -1 when out of range
    // Takes ownership of `item`, which must come from `new LEGENDITEM` (or an operator-new block of
    // its size): the group keeps its contents and deletes the block. The host's own code adds
    // copies with AddItem.
    LONG AppendItem(LEGENDITEM& item);
    LONG DelItem(short index);  // an index beyond the items present changes nothing, result -1
    LONG RemoveAll();

    // Host side.
    void AddItem(const LEGENDITEM& item);

    // Fields, in the order of the object.
    BYTE m_titleShown;                // 1 shows the group title
    char m_title[128];                // GBK, NUL-terminated
    BYTE m_titleAlign;                // 0 left, 1 centred, 2 right
    TEXT_INFO m_titleStyle;           // style of the group title
    LONG m_frameColor;                // colour of the group's frame, 0 none
    float m_frameWidth;               // line width of the group's frame
    LONG m_backColor;                 // colour of the group's background, 0 none
    LONG m_backPattern;               // fill pattern of the group's background, 0 none
    float m_margin;                   // space between the frame and the content
    LONG m_flags;                     // bit 0 draws the frame, bit 1 the background
    TEXT_INFO m_itemStyle;            // style of the item descriptions
    std::vector<LEGENDITEM> m_items;  // host side; callers go through the item operations
    double m_reserved[2];             // host side, zero: the object keeps its size of 248 bytes
};

static_assert(sizeof(CDrs_Legend) == 248);
static_assert(offsetof(CDrs_Legend, m_titleShown) == 0);
static_assert(offsetof(CDrs_Legend, m_title) == 1);
static_assert(offsetof(CDrs_Legend, m_titleAlign) == 129);
static_assert(offsetof(CDrs_Legend, m_titleStyle) == 130);
static_assert(offsetof(CDrs_Legend, m_itemStyle) == 180);
