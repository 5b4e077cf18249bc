// A wallpaper (kind 13): its rectangle filled with its area style (fill colour, pattern in the
// pattern colour, outline).
#pragma once

#include "host/bodies/CWallpaperGraphy.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

void PaintWallpaper(PaintContext& pc, const CWallpaperGraphy& wallpaper);

}  // namespace refhost::view
