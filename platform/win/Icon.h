// Icons loaded from a module's icon resources: their pixels, for the image lists that take them.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/win/WinTypes.h"

namespace plat {

struct IconImage {
    int width = 0, height = 0;
    std::vector<unsigned char> bgra;  // rows top-down; alpha 0 where the icon is transparent, else 255
};

// The pixels of a live icon, null for a handle that is no icon (or was destroyed).
const IconImage* IconOf(HICON icon);
// Icons loaded and not yet destroyed.
size_t LiveIconCount();

}  // namespace plat
