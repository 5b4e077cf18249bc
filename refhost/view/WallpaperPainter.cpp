/*
 * Maps the wallpaper's rectangle to target pixels before building the ring, because the display
 * device takes its points in those pixels.
 */
#include "refhost/view/WallpaperPainter.h"

#include "refhost/view/FramePainter.h"

namespace refhost::view {

void PaintWallpaper(PaintContext& pc, const CWallpaperGraphy& wallpaper) {
    PATTERN_INFOstruct fill = wallpaper.GetRegInfo();
    std::vector<D_DOT> ring = RingOf(pc.pixels(wallpaper.GetRect()));
    LONG counts[] = {static_cast<LONG>(ring.size())};
    pc.device().DrawArea(ring.data(), counts, 1, &fill, 0);
}

}  // namespace refhost::view
