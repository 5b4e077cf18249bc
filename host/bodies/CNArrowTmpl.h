// A north-arrow template (drawing-template library): an ordered list of drawing items.
#pragma once

#include <memory>
#include <vector>

#include "host/HostApi.h"
#include "host/bodies/CNArrowItem.h"

class HOST_API CNArrowTmpl {
public:
    CNArrowTmpl();
    ~CNArrowTmpl();
    CNArrowTmpl(const CNArrowTmpl&);
    CNArrowTmpl& operator=(const CNArrowTmpl&);

    short GetItemNum() const;
    signed char GetItemType(short index) const;  // 0 when out of range
    // Fills `item`, which must be of the class of item `index`'s kind; -1 (item unchanged) when
    // the index is out of range or the class does not match.
    LONG GetItem(short index, CNArrowItem& item) const;

    // Host side.
    void AddItem(const CNArrowItem& item);  // appends a copy
    void Clear();

    LONG m_styleNo;   // number of the style in the north-arrow library, 0 none
    char m_name[64];  // GBK name of the style

private:
    std::vector<std::unique_ptr<CNArrowItem>> m_items;
};
