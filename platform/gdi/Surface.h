// A raster surface that device contexts draw onto: a cairo ARGB32 image.
//
// The image is divided into 16 x 16 tiles, and each tile knows two things by a 64-bit tag: what
// its pixels are, and what they should be. Solid fills and copies of saved pixels (the window
// system's paint cache) are not applied at once: they change the tag of what a tile should be and
// wait in the tile. When the tag comes back to what the pixels already are (a page erased and
// repainted as before), the waiting work is dropped without a pixel written. It is applied as soon
// as anything else draws on the tile or reads it. Every write goes through fillRect, beginWrite
// or restore, every read through prepareRead or save, so the tiles always tell the truth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Region.h"

typedef struct _cairo_surface cairo_surface_t;

namespace plat {

// Pixels of a region saved from a surface; immutable, shared by the copies that wait for it.
struct SavedPixels {
    std::uint64_t surfaceId = 0;
    std::uint64_t content = 0;  // equal for saves of equal pixels
    Region region;             // surface pixels
    std::vector<std::uint32_t> pixels;  // the region's rectangles, row by row
    std::vector<std::uint32_t> bandStart;  // index in pixels of each band's first row
    std::vector<std::uint32_t> tiles;      // the tiles the region touches; kWholeTile: all of it
    static constexpr std::uint32_t kWholeTile = 1u << 31;
    size_t bytes() const { return pixels.size() * 4; }
};

class Surface {
public:
    static constexpr int kTile = 16;

    Surface(int width, int height);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Tells surfaces apart for as long as the process runs (addresses are reused).
    std::uint64_t id() const { return id_; }
    // The cairo image. Whoever draws on it says where first (beginWrite); whoever reads it, what
    // (prepareRead).
    cairo_surface_t* cairo() const { return surface_; }

    void fill(COLORREF color);
    COLORREF pixel(int x, int y) const;
    // Copies `source` with its top-left corner at (x, y) of this surface.
    void blit(const Surface& source, int x, int y);
    // Writes the surface as PNG; false (and no file) when it cannot be written.
    bool writePng(const std::string& path) const;
    // Raw pixels, 4 bytes a pixel (B, G, R, A in memory), `stride()` bytes a row.
    const unsigned char* data() const;
    // The same pixels for writing; every tile counts as written.
    unsigned char* mutableData();
    int stride() const { return stride_; }

    // Fills `r` (inside the image) with an opaque ARGB pixel value.
    void fillRect(const RECT& r, std::uint32_t argb);
    // Announces a write to the pixels of `r` by other means (cairo) that nothing describes.
    void beginWrite(const RECT& r);
    // Announces a write to the pixels of `r` whose result is decided by the pixels there and by
    // `op`, a hash of the write. False when the tiles hold that result already: then the caller
    // draws nothing.
    bool beginDraw(const RECT& r, std::uint64_t op);
    // Announces a read of the pixels of `r` (the whole image when null).
    void prepareRead(const RECT* r = nullptr) const;
    // Does all waiting work. The window system calls it when a paint cycle ends, so that between
    // cycles the pixels are final and every tile knows what it holds.
    void settle() { prepareRead(); }

    // Saves the pixels of `region` (inside the image). `content` is a hash that only saves of the
    // same pixels share (the paint's signature); 0 makes one up.
    std::shared_ptr<const SavedPixels> save(const Region& region, std::uint64_t content) const;
    // Puts saved pixels back; false (nothing done) when they come from another surface.
    bool restore(const std::shared_ptr<const SavedPixels>& saved);

private:
    struct Tile {
        std::uint64_t real = 0;     // what the pixels are; 0 unknown
        std::uint64_t logical = 0;  // what they should be; equal to real when nothing waits
        // The last fill of part of the tile and the tag it gave: the same fill again changes nothing.
        std::uint64_t fill = 0, filled = 0;
        std::int32_t first = -1, last = -1;  // the waiting work, oldest first, in work_
        std::int32_t count = 0;
        std::uint32_t base = 0;  // a fill of the whole tile waiting before that work, 0 none
        bool waits() const { return base != 0 || first >= 0; }
    };
    struct Work {
        std::uint32_t argb = 0;  // a fill of `part` with argb, or
        std::int32_t saved = -1;  // a copy of the pixels of saved_[saved] inside `part`
        RECT part{};
        std::int32_t next = -1;
    };

    int tileIndex(int tx, int ty) const { return ty * tilesX_ + tx; }
    RECT tileRect(int tx, int ty) const;
    template <class F>
    void forTiles(const RECT& r, F&& f) const;
    // Tile i should hold `logical` after the whole tile is filled with `argb` (replaces what waits),
    // or after `work` (replacing what waits, or after it). Work that brings a tile back to what
    // its pixels are is dropped.
    void fillWhole(int i, std::uint64_t logical, std::uint32_t argb);
    void schedule(int i, std::uint64_t logical, const Work& work, bool replacesAll);
    void settled(Tile& t, bool waited);  // after a tile's work changed
    void apply(int i) const;  // does a tile's waiting work
    void applyAll() const;
    // Drops work no tile waits for, once much has piled up.
    void compact() {
        if (work_.size() > kMaxWork) compactNow();
    }
    void compactNow();
    static constexpr size_t kMaxWork = 1 << 14;
    void copyIn(const SavedPixels& saved, const RECT& part) const;
    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * stride_);
    }

    int width_;
    int height_;
    cairo_surface_t* surface_;
    unsigned char* pixels_ = nullptr;
    int stride_ = 0;
    std::uint64_t id_;
    int tilesX_ = 0, tilesY_ = 0;
    // Reads do the waiting work, and reads are const for callers.
    mutable std::vector<Tile> tiles_;
    mutable std::vector<Work> work_;
    mutable std::vector<std::shared_ptr<const SavedPixels>> saved_;  // what waiting copies copy
    mutable size_t waiting_ = 0;  // tiles with work
    mutable std::uint64_t fresh_ = 0;
};

}  // namespace plat
