// The body of a wallpaper as JSON: its rectangle and its fill.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/WallpaperElement.h"

namespace refhost {

// Reads the "wallpaper" object into the element's body; throws DocumentError naming the place.
void ReadWallpaper(ObjectReader in, WallpaperElement& element);
Json WriteWallpaper(WallpaperElement& element);

}  // namespace refhost
