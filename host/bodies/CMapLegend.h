// Body of a legend element (surround-graphics library): the legend title, the layout distances
// and the ordered list of groups. The legend owns its groups: a group in its list is deleted with
// `delete` when the legend goes (callers that take a group off the list destroy it themselves).
#pragma once

#include "host/HostApi.h"
#include "host/bodies/CDrs_Legend.h"
#include "host/records/StyleRecords.h"
#include "platform/afx/CPtrList.h"

class HOST_API CMapLegend {
public:
    CMapLegend();
    ~CMapLegend();
    CMapLegend(const CMapLegend&) = delete;
    CMapLegend& operator=(const CMapLegend&) = delete;

    // The rectangle the legend needs for its content and settings, its lower-left corner at the
    // legend's origin (the layout is refhost::LayOutLegend's). Text sizes come from the styles'
    // character height and width.
    LONG CalRect(D_RECT& rect);
    // The number of groups, held to the 16-bit count: the most columns the groups can fill.
    short GetItemNum() const;

    // Host side.
    D_DOT GetOrigin() const { return m_origin; }
    void SetOrigin(const D_DOT& origin) { m_origin = origin; }
    // The group at `index` of the list (head first), null past the tail.
    CDrs_Legend* GetGroup(int index) const;

    // Fields, in the order of the object. Distances are whole millimetres.
    BYTE m_titleShown;  // 1 draws the legend title
    BYTE m_titleAlign;  // 0 left, 1 centred, 2 right
    char m_title[128];  // GBK, NUL-terminated
    TEXT_INFO m_titleStyle;
    LONG m_titleToGroups;        // legend title to the first group row
    LONG m_groupTitleToItems;    // group title to its first item
    LONG m_itemRowDistance;      // between the item rows of a group
    LONG m_symbolToText;         // item symbol to its description
    LONG m_groupRowDistance;     // between the rows of groups
    LONG m_groupColumnDistance;  // between the columns of groups
    LONG m_symbolWidth;          // width of an item symbol
    LONG m_itemHeight;           // height of an item row
    LONG m_groupColumns;         // number of group columns
    CPtrList m_groups;           // CDrs_Legend*, in legend order

private:
    D_DOT m_origin;  // lower-left corner on the page
};
