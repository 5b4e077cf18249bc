// The record list of one group in the legend editor: LEGENDITEM* in item order. The list owns its
// records (each made with `new LEGENDITEM`) and frees those still in it when it goes.
#pragma once

#include "host/Host.h"
#include "platform/afx/CPtrList.h"

class CMyPtrList : public CPtrList {
public:
    CMyPtrList() : CPtrList(10) {}
    ~CMyPtrList() override;

    void Append(LEGENDITEM* record) { AddTail(record); }
    LEGENDITEM* RecordAt(POSITION pos) const { return static_cast<LEGENDITEM*>(GetAt(pos)); }
    // Frees every record and empties the list.
    void FreeRecords();
};
