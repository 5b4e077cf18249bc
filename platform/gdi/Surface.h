// A raster surface that device contexts draw onto: a cairo ARGB32 image.
#pragma once

#include <memory>
#include <string>

#include "platform/win/WinTypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace plat {

class Surface {
public:
    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* cairo() const { return surface_; }

    void fill(COLORREF color);
    COLORREF pixel(int x, int y) const;
    // Copies `source` with its top-left corner at (x, y) of this surface.
    void blit(const Surface& source, int x, int y);
    // Writes the surface as PNG; false (and no file) when it cannot be written.
    bool writePng(const std::string& path) const;
    // Raw pixels, 4 bytes a pixel (B, G, R, A in memory), `stride()` bytes a row.
    const unsigned char* data() const;
    int stride() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
};

}  // namespace plat
