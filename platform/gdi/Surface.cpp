// An opaque ARGB32 cairo image; every pixel keeps alpha 255, so colours read back as drawn.
#include "platform/gdi/Surface.h"

#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <cstdio>

namespace plat {

Surface::Surface(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // Too large for cairo: keep a valid empty surface rather than a broken one.
        cairo_surface_destroy(surface_);
        width_ = height_ = 0;
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    }
    fill(0xFFFFFF);
}

Surface::~Surface() {
    cairo_surface_destroy(surface_);
}

void Surface::fill(COLORREF color) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

COLORREF Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    const unsigned char* p = data() + static_cast<size_t>(y) * stride() + static_cast<size_t>(x) * 4;
    return RGB(p[2], p[1], p[0]);
}

void Surface::blit(const Surface& source, int x, int y) {
    if (&source == this) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface_, x, y);
    cairo_rectangle(cr, x, y, source.width_, source.height_);
    cairo_fill(cr);
    cairo_destroy(cr);
}

bool Surface::writePng(const std::string& path) const {
    if (path.empty()) return false;
    // Written beside the target and renamed, so a failed write never leaves a partial file. The
    // temporary name is the process's own, so two programs writing the same picture do not meet.
    static unsigned counter = 0;
    std::string temp = path + ".part." + std::to_string(getpid()) + "." + std::to_string(++counter);
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, temp.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

const unsigned char* Surface::data() const {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Surface::stride() const {
    return cairo_image_surface_get_stride(surface_);
}

}  // namespace plat
