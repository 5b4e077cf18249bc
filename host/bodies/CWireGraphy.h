// Body of a line element (surround-graphics library): a polyline on the page and its line style.
#pragma once

#include <vector>

#include "host/HostApi.h"
#include "host/records/StyleRecords.h"

class HOST_API CWireGraphy {
public:
    CWireGraphy();
    ~CWireGraphy();
    CWireGraphy(const CWireGraphy&);
    CWireGraphy& operator=(const CWireGraphy&);

    LINSTYLE_INFOstruct GetLinInfo() const;
    void SetLinInfo(const LINSTYLE_INFOstruct* info);

    // Host side.
    const std::vector<D_DOT>& GetPoints() const { return m_points; }
    void SetPoints(std::vector<D_DOT> points);
    // The points' extent, widened by half the line width on every side.
    D_RECT CalcDataRect() const;
    void SetOwnerKey(LONG key) { m_ownerKey = key; }

private:
    LINSTYLE_INFOstruct m_lin;
    std::vector<D_DOT> m_points;  // page millimetres
    LONG m_ownerKey;              // key of the element, for the call log
};
