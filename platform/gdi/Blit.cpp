// Copies between contexts: BitBlt (plain copy) and TransparentBlt (stretched, one colour keyed out).
#include <cairo.h>

#include <cstdint>

#include "platform/gdi/Raster.h"

using namespace plat::gdi;
using plat::DrawRecord;

namespace {

void NoteBlit(const DcObject& dest, const DcObject& src, const char* op, std::vector<int> args) {
    if (!dest.recording()) return;
    DrawRecord r = dest.record(op, DrawRecord::kOrigin, std::move(args));
    r.detail = src.target();
    dest.add(std::move(r));
}

// A copy of part of a surface, its pixels equal to `key` made transparent (key < 0: none).
cairo_surface_t* CopyOf(const plat::Surface& from, POINT at, int w, int h, long long key) {
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(copy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from.cairo(), -at.x, -at.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    if (key < 0) return copy;
    cairo_surface_flush(copy);
    unsigned char* data = cairo_image_surface_get_data(copy);
    int stride = cairo_image_surface_get_stride(copy);
    std::uint32_t k = 0xFF000000u | (std::uint32_t{GetRValue(COLORREF(key))} << 16) |
                      (std::uint32_t{GetGValue(COLORREF(key))} << 8) | GetBValue(COLORREF(key));
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] == k) row[x] = 0;
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

// Paints `image` into dest's rectangle (surface pixels), scaled to fit with nearest pixels.
void Paint(DcObject& dest, cairo_surface_t* image, int iw, int ih, POINT at, int w, int h,
           cairo_operator_t op) {
    // A copy's pixels depend on its source, which no tag describes: it always draws.
    cairo_t* cr = dest.drawing(RECT{at.x, at.y, at.x + w, at.y + h}, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, at.x, at.y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, double(w) / iw, double(h) / ih);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, op);
    cairo_paint(cr);
    cairo_restore(cr);
}

bool Usable(int w, int h) {
    return w > 0 && h > 0 && w <= plat::Region::kLimit && h <= plat::Region::kLimit;
}

// A copy brings pixels from elsewhere: a paint that makes one cannot be replayed from its own
// pixels. True when the destination only signs (and so draws nothing).
bool OnlySigns(DcObject& dest) {
    if (dest.probe()) dest.probe()->uncacheable();
    return dest.signing();
}

// The source pixels a copy of w x h from (x, y) reads, made ready for reading.
POINT ReadFrom(const DcObject& src, int x, int y, int w, int h) {
    POINT at = src.toSurface(x, y);
    RECT r{at.x, at.y, at.x + w, at.y + h};
    src.surface()->prepareRead(&r);
    return at;
}

}  // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
    DcObject* d = FindDc(dest);
    DcObject* s = FindDc(src);
    if (!d || !s || rop != SRCCOPY) return FALSE;
    NoteBlit(*d, *s, "BitBlt", {x, y, width, height, sx, sy});
    if (!Usable(width, height)) return width == 0 || height == 0;
    if (!d->canDraw() || !s->surface() || OnlySigns(*d)) return TRUE;
    // Copied through a scratch image, so a copy within one surface cannot read what it wrote.
    cairo_surface_t* copy = CopyOf(*s->surface(), ReadFrom(*s, sx, sy, width, height), width, height, -1);
    Paint(*d, copy, width, height, d->toSurface(x, y), width, height, CAIRO_OPERATOR_OVER);
    cairo_surface_destroy(copy);
    return TRUE;
}

BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, int sw, int sh,
                    COLORREF transparent) {
    DcObject* d = FindDc(dest);
    DcObject* s = FindDc(src);
    if (!d || !s || !Usable(width, height) || !Usable(sw, sh)) return FALSE;
    NoteBlit(*d, *s, "TransparentBlt", {x, y, width, height, sx, sy, sw, sh, static_cast<int>(transparent)});
    if (!d->canDraw() || !s->surface() || OnlySigns(*d)) return TRUE;
    cairo_surface_t* copy = CopyOf(*s->surface(), ReadFrom(*s, sx, sy, sw, sh), sw, sh, transparent & 0xFFFFFF);
    Paint(*d, copy, sw, sh, d->toSurface(x, y), width, height, CAIRO_OPERATOR_OVER);
    cairo_surface_destroy(copy);
    return TRUE;
}
