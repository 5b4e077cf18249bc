// A raster surface that device contexts draw onto: a cairo ARGB32 image.
//
// Once something draws on it, the image is divided into 16 x 16 tiles, and each tile knows two
// things by a 64-bit tag: what its pixels are, and what they should be. Solid fills and copies of
// saved pixels (the window system's paint cache) are not applied at once: they change the tag of
// what a tile should be and wait in the tile. When the tag comes back to what the pixels already
// are (a page erased and repainted as before), the waiting work is dropped without a pixel
// written. It is applied as soon as anything else draws on the tile or reads it, and when a paint
// cycle ends. A fill that covers everything done to a tile since its last whole fill or copy hides
// that work, and a fill repeated with nothing in between changes nothing, so tags describe
// contents rather than histories, and a repeated paint finds the same tags.
// Every write goes through fillRect, beginWrite, beginDraw or restore, every read through
// prepareRead or save, so the tiles always tell the truth. The pixels of fillGathered may wait a
// little, to be written at once with those of the next such fill of the same colour (the shapes
// of one colour); those of its form for lines, addGatheredLine, are written at once but their
// tiles learn of them with the rest. Every other call here writes them first, so no one sees
// them wait.
// Tags mean the same in every surface of the process: those of unknown pixels come from one
// counter, the others are hashes of what was done. So a window surface made from the pixel buffer
// of a closed one of the same size (PixelBufferPool.h) takes over its tags, and a sheet opened
// again writes only the tiles whose pixels differ from those the last one left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/Hash64.h"
#include "platform/gdi/Region.h"

typedef struct _cairo_surface cairo_surface_t;

namespace plat {

// A rectangle inside one tile, in the tile's own coordinates.
struct TileBox {
    std::uint8_t left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
    bool contains(const TileBox& b) const {
        return b.empty() || (left <= b.left && top <= b.top && right >= b.right && bottom >= b.bottom);
    }
    void unite(const TileBox& b) {
        if (b.empty()) return;
        if (empty()) {
            *this = b;
            return;
        }
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.right);
        bottom = std::max(bottom, b.bottom);
    }
};

// Pixels of a region saved from a surface; immutable, shared by the copies that wait for it.
struct SavedPixels {
    std::uint64_t surfaceId = 0;
    int surfaceWidth = 0, surfaceHeight = 0;  // the size of that surface, whose tiles they name
    std::uint64_t content = 0;                // equal for saves of equal pixels
    Region region;                            // surface pixels
    std::vector<std::uint32_t> pixels;        // the region's rectangles, row by row
    std::vector<std::uint32_t> bandStart;     // index in pixels of each band's first row
    struct TilePart {
        std::uint32_t tile;
        bool whole;               // the region covers the tile
        TileBox box;              // the bounds of the region inside the tile
        RECT rect;                // the tile, in surface pixels
        bool boxCovered = false;  // the region holds every pixel of `box`
    };
    std::vector<TilePart> tiles;  // the tiles the region touches
    // For each tile part, the tag the tile had before the last restore and the tag the restore
    // gave it: a page repainted as before finds the same tags, and reuses the mix.
    struct LastTag {
        std::uint64_t before = 0, after = 0;
    };
    mutable std::vector<LastTag> lastTags;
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
    // The cairo image. Whoever draws on it says where first (beginWrite, beginDraw); whoever reads
    // it, what (prepareRead).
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
    // Fills small rectangles (inside the image) with one opaque ARGB pixel value at once, in the
    // tiles they touch only. Unlike fillRect nothing waits: many small parts (the pixels of a line,
    // the rows of a shape) cost a pixel write each, not a piece of work in a tile. Larger
    // rectangles go better through fillRect, whose work a later fill can hide.
    // `op`: a hash of everything that decides the rectangles, or 0 to hash the rectangles.
    void fillRects(std::span<const RECT> rects, std::uint32_t argb, std::uint64_t op = 0);
    // A tile that a write touches (index: row by row, tilesAcross() a row), and where.
    struct TilePart {
        int index;
        TileBox box;
    };
    int tilesAcross() const { return tilesX_; }
    // fillRects for a caller that finds the tiles as it makes the rectangles: every rectangle inside
    // the image and not empty, `parts` the bounds of the rectangles inside each tile they touch,
    // each tile once. The tiles and pixels end as fillRects leaves them.
    void fillGathered(std::span<const RECT> rects, std::span<const TilePart> parts, std::uint32_t argb,
                      std::uint64_t op);
    // At most this many rectangles of fillGathered wait.
    static constexpr size_t kMaxGathered = 4096;
    // The pixels of a solid one-pixel line, one a step along its major axis, the minor coordinate
    // stepping when the remainder reaches twoLen (it grows by twoMinor a step), all inside the
    // image and over tiles where no work waits.
    struct GatheredLine {
        int x = 0, y = 0;  // the first pixel
        int steps = 0;
        bool xMajor = true;
        int majorStep = 1, minorStep = 1;  // 1 or -1
        long long remainder = 0, twoLen = 0, twoMinor = 0;
    };
    // fillGathered for a line of `argb` described by `op` (not 0). Its pixels are written at once,
    // which costs less than keeping a rectangle for each run: nothing can wait under them, and
    // until the fill is written no one looks. Its tiles learn of it a piece at a time: a line
    // passes through a tile once, so a piece's bounds are its end pixels. The segments of a
    // polyline mostly meet in a tile, whose bounds are kept as a tile run meanwhile. Tiles and
    // pixels end as fillGathered leaves them.
    void addGatheredLine(std::uint32_t argb, std::uint64_t op, const GatheredLine& line) {
        if (gatheredOpen_ && gatheredArgb_ == argb)  // the segment before, as a rule: mixed inline
            gatheredOp_ = Hash64(gatheredOp_).mix(Hash64(op).mix(argb).value()).value();
        else
            openGathered(argb, op);
        writeLine(line);
    }
    // Writes the pixels of fillGathered that wait; every other call does it first.
    void writeGathered() const {
        if (gatheredOpen_) writeGatheredNow();
    }
    // True when a tile under `r` has work waiting, which a write there now would have to do first.
    bool waits(const RECT& r) const;
    // True when any tile has work waiting (a paint that erased first); cheaper than asking where.
    bool waitsAnywhere() const { return waiting_ != 0; }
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

    // What the tiles under a rectangle should hold at one moment: their tags, row by row.
    struct TagMark {
        std::uint64_t surfaceId = 0;
        int left = 0, top = 0, right = 0, bottom = 0;  // in tiles
        std::vector<std::uint64_t> tags;
        const std::uint64_t* at(int tile, int tilesAcross) const;  // null outside
    };
    // The tags of the tiles under `r` now: taken before a paint whose pixels are saved after it.
    TagMark markTags(const RECT& r) const;
    // Saves the pixels of `region` (inside the image). `content` is a hash that only saves of the
    // same pixels share (the paint's signature); 0 makes one up. `before`: the tags marked before
    // the paint that set the region's pixels, which wrote nothing outside the region. Then a copy of
    // these pixels onto a tile holding what it held before the paint gives it the tag the paint
    // gave it, so a copy-back and the paint itself name their pixels alike.
    std::shared_ptr<const SavedPixels> save(const Region& region, std::uint64_t content,
                                            const TagMark* before = nullptr) const;
    // Puts saved pixels back; false (nothing done) when they come from a surface of another size.
    // Those of another surface of this size lie on the same tiles: a sheet opened again puts back
    // what the controls of the sheet before it painted.
    bool restore(const std::shared_ptr<const SavedPixels>& saved);

private:
    struct Tile {
        std::uint64_t real = 0;     // what the pixels are
        std::uint64_t logical = 0;  // what they should be; equal to real when nothing waits
        std::uint64_t under = 0;    // what they should be outside `touched`
        TileBox touched;            // where work was done since the last whole fill or copy
        // The last fill of part of the tile and the tag it gave: the same fill again changes nothing.
        std::uint64_t fill = 0, filled = 0;
        std::uint32_t base = 0;              // a fill of the whole tile waiting before the work list, 0 none
        std::int32_t first = -1, last = -1;  // the waiting work, oldest first, in work_
        std::int32_t count = 0;
        // The pixels are all `solid` except maybe inside `changed`, when solid is not 0: a whole
        // fill of that colour then only has to paint that part again.
        std::uint32_t solid = 0;
        TileBox changed;
        bool waits() const { return base != 0 || first >= 0; }
    };
    struct Work {
        std::uint32_t argb = 0;   // a fill of `part` with argb, or
        std::int32_t saved = -1;  // a copy of the pixels of saved_[saved] inside `part`
        RECT part{};
        std::int32_t next = -1;
        std::int32_t tilePart = -1;  // a copy: its tile's entry in the saved pixels' tiles
    };
    // The waiting work of all tiles. An append is a store and a count, made inline for every tile a
    // fill or a copy touches (a call to the vector's append cost as much as the rest). The entries
    // stay from paint to paint; a list longer than any before grows out of line, by a few entries
    // at a time, so that no more memory is written than is used.
    class WorkList {
    public:
        size_t size() const { return count_; }
        Work& operator[](size_t k) { return items_[k]; }
        const Work& operator[](size_t k) const { return items_[k]; }
        void clear() { count_ = 0; }
        [[gnu::always_inline]] std::int32_t append(const Work& w) {
            if (count_ == items_.size()) grow();
            items_[count_] = w;
            return static_cast<std::int32_t>(count_++);
        }

    private:
        void grow();
        std::vector<Work> items_;
        size_t count_ = 0;
    };

    bool tracking() const { return !tiles_.empty(); }
    void track() const;  // makes the tiles, all holding what nothing describes
    // Makes the tiles knowing what the buffer's last surface knew of its pixels, when it told.
    void trackLeftPixels();
    int tileIndex(int tx, int ty) const { return ty * tilesX_ + tx; }
    RECT tileRect(int i) const;
    template <class F>
    void forTiles(const RECT& r, F&& f) const;
    // Gives tile i what it should hold after `copy` is copied into the whole tile.
    [[gnu::always_inline]] void setWhole(int i, std::uint64_t logical, const Work& copy);
    // fillRect on tiles [first, end) of one row, which it covers: `solid` is the colour's tag.
    void fillWholeTiles(int first, int end, std::uint64_t solid, std::uint32_t argb);
    // What one fillRect hashes for its partial tiles, kept from tile to tile: neighbouring tiles
    // mostly share the box (the middle tiles of an edge) and the tag they start from (a background
    // filled alike), and a hash of equal inputs is the same hash.
    struct PartFillKeys {
        std::uint64_t colour = 0;                    // the colour's part-fill key
        std::uint64_t boxKey = ~0ull, fill = 0;      // the last box and its fill hash
        std::uint64_t from = 0, byFill = 0, to = 0;  // the last tag mixed with byFill, and the mix
        std::uint8_t rowTop = 0, rowBottom = 0;      // the fill's rows in the tile row walked
    };
    // fillRect on tile (tx, ty), of which it covers [x0, x1) x [y0, y1), less than the whole.
    // Inline into fillRect's walk: a call per tile cost as much as its bookkeeping.
    [[gnu::always_inline]] void fillTilePart(int tx, int ty, int x0, int y0, int x1, int y1,
                                             std::uint32_t argb, std::uint64_t solid, PartFillKeys& keys);
    // Gives tile i what it should hold after `work`, done to `box` of it.
    [[gnu::always_inline]] void addWork(int i, std::uint64_t logical, const Work& work, const TileBox& box);
    // Counts the tiles that wait; once none does, the work lists start over. Inline: every tile a
    // fill or a copy touches comes through here.
    void afterChange(Tile& t, bool waited) const {
        waiting_ += static_cast<size_t>(t.waits()) - static_cast<size_t>(waited);
        if (waiting_ == 0) {
            work_.clear();
            saved_.clear();
        }
    }
    // Gives tile t the tag `real` it holds already, as a whole copy or fill (`whole`) or a write
    // to `box` would: nothing waits in it any more.
    void settleAt(Tile& t, std::uint64_t real, bool whole, const TileBox& box) const {
        const bool waited = t.waits();
        t.logical = real;
        if (whole) {
            t.under = real;
            t.touched = {};
        } else {
            t.touched.unite(box);
        }
        t.first = t.last = -1;
        t.count = 0;
        t.base = 0;
        afterChange(t, waited);
    }
    // beginDraw on a list of touched tiles. `writesFollow`: the caller writes pixels at once and
    // tells cairo itself when it is done.
    bool beginDrawParts(std::span<const TilePart> parts, std::uint64_t op, bool writesFollow = false) const;
    void writeGatheredNow() const;
    // Unites `box` (not empty) into the gathered part of tile i, made on first use.
    void touchGathered(int i, const TileBox& box) const {
        std::int32_t& k = partOfTile_[i];
        if (k < 0) {
            k = static_cast<std::int32_t>(gatheredParts_.size());
            gatheredParts_.push_back({i, box});
            return;
        }
        TileBox& b = gatheredParts_[k].box;  // both are not empty: no checks needed
        b.left = std::min(b.left, box.left);
        b.top = std::min(b.top, box.top);
        b.right = std::max(b.right, box.right);
        b.bottom = std::max(b.bottom, box.bottom);
    }
    // Starts a gathered fill of a line, or adds to one of its colour (as addGatheredLine).
    void openGathered(std::uint32_t argb, std::uint64_t op);
    void writeLine(const GatheredLine& line);
    // Pieces of lines in a row mostly share a tile: their bounds there are kept as whole numbers
    // until it changes.
    [[gnu::always_inline]] void addToTileRun(int i, int left, int top, int right, int bottom) {
        TileRun& run = tileRun_;
        if (i != run.index) {
            endTileRun();
            run = {i, left, top, right, bottom};
            return;
        }
        run.left = std::min(run.left, left);
        run.top = std::min(run.top, top);
        run.right = std::max(run.right, right);
        run.bottom = std::max(run.bottom, bottom);
    }
    // The bounds of the last pieces of lines in one tile, not yet in its part.
    struct TileRun {
        int index = -1;
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    void endTileRun() const {
        if (tileRun_.index < 0) return;
        const TileRun& r = tileRun_;
        touchGathered(r.index,
                      TileBox{static_cast<std::uint8_t>(r.left), static_cast<std::uint8_t>(r.top),
                              static_cast<std::uint8_t>(r.right), static_cast<std::uint8_t>(r.bottom)});
        tileRun_.index = -1;
    }
    // Sets the pixels of [x0, x1) x [y0, y1), inside the image.
    void setPixels(int x0, int y0, int x1, int y1, std::uint32_t argb) const {
        const std::ptrdiff_t pitch = stride_ / 4;
        std::uint32_t* p = row(y0) + x0;
        if (x1 - x0 == 1) {  // a run of a steep line
            for (int y = y0; y < y1; ++y, p += pitch)
                *p = argb;
            return;
        }
        for (int y = y0; y < y1; ++y, p += pitch)
            std::fill_n(p, x1 - x0, argb);
    }
    void apply(int i) const;  // does a tile's waiting work
    void applyAll() const;
    // Copies the saved pixels inside `part`; returns the bounds of what it copied.
    RECT copyIn(const SavedPixels& saved, const RECT& part) const;
    // The pixels that `w` sets whatever they held: all of them for a fill, those of the saved
    // pixels for a copy when they make a rectangle in the tile (else none).
    RECT Covers(const Work& w) const;
    // Fills [x0, x1) x [y0, y1) of the tile whose top-left pixel is `origin`, outside `hole` (all in
    // the tile's coordinates).
    void fillAround(std::uint32_t* origin, int x0, int y0, int x1, int y1, const RECT& hole,
                    std::uint32_t argb) const;
    static std::uint64_t freshTag(int i);
    // Drops work no tile waits for, once much has piled up. The next compaction waits until the
    // list has doubled again, so a paint that keeps much work waiting is not compacted on every fill.
    void compact() {
        if (work_.size() > compactAt_) compactNow();
    }
    void compactNow();
    static constexpr size_t kMaxWork = 1 << 14;
    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(pixels_ + static_cast<std::ptrdiff_t>(y) * stride_);
    }

    int width_;
    int height_;
    cairo_surface_t* surface_;
    bool pooled_ = false;  // the pixels come from PixelBufferPool and go back to it
    unsigned char* pixels_ = nullptr;
    int stride_ = 0;
    std::uint64_t id_;
    int tilesX_ = 0, tilesY_ = 0;
    // Reads do the waiting work, and reads are const for callers.
    mutable std::vector<Tile> tiles_;
    mutable WorkList work_;
    mutable std::vector<std::shared_ptr<const SavedPixels>> saved_;  // what waiting copies copy
    mutable size_t waiting_ = 0;                                     // tiles with work
    size_t compactAt_ = kMaxWork;
    std::vector<TilePart> parts_;  // fillRects: the tiles touched, each once
    // fillRects: index in parts_ of each tile, or -1; fillGathered: in gatheredParts_; save: in
    // saveParts_, and back to -1 when it returns.
    mutable std::vector<std::int32_t> partOfTile_;
    // save: the parts of the tiles the region touches, and how many of their pixels it holds.
    mutable std::vector<SavedPixels::TilePart> saveParts_;
    mutable std::vector<int> saveCovered_;
    // The fills of fillGathered not yet written: their rectangles, the parts of the tiles they
    // touch, their colour and a hash of them all.
    mutable std::vector<RECT> gatheredRects_;
    mutable std::vector<TilePart> gatheredParts_;
    mutable std::uint32_t gatheredArgb_ = 0;
    mutable std::uint64_t gatheredOp_ = 0;
    mutable TileRun tileRun_;
    // Something was gathered since the last write; lines' pixels were written already (after a
    // flush of cairo's work), so the image counts as changed.
    mutable bool gatheredOpen_ = false;
    mutable bool gatheredWritten_ = false;
};

}  // namespace plat
