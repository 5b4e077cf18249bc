// A raster surface that device contexts draw onto: a cairo ARGB32 image.
//
// The image is divided into 8 x 8 tiles. Each tile counts the writes to its pixels (a generation)
// and may know that all its pixels have one colour. A solid fill that covers a whole tile only
// notes its colour there; the pixels are painted when something else touches the tile or reads
// the image. So erasing a page that repaints the same way every time costs a pass over the tiles,
// and a copy that puts back what a tile already holds (the window system's paint cache) costs
// nothing. Every write goes through fillRect, beginWrite or restore, every read through
// prepareRead, so the tiles always tell the truth.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

typedef struct _cairo_surface cairo_surface_t;

namespace plat {

class Region;

// Pixels of a region saved from a surface, with the generations its whole tiles had after the save:
// while a tile keeps its generation, its pixels are still the saved ones and need no copy.
struct SavedPixels {
    std::uint64_t surfaceId = 0;
    std::vector<std::uint32_t> pixels;  // the region's rectangles, row by row
    struct Stamp {
        std::uint32_t tile, generation;
    };
    std::vector<Stamp> stamps;  // tiles wholly inside the region
    size_t bytes() const { return pixels.size() * 4 + stamps.size() * sizeof(Stamp); }
};

class Surface {
public:
    static constexpr int kTile = 8;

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
    int stride() const;

    // Fills `r` (inside the image) with an opaque ARGB pixel value.
    void fillRect(const RECT& r, std::uint32_t argb);
    // Announces a write to the pixels of `r` by other means (cairo): the tiles it touches are
    // painted and counted as written.
    void beginWrite(const RECT& r);
    // Announces a read of the pixels of `r` (the whole image when null).
    void prepareRead(const RECT* r = nullptr) const;

    // Saves the pixels of `region` (inside the image), and puts them back: only where a tile no
    // longer holds them is anything copied. Restoring into another surface does nothing and
    // answers false.
    void save(const Region& region, SavedPixels& out) const;
    bool restore(const Region& region, SavedPixels& saved);

private:
    struct Tile {
        std::uint32_t generation = 0;
        std::uint32_t solid = 0;    // the colour of all its pixels, 0 unknown
        std::uint32_t pending = 0;  // a fill not yet painted, 0 none
    };

    int tileIndex(int tx, int ty) const { return ty * tilesX_ + tx; }
    RECT tileRect(int tx, int ty) const;
    void paintPending(Tile& t, int tx, int ty) const;
    void written(Tile& t) const;
    template <class F>
    void forTiles(const RECT& r, F&& f) const;
    std::uint32_t* row(int y) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    std::uint64_t id_;
    int tilesX_ = 0, tilesY_ = 0;
    // Tiles change on reads too (pending fills get painted), which are const for callers.
    mutable std::vector<Tile> tiles_;
    mutable bool anyPending_ = false;
    std::vector<std::uint8_t> restoreMarks_;  // per tile, used during restore
    std::vector<std::uint32_t> touched_;
};

}  // namespace plat
