// The axes of a bar or broken-line chart (chart library): the axis names, their text attributes
// and the value ticks of the vertical axis.
#pragma once

#include "host/HostApi.h"
#include "host/records/ChartRecords.h"

class HOST_API CCoord {
public:
    CCoord();
    ~CCoord();
    CCoord(const CCoord&) = delete;
    CCoord& operator=(const CCoord&) = delete;

    void GetCoordInfo(Coord_Info* info) const;
    // Copies the record; each axis name is kept to its field with its terminator, and a name cut
    // in the middle of a two-byte character loses the half character.
    void SetCoordInfo(const Coord_Info* info);

    // Host side.
    const Coord_Info& Info() const { return m_info; }
    // Scales the value scale by zy and the names' text by zx and zy (CBaseTeam::ZoomData).
    void Zoom(double zx, double zy);
    void SetOwner(LONG key, int index);

private:
    Coord_Info m_info;
    LONG m_ownerKey;
    int m_ownerIndex;
};
