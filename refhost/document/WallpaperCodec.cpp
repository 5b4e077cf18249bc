/*
 * Moves a wallpaper's rectangle and fill record between JSON and the body; the record is read into
 * a local because SetRegInfo takes an address.
 */
#include "refhost/document/WallpaperCodec.h"

#include "refhost/document/CodecFields.h"

namespace refhost {

void ReadWallpaper(ObjectReader in, WallpaperElement& e) {
    e.wallpaper().SetRect(in.rect("rect"));
    PATTERN_INFOstruct fill = in.record<PATTERN_INFOstruct>("fill");
    e.wallpaper().SetRegInfo(&fill);
    in.finish();
}

Json WriteWallpaper(WallpaperElement& e) {
    return {{"rect", RectJson(e.wallpaper().GetRect())}, {"fill", ToJson(e.wallpaper().GetRegInfo())}};
}

}  // namespace refhost
