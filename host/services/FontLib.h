// The host's font library: font faces by number, Chinese and Latin ones.
#pragma once

#include "host/HostApi.h"

class HOST_API MapFontLib {
public:
    // Writes the GBK name of font `fontNo` into `buffer` of `size` bytes, cut so that it fits with
    // its terminator; an unknown number writes an empty name and gives -1.
    LONG GetFontName(short fontNo, char* buffer, LONG size);
    LONG GetFontCount() const;  // fonts are numbered 0 ... count - 1
};

// The host's font library, or null when it is not available.
HOST_API MapFontLib* GetMapFontLib();
