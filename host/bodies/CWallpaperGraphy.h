// Body of a wallpaper (area) element (surround-graphics library): a rectangle on the page filled
// with an area style.
#pragma once

#include "host/HostApi.h"
#include "host/records/StyleRecords.h"

class HOST_API CWallpaperGraphy {
public:
    CWallpaperGraphy();
    ~CWallpaperGraphy();
    CWallpaperGraphy(const CWallpaperGraphy&);
    CWallpaperGraphy& operator=(const CWallpaperGraphy&);

    PATTERN_INFOstruct GetRegInfo() const;
    void SetRegInfo(const PATTERN_INFOstruct* info);

    // Host side.
    D_RECT GetRect() const { return m_rect; }
    void SetRect(const D_RECT& rect) { m_rect = rect; }
    void SetOwnerKey(LONG key) { m_ownerKey = key; }

private:
    PATTERN_INFOstruct m_reg;
    D_RECT m_rect;  // page millimetres
    LONG m_ownerKey;
};
