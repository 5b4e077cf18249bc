// A wallpaper (kind 13): a CWallpaperGraphy rectangle filled with an area style.
#pragma once

#include "host/bodies/CWallpaperGraphy.h"
#include "refhost/elements/Element.h"

namespace refhost {

class WallpaperElement final : public ElementImpl<IWallpaperElement> {
public:
    WallpaperElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_WALLPAPER, std::move(name)) {
        wallpaper_.SetOwnerKey(key);
    }

    HRESULT GetWallpaperGraphy(CWallpaperGraphy** body) override { return GiveBody(&wallpaper_, body); }
    D_RECT extent() override { return wallpaper_.GetRect(); }

    CWallpaperGraphy& wallpaper() { return wallpaper_; }

private:
    CWallpaperGraphy wallpaper_;
};

}  // namespace refhost
