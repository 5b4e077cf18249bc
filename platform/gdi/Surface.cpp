// An opaque ARGB32 cairo image; every pixel keeps alpha 255, so colours read back as drawn.
#include "platform/gdi/Surface.h"

#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/gdi/Region.h"

namespace plat {

namespace {

std::uint32_t Argb(COLORREF c) {
    return 0xFF000000u | (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) | GetBValue(c);
}

std::uint64_t NextSurfaceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      id_(NextSurfaceId()) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // Too large for cairo: keep a valid empty surface rather than a broken one.
        cairo_surface_destroy(surface_);
        width_ = height_ = 0;
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    }
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    tiles_.resize(static_cast<size_t>(tilesX_) * tilesY_);
    fill(0xFFFFFF);
}

Surface::~Surface() {
    cairo_surface_destroy(surface_);
}

// ---- tiles -------------------------------------------------------------------------------------

RECT Surface::tileRect(int tx, int ty) const {
    return {tx * kTile, ty * kTile, std::min((tx + 1) * kTile, width_), std::min((ty + 1) * kTile, height_)};
}

std::uint32_t* Surface::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                            static_cast<std::ptrdiff_t>(y) * stride());
}

// Calls f(tile, tx, ty) for every tile that `r` touches (r cut to the image).
template <class F>
void Surface::forTiles(const RECT& r, F&& f) const {
    int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
    int right = std::min<int>(r.right, width_), bottom = std::min<int>(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty)
        for (int tx = left / kTile; tx <= (right - 1) / kTile; ++tx)
            f(tiles_[tileIndex(tx, ty)], tx, ty);
}

void Surface::paintPending(Tile& t, int tx, int ty) const {
    if (!t.pending) return;
    RECT r = tileRect(tx, ty);
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(row(y) + r.left, row(y) + r.right, t.pending);
    t.solid = t.pending;
    t.pending = 0;
    ++t.generation;
}

void Surface::written(Tile& t) const {
    ++t.generation;
    t.solid = 0;
}

void Surface::fillRect(const RECT& r, std::uint32_t argb) {
    bool marked = false;
    forTiles(r, [&](Tile& t, int tx, int ty) {
        if (t.pending ? t.pending == argb : t.solid == argb) return;  // it holds that colour already
        RECT tr = tileRect(tx, ty);
        if (r.left <= tr.left && r.top <= tr.top && r.right >= tr.right && r.bottom >= tr.bottom) {
            t.pending = t.solid == argb ? 0 : argb;
            anyPending_ = anyPending_ || t.pending;
            return;
        }
        if (!marked) cairo_surface_flush(surface_);
        marked = true;
        paintPending(t, tx, ty);
        if (t.solid == argb) return;
        int x0 = std::max(r.left, tr.left), x1 = std::min(r.right, tr.right);
        for (int y = std::max(r.top, tr.top); y < std::min(r.bottom, tr.bottom); ++y)
            std::fill(row(y) + x0, row(y) + x1, argb);
        written(t);
    });
    if (marked) cairo_surface_mark_dirty(surface_);
}

void Surface::beginWrite(const RECT& r) {
    cairo_surface_flush(surface_);
    forTiles(r, [&](Tile& t, int tx, int ty) {
        paintPending(t, tx, ty);
        written(t);
    });
    cairo_surface_mark_dirty(surface_);
}

void Surface::prepareRead(const RECT* r) const {
    if (!anyPending_) return;
    cairo_surface_flush(surface_);
    if (r) {
        forTiles(*r, [&](Tile& t, int tx, int ty) { paintPending(t, tx, ty); });
    } else {
        forTiles(RECT{0, 0, width_, height_}, [&](Tile& t, int tx, int ty) { paintPending(t, tx, ty); });
        anyPending_ = false;
    }
    cairo_surface_mark_dirty(surface_);
}

void Surface::save(const Region& region, SavedPixels& out) const {
    RECT b = region.bounds();
    prepareRead(&b);
    cairo_surface_flush(surface_);
    out.surfaceId = id_;
    out.pixels.clear();
    out.stamps.clear();
    region.forEachRect([&](int l, int t, int r, int bottom) {
        for (int y = t; y < bottom; ++y)
            out.pixels.insert(out.pixels.end(), row(y) + l, row(y) + r);
    });
    forTiles(b, [&](Tile& t, int tx, int ty) {
        if (region.covers(tileRect(tx, ty)))
            out.stamps.push_back({static_cast<std::uint32_t>(tileIndex(tx, ty)), t.generation});
    });
}

bool Surface::restore(const Region& region, SavedPixels& saved) {
    if (saved.surfaceId != id_) return false;
    // Tiles that still hold the saved pixels stay as they are (a fill noted on them is overwritten
    // by the restore, so it goes); the rest is copied.
    enum : std::uint8_t { kUntouched = 0, kKeep = 1, kCopied = 2 };
    std::vector<std::uint8_t>& mark = restoreMarks_;
    mark.resize(tiles_.size(), kUntouched);
    touched_.clear();
    for (const auto& s : saved.stamps) {
        Tile& t = tiles_[s.tile];
        if (t.generation != s.generation) continue;
        t.pending = 0;
        mark[s.tile] = kKeep;
        touched_.push_back(s.tile);
    }
    cairo_surface_flush(surface_);
    const std::uint32_t* from = saved.pixels.data();
    region.forEachRect([&](int l, int t, int r, int b) {
        for (int y = t; y < b; ++y, from += r - l) {
            for (int x = l; x < r;) {
                int tx = x / kTile, end = std::min(r, (tx + 1) * kTile);
                std::uint32_t index = static_cast<std::uint32_t>(tileIndex(tx, y / kTile));
                if (mark[index] != kKeep) {
                    if (mark[index] == kUntouched) {
                        paintPending(tiles_[index], tx, y / kTile);
                        mark[index] = kCopied;
                        touched_.push_back(index);
                    }
                    std::copy(from + (x - l), from + (end - l), row(y) + x);
                }
                x = end;
            }
        }
    });
    bool copied = false;
    for (std::uint32_t index : touched_) {
        if (mark[index] == kCopied) {
            written(tiles_[index]);
            copied = true;
        }
        mark[index] = kUntouched;
    }
    for (auto& s : saved.stamps)
        s.generation = tiles_[s.tile].generation;
    if (copied) cairo_surface_mark_dirty(surface_);
    return true;
}

// ---- whole image -------------------------------------------------------------------------------

void Surface::fill(COLORREF color) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    for (Tile& t : tiles_) {
        ++t.generation;
        t.solid = Argb(color);
        t.pending = 0;
    }
    anyPending_ = false;
}

COLORREF Surface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    RECT r{x, y, x + 1, y + 1};
    prepareRead(&r);
    cairo_surface_flush(surface_);
    std::uint32_t p = row(y)[x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void Surface::blit(const Surface& source, int x, int y) {
    if (&source == this) return;
    source.prepareRead();
    beginWrite(RECT{x, y, x + source.width_, y + source.height_});
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface_, x, y);
    cairo_rectangle(cr, x, y, source.width_, source.height_);
    cairo_fill(cr);
    cairo_destroy(cr);
}

bool Surface::writePng(const std::string& path) const {
    if (path.empty()) return false;
    prepareRead();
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
    prepareRead();
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

unsigned char* Surface::mutableData() {
    beginWrite(RECT{0, 0, width_, height_});
    return cairo_image_surface_get_data(surface_);
}

int Surface::stride() const {
    return cairo_image_surface_get_stride(surface_);
}

}  // namespace plat
