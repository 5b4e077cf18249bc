// An opaque ARGB32 cairo image; every pixel keeps alpha 255, so colours read back as drawn.
#include "platform/gdi/Surface.h"

#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "platform/gdi/Hash64.h"
#include "platform/gdi/PixelBufferPool.h"

namespace plat {

namespace {

std::uint32_t Argb(COLORREF c) {
    return 0xFF000000u | (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) |
           GetBValue(c);
}

// One row of pixels set by groups of four, which the compiler stores at once.
inline void FillRow(std::uint32_t* p, int width, std::uint32_t argb) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        p[x] = argb;
        p[x + 1] = argb;
        p[x + 2] = argb;
        p[x + 3] = argb;
    }
    for (; x < width; ++x)
        p[x] = argb;
}

std::uint64_t NextSurfaceId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Tags of pixels that nothing describes. One counter for all surfaces, since a surface can take
// over another's tags: no two tiles anywhere get the same one.
std::uint64_t NextFresh() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Tags of tile contents: a mix of how the pixels came to be (never 0).
std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    return Hash64::Of(a, b);
}

enum : std::uint64_t { kSolid = 1, kPartFill, kWholeCopy, kPartCopy, kFresh };

std::uint64_t SolidTag(std::uint32_t argb) {
    return Mix(kSolid, argb);
}

// `part` (inside `tile`) in the tile's coordinates.
TileBox BoxOf(const RECT& tile, const RECT& part) {
    return {static_cast<std::uint8_t>(part.left - tile.left), static_cast<std::uint8_t>(part.top - tile.top),
            static_cast<std::uint8_t>(part.right - tile.left),
            static_cast<std::uint8_t>(part.bottom - tile.top)};
}

std::uint64_t BoxKey(const TileBox& b) {
    return (std::uint64_t(b.left) << 24) | (std::uint64_t(b.top) << 16) | (std::uint64_t(b.right) << 8) |
           b.bottom;
}

// A tile that keeps gathering work without anything reading it does its work.
constexpr std::int32_t kMaxTileWork = 32;

}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      surface_(CreatePooledImage(width_, height_)),
      id_(NextSurfaceId()) {
    pooled_ = surface_ != nullptr;
    if (!pooled_) surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // Too large for cairo: keep a valid empty surface rather than a broken one.
        cairo_surface_destroy(surface_);
        width_ = height_ = 0;
        pooled_ = false;
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0);
    }
    pixels_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    tilesX_ = (width_ + kTile - 1) / kTile;
    tilesY_ = (height_ + kTile - 1) / kTile;
    // A new surface is white. A window's surface (pooled: its pixels are left from an earlier
    // window) gets that fill waiting in its tiles, where the window's first erase usually drops it.
    if (pooled_) {
        trackLeftPixels();
        fillRect(RECT{0, 0, width_, height_}, Argb(0xFFFFFF));
    } else {
        fill(0xFFFFFF);
    }
}

Surface::~Surface() {
    // The real tags tell what the pixels are, whatever still waits; the next surface of this size
    // made from the buffer starts from them.
    if (pooled_ && tracking()) {
        PixelTags tags{width_, height_, {}};
        tags.tiles.reserve(tiles_.size());
        for (const Tile& t : tiles_)
            tags.tiles.push_back(t.real);
        LeavePixelTags(surface_, std::move(tags));
    }
    cairo_surface_destroy(surface_);
}

// ---- tiles -------------------------------------------------------------------------------------

void Surface::track() const {
    tiles_.resize(static_cast<size_t>(tilesX_) * tilesY_);
    for (size_t i = 0; i < tiles_.size(); ++i) {
        Tile& t = tiles_[i];
        t.real = t.logical = t.under = freshTag(static_cast<int>(i));
    }
}

void Surface::trackLeftPixels() {
    PixelTags left = TakePixelTags(surface_);
    if (left.width != width_ || left.height != height_ ||
        left.tiles.size() != static_cast<size_t>(tilesX_) * tilesY_)
        return;
    tiles_.resize(left.tiles.size());
    for (size_t i = 0; i < tiles_.size(); ++i)
        tiles_[i].real = tiles_[i].logical = tiles_[i].under = left.tiles[i];
}

RECT Surface::tileRect(int i) const {
    int tx = i % tilesX_, ty = i / tilesX_;
    return {tx * kTile, ty * kTile, std::min((tx + 1) * kTile, width_), std::min((ty + 1) * kTile, height_)};
}

std::uint64_t Surface::freshTag(int i) {
    return Mix(Mix(kFresh, NextFresh()), static_cast<std::uint64_t>(i));
}

// Calls f(index, tile rectangle, r cut to the tile) for every tile that `r` touches.
template <class F>
void Surface::forTiles(const RECT& r, F&& f) const {
    int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
    int right = std::min<int>(r.right, width_), bottom = std::min<int>(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty) {
        const int tileTop = ty * kTile, tileBottom = std::min(tileTop + kTile, height_);
        const int y0 = std::max(top, tileTop), y1 = std::min(bottom, tileBottom);
        for (int tx = left / kTile; tx <= (right - 1) / kTile; ++tx) {
            const int tileLeft = tx * kTile, tileRight = std::min(tileLeft + kTile, width_);
            f(tileIndex(tx, ty), RECT{tileLeft, tileTop, tileRight, tileBottom},
              RECT{std::max(left, tileLeft), y0, std::min(right, tileRight), y1});
        }
    }
}

// Inline, as afterChange: every tile that a copy touches comes through here.
inline void Surface::setWhole(int i, std::uint64_t logical, const Work& copy) {
    Tile& t = tiles_[i];
    bool waited = t.waits();
    t.logical = t.under = logical;
    t.touched = {};
    t.first = t.last = -1;
    t.count = 0;
    t.base = 0;
    if (logical != t.real) {
        t.first = t.last = work_.append(copy);
        t.count = 1;
    }
    afterChange(t, waited);
}

inline void Surface::addWork(int i, std::uint64_t logical, const Work& work, const TileBox& box) {
    Tile& t = tiles_[i];
    bool waited = t.waits();
    t.logical = logical;
    t.touched.unite(box);
    if (logical == t.real) {
        t.first = t.last = -1;  // back to what the pixels are: nothing to do
        t.count = 0;
        t.base = 0;
    } else {
        const std::int32_t k = work_.append(work);
        if (t.first < 0)
            t.first = k;
        else
            work_[t.last].next = k;
        t.last = k;
        if (++t.count > kMaxTileWork) {
            cairo_surface_flush(surface_);
            apply(i);
            cairo_surface_mark_dirty(surface_);
            return;
        }
    }
    afterChange(t, waited);
}

void Surface::WorkList::grow() {
    items_.resize(items_.size() + 128);  // the vector's room itself grows by doubling
}

void Surface::compactNow() {
    WorkList kept;
    std::vector<std::shared_ptr<const SavedPixels>> keptSaved;
    std::vector<std::int32_t> savedIndex(saved_.size(), -1);
    for (Tile& t : tiles_) {
        std::int32_t first = -1, last = -1;
        for (std::int32_t k = t.first; k >= 0; k = work_[k].next) {
            Work w = work_[k];
            if (w.saved >= 0) {
                if (savedIndex[w.saved] < 0) {
                    savedIndex[w.saved] = static_cast<std::int32_t>(keptSaved.size());
                    keptSaved.push_back(saved_[w.saved]);
                }
                w.saved = savedIndex[w.saved];
            }
            w.next = -1;
            const std::int32_t index = kept.append(w);
            if (first < 0)
                first = index;
            else
                kept[last].next = index;
            last = index;
        }
        t.first = first;
        t.last = last;
    }
    work_ = std::move(kept);
    saved_ = std::move(keptSaved);
    compactAt_ = std::max(kMaxWork, 2 * work_.size());
}

RECT Surface::Covers(const Work& w) const {
    if (w.saved < 0) return w.part;
    if (w.tilePart < 0) return RECT{};
    const SavedPixels::TilePart& p = saved_[w.saved]->tiles[w.tilePart];
    if (!p.boxCovered) return RECT{};
    return RECT{p.rect.left + p.box.left, p.rect.top + p.box.top, p.rect.left + p.box.right,
                p.rect.top + p.box.bottom};
}

namespace {

// Sets `rows` rows of `width` pixels (at most a tile wide) from `p` on, `pitch` pixels apart. Most
// parts are whole tile rows, whose fixed width the compiler writes as four stores, and the columns
// of one-pixel edges; other widths go by groups of four. Inline where waiting work is done: a call
// per part cost as much as the pixels of a one-pixel edge.
[[gnu::always_inline]] inline void FillBox(std::uint32_t* p, std::ptrdiff_t pitch, int width, int rows,
                                           std::uint32_t argb) {
    if (width == Surface::kTile) {
        for (; rows > 0; --rows, p += pitch)
            std::fill_n(p, Surface::kTile, argb);
    } else if (width == 1) {
        for (; rows > 0; --rows, p += pitch)
            *p = argb;
    } else {
        for (; rows > 0; --rows, p += pitch)
            FillRow(p, width, argb);
    }
}

// Bounds kept as whole numbers while a tile's work is done, empty as [kTile, 0).
struct Bounds {
    int left = Surface::kTile, top = Surface::kTile, right = 0, bottom = 0;
    explicit Bounds(const TileBox& b) {
        if (!b.empty()) *this = {b.left, b.top, b.right, b.bottom};
    }
    Bounds(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    void unite(int l, int t, int r, int b) {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
    TileBox box() const {
        if (left >= right || top >= bottom) return {};
        return {static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(top),
                static_cast<std::uint8_t>(right), static_cast<std::uint8_t>(bottom)};
    }
};

}  // namespace

// Fills [x0, x1) x [y0, y1) of the tile whose top-left pixel is `origin`, outside `hole` (all in
// the tile's coordinates).
void Surface::fillAround(std::uint32_t* origin, int x0, int y0, int x1, int y1, const RECT& hole,
                         std::uint32_t argb) const {
    if (x0 >= x1 || y0 >= y1) return;
    const std::ptrdiff_t pitch = stride_ / 4;
    const int holeTop = std::clamp<int>(hole.top, y0, y1),
              holeBottom = std::clamp<int>(hole.bottom, holeTop, y1);
    const int holeLeft = std::clamp<int>(hole.left, x0, x1),
              holeRight = std::clamp<int>(hole.right, holeLeft, x1);
    if (holeTop >= holeBottom || holeLeft >= holeRight) {
        FillBox(origin + y0 * pitch + x0, pitch, x1 - x0, y1 - y0, argb);
        return;
    }
    FillBox(origin + y0 * pitch + x0, pitch, x1 - x0, holeTop - y0, argb);
    FillBox(origin + holeBottom * pitch + x0, pitch, x1 - x0, y1 - holeBottom, argb);
    FillBox(origin + holeTop * pitch + x0, pitch, holeLeft - x0, holeBottom - holeTop, argb);
    FillBox(origin + holeTop * pitch + holeRight, pitch, x1 - holeRight, holeBottom - holeTop, argb);
}

void Surface::apply(int i) const {
    Tile& t = tiles_[i];
    if (!t.waits()) return;
    const int ty = i / tilesX_, tx = i - ty * tilesX_;
    const int left = tx * kTile, top = ty * kTile;
    const std::ptrdiff_t pitch = stride_ / 4;
    std::uint32_t* const origin = row(top) + left;
    if (t.base) {
        // Pixels already of that colour stay as they are.
        Bounds r(0, 0, std::min(kTile, width_ - left), std::min(kTile, height_ - top));
        if (t.base == t.solid) r = Bounds(t.changed);
        // So do those that the work done next paints over: a control's background filled, or its
        // pixels copied back, on a page's erase.
        RECT hole{};
        if (t.first >= 0) {
            hole = Covers(work_[t.first]);
            hole = {hole.left - left, hole.top - top, hole.right - left, hole.bottom - top};
        }
        fillAround(origin, r.left, r.top, r.right, r.bottom, hole, t.base);
        t.solid = t.base;
        t.changed = {};
    }
    Bounds changed(t.changed);
    for (std::int32_t k = t.first; k >= 0; k = work_[k].next) {
        const Work& w = work_[k];
        if (w.saved >= 0) {
            const RECT copied = copyIn(*saved_[w.saved], w.part);
            if (copied.left < copied.right)
                changed.unite(copied.left - left, copied.top - top, copied.right - left, copied.bottom - top);
        } else {
            const RECT& p = w.part;
            FillBox(row(p.top) + p.left, pitch, p.right - p.left, p.bottom - p.top, w.argb);
            changed.unite(p.left - left, p.top - top, p.right - left, p.bottom - top);
        }
    }
    t.changed = changed.box();
    t.real = t.logical;
    t.first = t.last = -1;
    t.count = 0;
    t.base = 0;
    --waiting_;
}

void Surface::applyAll() const {
    if (waiting_ > 0) {
        cairo_surface_flush(surface_);
        for (size_t i = 0; i < tiles_.size() && waiting_ > 0; ++i)
            if (tiles_[i].waits()) apply(static_cast<int>(i));
        cairo_surface_mark_dirty(surface_);
    }
    work_.clear();
    saved_.clear();
}

namespace {

// Rows of a part are at most a tile wide; a whole tile row is a copy of fixed size, which the
// compiler writes inline.
void CopyRow(std::uint32_t* to, const std::uint32_t* from, int count) {
    if (count == Surface::kTile)
        std::memcpy(to, from, Surface::kTile * sizeof(std::uint32_t));
    else
        std::copy_n(from, count, to);
}

}  // namespace

RECT Surface::copyIn(const SavedPixels& saved, const RECT& part) const {
    RECT copied{part.right, part.bottom, part.left, part.top};
    auto bands = saved.region.bands();
    auto band = std::upper_bound(bands.begin(), bands.end(), int(part.top),
                                 [](int v, const Region::Band& b) { return v < b.y1; });
    const std::ptrdiff_t pitch = stride_ / 4;
    for (; band != bands.end() && band->y0 < part.bottom; ++band) {
        const auto spans = saved.region.spans(*band);
        size_t width = 0;  // of the band's rows in the saved pixels
        for (const auto& s : spans)
            width += s.x1 - s.x0;
        const int y0 = std::max<int>(band->y0, part.top), y1 = std::min<int>(band->y1, part.bottom);
        const std::uint32_t* bandPixels =
            saved.pixels.data() + saved.bandStart[band - bands.begin()] + (y0 - band->y0) * width;
        size_t offset = 0;  // of the span in a row of the band's pixels
        for (const auto& s : spans) {
            const int x0 = std::max<int>(s.x0, part.left), x1 = std::min<int>(s.x1, part.right);
            if (s.x0 >= part.right) break;
            if (x0 < x1) {
                const std::uint32_t* from = bandPixels + offset + (x0 - s.x0);
                std::uint32_t* to = row(y0) + x0;
                for (int y = y0; y < y1; ++y, from += width, to += pitch)
                    CopyRow(to, from, x1 - x0);
                copied = {std::min<LONG>(copied.left, x0), std::min<LONG>(copied.top, y0),
                          std::max<LONG>(copied.right, x1), std::max<LONG>(copied.bottom, y1)};
            }
            offset += s.x1 - s.x0;
        }
    }
    return copied;
}

// The fill of the part of tile (tx, ty) inside [x0, x1) x [y0, y1), a part smaller than the tile.
inline void Surface::fillTilePart(int tx, int ty, int x0, int y0, int x1, int y1, std::uint32_t argb,
                                  std::uint64_t solid, PartFillKeys& keys) {
    const int i = tileIndex(tx, ty);
    Tile& t = tiles_[i];
    if (t.logical == solid) return;  // all that colour already
    // The fill lies inside the image, so only the tile's left and right sides cut it.
    const int tileLeft = tx * kTile;
    const RECT part{std::max(x0, tileLeft), y0, std::min(x1, tileLeft + kTile), y1};
    const TileBox box{static_cast<std::uint8_t>(part.left - tileLeft), keys.rowTop,
                      static_cast<std::uint8_t>(part.right - tileLeft), keys.rowBottom};
    const std::uint64_t boxKey = BoxKey(box);
    if (boxKey != keys.boxKey) {
        keys.boxKey = boxKey;
        keys.fill = Mix(keys.colour, boxKey);
    }
    const std::uint64_t fill = keys.fill;
    if (t.fill == fill && t.filled == t.logical) return;  // this fill was the last thing done here
    // A fill over everything done since the last whole fill or copy hides that work.
    const std::uint64_t from = box.contains(t.touched) ? t.under : t.logical;
    if (from != keys.from || fill != keys.byFill) {
        keys.from = from;
        keys.byFill = fill;
        keys.to = Mix(from, fill);
    }
    const std::uint64_t tag = keys.to;
    addWork(i, tag, Work{argb, -1, part, -1}, box);
    t.fill = fill;
    t.filled = tag;
}

void Surface::fillRect(const RECT& r, std::uint32_t argb) {
    writeGathered();
    if (!tracking()) track();
    const int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
    const int right = std::min<int>(r.right, width_), bottom = std::min<int>(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    const std::uint64_t solid = SolidTag(argb);
    PartFillKeys keys{Mix(kPartFill, argb)};
    // The columns of tiles whose width the fill covers: the last one ends at the image's edge.
    const int wholeLeft = (left + kTile - 1) / kTile;
    const int wholeRight = right == width_ ? tilesX_ : right / kTile;
    const int firstColumn = left / kTile, lastColumn = (right - 1) / kTile;
    for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty) {
        const int tileTop = ty * kTile, tileBottom = std::min(tileTop + kTile, height_);
        const int y0 = std::max(top, tileTop), y1 = std::min(bottom, tileBottom);
        keys.rowTop = static_cast<std::uint8_t>(y0 - tileTop);
        keys.rowBottom = static_cast<std::uint8_t>(y1 - tileTop);
        const bool wholeRow = y0 == tileTop && y1 == tileBottom && wholeLeft < wholeRight;
        const int partEnd = wholeRow ? wholeLeft : lastColumn + 1;
        for (int tx = firstColumn; tx < partEnd; ++tx)
            fillTilePart(tx, ty, left, y0, right, y1, argb, solid, keys);
        if (!wholeRow) continue;
        fillWholeTiles(tileIndex(wholeLeft, ty), tileIndex(wholeRight, ty), solid, argb);
        for (int tx = wholeRight; tx <= lastColumn; ++tx)
            fillTilePart(tx, ty, left, y0, right, y1, argb, solid, keys);
    }
    compact();
}

// A run of tiles of one row that the fill covers: the fill waits in each as its only work, unless
// the pixels are that colour already. The tag is the colour's alone, so it is the same for all.
void Surface::fillWholeTiles(int first, int end, std::uint64_t solid, std::uint32_t argb) {
    size_t waiting = waiting_;
    for (Tile *t = tiles_.data() + first, *stop = tiles_.data() + end; t != stop; ++t) {
        if (t->logical == solid) continue;  // all that colour already, or about to be
        waiting -= static_cast<size_t>(t->waits());
        t->logical = t->under = solid;
        t->touched = {};
        t->first = t->last = -1;
        t->count = 0;
        t->base = solid != t->real ? argb : 0;
        waiting += static_cast<size_t>(t->base != 0);
    }
    waiting_ = waiting;
    // Once no tile waits, the work lists start over. Should that happen inside the run and a later
    // tile wait again, the entries no tile refers to go at the next clear or compaction.
    if (waiting_ == 0) {
        work_.clear();
        saved_.clear();
    }
}

bool Surface::waits(const RECT& r) const {
    if (waiting_ == 0) return false;
    writeGathered();  // which may do work that waits
    bool any = false;
    forTiles(r, [&](int i, const RECT&, const RECT&) { any = any || tiles_[i].waits(); });
    return any;
}

void Surface::beginWrite(const RECT& r) {
    writeGathered();
    if (!tracking()) return;  // nothing knows anything of these pixels yet
    cairo_surface_flush(surface_);
    forTiles(r, [&](int i, const RECT& tile, const RECT& part) {
        apply(i);
        Tile& t = tiles_[i];
        t.real = t.logical = t.under = freshTag(i);
        t.touched = {};
        t.changed.unite(BoxOf(tile, part));
    });
    cairo_surface_mark_dirty(surface_);
}

bool Surface::beginDraw(const RECT& r, std::uint64_t op) {
    writeGathered();
    if (!tracking()) track();
    parts_.clear();
    forTiles(r, [&](int i, const RECT& tile, const RECT& part) { parts_.push_back({i, BoxOf(tile, part)}); });
    return beginDrawParts(parts_, op);
}

bool Surface::beginDrawParts(std::span<const TilePart> parts, std::uint64_t op, bool writesFollow) const {
    bool there = true;
    for (const TilePart& p : parts)
        there = there && Mix(tiles_[p.index].logical, op) == tiles_[p.index].real;
    if (there) {
        // The same write onto the same pixels made them what they are: waiting work is dropped.
        for (const TilePart& p : parts) {
            Tile& t = tiles_[p.index];
            bool waited = t.waits();
            t.first = t.last = -1;
            t.count = 0;
            t.base = 0;
            t.logical = t.real;
            t.touched.unite(p.box);
            afterChange(t, waited);
        }
        return false;
    }
    cairo_surface_flush(surface_);
    for (const TilePart& p : parts) {
        Tile& t = tiles_[p.index];
        if (t.waits()) apply(p.index);
        t.real = t.logical = Mix(t.logical, op);
        t.touched.unite(p.box);
        t.changed.unite(p.box);
    }
    if (!writesFollow) cairo_surface_mark_dirty(surface_);
    return true;
}

void Surface::fillRects(std::span<const RECT> rects, std::uint32_t argb, std::uint64_t described) {
    writeGathered();
    if (rects.empty()) return;
    if (!tracking()) track();
    partOfTile_.resize(tiles_.size(), -1);
    parts_.clear();
    Hash64 op('S');
    op.mix2(argb, described != 0).mix(described);
    const std::uint64_t solid = SolidTag(argb);
    // Adds `part` (inside tile i, not empty) to the tile's part, made on first use. A tile all that
    // colour already has none and stays as it is: its pixels are or become that colour. When its
    // fill still waits, the part is written now over pixels its tags describe, so they no longer do:
    // they become unknown, and the part counts as changed for the waiting fill.
    auto touch = [&](int i, const RECT& part, LONG tileLeft, LONG tileTop) {
        if (Tile& t = tiles_[i]; t.logical == solid) {
            if (t.real != solid) {
                t.real = freshTag(i);
                t.changed.unite(BoxOf(RECT{tileLeft, tileTop, 0, 0}, part));
            }
            return;
        }
        std::int32_t& k = partOfTile_[i];
        if (k < 0) {
            k = static_cast<std::int32_t>(parts_.size());
            parts_.push_back({i, BoxOf(RECT{tileLeft, tileTop, 0, 0}, part)});
            return;
        }
        TileBox& box = parts_[k].box;  // both boxes are not empty: no checks needed
        box.left = std::min<std::uint8_t>(box.left, static_cast<std::uint8_t>(part.left - tileLeft));
        box.top = std::min<std::uint8_t>(box.top, static_cast<std::uint8_t>(part.top - tileTop));
        box.right = std::max<std::uint8_t>(box.right, static_cast<std::uint8_t>(part.right - tileLeft));
        box.bottom = std::max<std::uint8_t>(box.bottom, static_cast<std::uint8_t>(part.bottom - tileTop));
    };
    // Rectangles inside one tile, as most runs of lines are, come in runs of the same tile: their
    // bounds are gathered here and added to the tile's part when the tile changes.
    int runTile = -1;
    RECT run{};
    auto endRun = [&] {
        if (runTile >= 0)
            touch(runTile, run, static_cast<LONG>(runTile % tilesX_) * kTile,
                  static_cast<LONG>(runTile / tilesX_) * kTile);
        runTile = -1;
    };
    for (const RECT& r : rects) {
        if (!described) op.mixRect(r);
        if (r.left >= r.right || r.top >= r.bottom) continue;
        if (r.left >= 0 && r.top >= 0 && r.right <= width_ && r.bottom <= height_) {
            const auto tx = static_cast<unsigned>(r.left) / kTile, ty = static_cast<unsigned>(r.top) / kTile;
            if (static_cast<unsigned>(r.right - 1) / kTile == tx &&
                static_cast<unsigned>(r.bottom - 1) / kTile == ty) {
                const int i = tileIndex(static_cast<int>(tx), static_cast<int>(ty));
                if (i == runTile) {
                    run = {std::min(run.left, r.left), std::min(run.top, r.top), std::max(run.right, r.right),
                           std::max(run.bottom, r.bottom)};
                } else {
                    endRun();
                    runTile = i;
                    run = r;
                }
                continue;
            }
        }
        endRun();
        forTiles(r, [&](int i, const RECT& tile, const RECT& part) { touch(i, part, tile.left, tile.top); });
    }
    endRun();
    for (const TilePart& p : parts_)
        partOfTile_[p.index] = -1;
    if (parts_.empty() || !beginDrawParts(parts_, op.value(), true)) return;
    for (const RECT& r : rects) {
        const int x0 = std::max<int>(r.left, 0), x1 = std::min<int>(r.right, width_);
        const int y0 = std::max<int>(r.top, 0), y1 = std::min<int>(r.bottom, height_);
        if (x0 < x1 && y0 < y1) setPixels(x0, y0, x1, y1, argb);
    }
    cairo_surface_mark_dirty(surface_);
}

void Surface::fillGathered(std::span<const RECT> rects, std::span<const TilePart> parts, std::uint32_t argb,
                           std::uint64_t described) {
    if (rects.empty()) return;
    if (!tracking()) track();
    Hash64 op('S');
    op.mix2(argb, described != 0).mix(described);
    if (!described)
        for (const RECT& r : rects)
            op.mixRect(r);
    if (gatheredArgb_ != argb || gatheredRects_.size() + rects.size() > kMaxGathered) writeGathered();
    gatheredOp_ = gatheredOpen_ ? Mix(gatheredOp_, op.value()) : op.value();
    gatheredArgb_ = argb;
    gatheredOpen_ = true;
    gatheredRects_.insert(gatheredRects_.end(), rects.begin(), rects.end());
    partOfTile_.resize(tiles_.size(), -1);
    for (const TilePart& p : parts)
        touchGathered(p.index, p.box);
}

void Surface::openGathered(std::uint32_t argb, std::uint64_t described) {
    if (!tracking()) track();
    // `described` names the pixels already; one mix adds the colour.
    const std::uint64_t op = Mix(described, argb);
    if (gatheredArgb_ != argb) writeGathered();
    gatheredOp_ = gatheredOpen_ ? Mix(gatheredOp_, op) : op;
    gatheredArgb_ = argb;
    gatheredOpen_ = true;
    if (partOfTile_.size() != tiles_.size()) partOfTile_.resize(tiles_.size(), -1);
}

void Surface::writeLine(const GatheredLine& line) {
    if (!gatheredWritten_) {
        cairo_surface_flush(surface_);  // before pixels change under cairo
        gatheredWritten_ = true;
    }
    const std::ptrdiff_t pitch = stride_ / 4;
    const std::ptrdiff_t majorPitch = line.xMajor ? line.majorStep : line.majorStep * pitch;
    const std::ptrdiff_t minorPitch = line.xMajor ? line.minorStep * pitch : line.minorStep;
    const std::uint32_t argb = gatheredArgb_;
    const long long twoLen = line.twoLen, twoMinor = line.twoMinor;
    const int minorStep = line.minorStep;
    long long r = line.remainder;
    int major = line.xMajor ? line.x : line.y, minor = line.xMajor ? line.y : line.x;
    std::uint32_t* p = row(line.y) + line.x;
    // Sets the pixel and steps to the next one.
    auto pixel = [&]() __attribute__((always_inline)) {
        *p = argb;
        p += majorPitch;
        r += twoMinor;
        if (r >= twoLen) {
            r -= twoLen;
            p += minorPitch;
            minor += minorStep;
        }
    };
    // A piece of the line from (major0, minor0) to (major1, minor1), inside one tile.
    auto touch = [&](int major0, int minor0, int major1, int minor1) __attribute__((always_inline)) {
        const int m0 = std::min(major0, major1), m1 = std::max(major0, major1) + 1;
        const int n0 = std::min(minor0, minor1), n1 = std::max(minor0, minor1) + 1;
        const int x0 = line.xMajor ? m0 : n0, y0 = line.xMajor ? n0 : m0;
        const int x1 = line.xMajor ? m1 : n1, y1 = line.xMajor ? n1 : m1;
        const int left = x0 & ~(kTile - 1), top = y0 & ~(kTile - 1);
        addToTileRun(tileIndex(left / kTile, top / kTile), x0 - left, y0 - top, x1 - left, y1 - top);
    };
    // Chunks of steps up to the next tile edge along the major axis. The minor coordinate moves
    // less than a tile inside one, so it crosses a tile edge at most once there.
    for (int left = line.steps; left > 0;) {
        const int inTile = line.majorStep > 0 ? kTile - (major & (kTile - 1)) : (major & (kTile - 1)) + 1;
        const int count = std::min(left, inTile);
        const int firstMinor = minor;
        const long long firstR = r;
        for (int k = 1; k < count; ++k)
            pixel();
        const int lastMinor = minor;
        pixel();
        const int lastMajor = major + line.majorStep * (count - 1);
        if ((firstMinor ^ lastMinor) & ~(kTile - 1)) {
            // Across a tile edge: the steps are walked again to find where.
            int split = 0, splitMinor = firstMinor;
            for (long long q = firstR;; ++split) {
                q += twoMinor;
                if (q < twoLen) continue;
                q -= twoLen;
                if (((splitMinor + minorStep) ^ firstMinor) & ~(kTile - 1)) break;
                splitMinor += minorStep;
            }
            const int splitMajor = major + line.majorStep * split;
            touch(major, firstMinor, splitMajor, splitMinor);
            touch(splitMajor + line.majorStep, splitMinor + minorStep, lastMajor, lastMinor);
        } else {
            touch(major, firstMinor, lastMajor, lastMinor);
        }
        major = lastMajor + line.majorStep;
        left -= count;
    }
}

void Surface::writeGatheredNow() const {
    endTileRun();  // a caller that did not close its gathered fill still has its tiles told
    // As in fillRects, a tile all that colour already stays as it is; when that fill still waits,
    // the rows written now make its pixels unknown.
    const std::uint64_t solid = SolidTag(gatheredArgb_);
    size_t kept = 0;
    for (const TilePart& p : gatheredParts_) {
        partOfTile_[p.index] = -1;
        Tile& t = tiles_[p.index];
        if (t.logical != solid) {
            gatheredParts_[kept++] = p;
        } else if (t.real != solid) {
            t.real = freshTag(p.index);
            t.changed.unite(p.box);
        }
    }
    gatheredParts_.resize(kept);
    if (kept > 0 && beginDrawParts(gatheredParts_, gatheredOp_, true)) {
        // Most are runs of lines and rows of shapes, one pixel thick: written without the general
        // loop, the row pitch and colour held once for all.
        const std::ptrdiff_t pitch = stride_ / 4;
        const std::uint32_t argb = gatheredArgb_;
        auto* const pixels = reinterpret_cast<std::uint32_t*>(pixels_);
        for (const RECT& r : gatheredRects_) {
            std::uint32_t* p = pixels + r.top * pitch + r.left;
            const int w = r.right - r.left, h = r.bottom - r.top;
            if (h == 1) {
                FillRow(p, w, argb);
            } else if (w == 1) {
                for (int y = 0; y < h; ++y, p += pitch)
                    *p = argb;
            } else {
                setPixels(r.left, r.top, r.right, r.bottom, argb);
            }
        }
        gatheredWritten_ = true;
    }
    if (gatheredWritten_) cairo_surface_mark_dirty(surface_);
    gatheredRects_.clear();
    gatheredParts_.clear();
    gatheredOpen_ = gatheredWritten_ = false;
}

void Surface::prepareRead(const RECT* r) const {
    writeGathered();
    if (waiting_ == 0) return;
    if (!r) {
        applyAll();
        return;
    }
    cairo_surface_flush(surface_);
    forTiles(*r, [&](int i, const RECT&, const RECT&) { apply(i); });
    cairo_surface_mark_dirty(surface_);
}

const std::uint64_t* Surface::TagMark::at(int tile, int tilesAcross) const {
    const int tx = tile % tilesAcross, ty = tile / tilesAcross;
    if (tx < left || tx >= right || ty < top || ty >= bottom) return nullptr;
    return &tags[static_cast<size_t>((ty - top) * (right - left) + (tx - left))];
}

Surface::TagMark Surface::markTags(const RECT& r) const {
    writeGathered();
    TagMark mark;
    const int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
    const int right = std::min<int>(r.right, width_), bottom = std::min<int>(r.bottom, height_);
    if (left >= right || top >= bottom) return mark;
    if (!tracking()) track();
    mark = {id_, left / kTile, top / kTile, (right - 1) / kTile + 1, (bottom - 1) / kTile + 1, {}};
    mark.tags.reserve(static_cast<size_t>((mark.right - mark.left) * (mark.bottom - mark.top)));
    for (int ty = mark.top; ty < mark.bottom; ++ty)
        for (int tx = mark.left; tx < mark.right; ++tx)
            mark.tags.push_back(tiles_[tileIndex(tx, ty)].logical);
    return mark;
}

std::shared_ptr<const SavedPixels> Surface::save(const Region& region, std::uint64_t content,
                                                 const TagMark* before) const {
    writeGathered();
    if (!tracking()) track();
    auto saved = std::make_shared<SavedPixels>();
    saved->surfaceId = id_;
    saved->surfaceWidth = width_;
    saved->surfaceHeight = height_;
    saved->content = content ? content : Mix(kFresh, NextSerial());
    saved->region = region;
    // The tiles the region touches, each once, in order: a tile row's tiles are collected from the
    // bands that cross it. Their waiting work is done, so the pixels read are what they should be.
    // Bands and spans never overlap, so the pixels each tile gets add up to how much of it the
    // region holds: all of the tile, or all of the part's bounds, without asking the region.
    partOfTile_.resize(tiles_.size(), -1);
    saveParts_.clear();
    saveCovered_.clear();
    size_t pixelCount = 0;
    cairo_surface_flush(surface_);
    for (const auto& band : region.bands()) {
        const auto spans = region.spans(band);
        for (const auto& s : spans)
            pixelCount += static_cast<size_t>(s.x1 - s.x0) * static_cast<size_t>(band.y1 - band.y0);
        for (int ty = band.y0 / kTile; ty <= (band.y1 - 1) / kTile; ++ty) {
            const int top = std::max(band.y0, ty * kTile), bottom = std::min(band.y1, (ty + 1) * kTile);
            for (const auto& s : spans)
                for (int tx = s.x0 / kTile; tx <= (s.x1 - 1) / kTile; ++tx) {
                    const int i = tileIndex(tx, ty);
                    const int left = std::max(s.x0, tx * kTile), right = std::min(s.x1, (tx + 1) * kTile);
                    const TileBox box =
                        BoxOf(RECT{tx * kTile, ty * kTile, 0, 0}, RECT{left, top, right, bottom});
                    const int pixels = (right - left) * (bottom - top);
                    if (std::int32_t k = partOfTile_[i]; k >= 0) {
                        saveParts_[k].box.unite(box);
                        saveCovered_[k] += pixels;
                        continue;
                    }
                    partOfTile_[i] = static_cast<std::int32_t>(saveParts_.size());
                    saveParts_.push_back({static_cast<std::uint32_t>(i), false, box, tileRect(i)});
                    saveCovered_.push_back(pixels);
                }
        }
    }
    // A tile the region covers holds the saved pixels alone, so it gets the tag a copy of them
    // into the whole tile gives (restore): saves and copies of equal pixels name them alike. When
    // the tile has that tag already (the same paint left there, by this surface or the last one
    // on its buffer), the work waiting in it would only bring those pixels back, and is dropped.
    const std::uint64_t whole = content ? Mix(kWholeCopy, saved->content) : 0;
    for (size_t k = 0; k < saveParts_.size(); ++k) {
        SavedPixels::TilePart& p = saveParts_[k];
        partOfTile_[p.tile] = -1;
        const RECT& r = p.rect;
        p.whole = saveCovered_[k] == (r.right - r.left) * (r.bottom - r.top);
        p.boxCovered = p.whole || saveCovered_[k] == (p.box.right - p.box.left) * (p.box.bottom - p.box.top);
        Tile& t = tiles_[p.tile];
        if (p.whole && whole != 0 && t.real == whole) {
            settleAt(t, whole, true, {});
            continue;
        }
        apply(static_cast<int>(p.tile));
        if (p.whole && whole != 0) {
            t.real = t.logical = t.under = whole;
            t.touched = {};
        }
    }
    cairo_surface_mark_dirty(surface_);
    if (before && before->surfaceId == id_) {
        saved->lastTags.resize(saveParts_.size());
        for (size_t k = 0; k < saveParts_.size(); ++k) {
            const SavedPixels::TilePart& p = saveParts_[k];
            const std::uint64_t* marked = before->at(static_cast<int>(p.tile), tilesX_);
            if (!p.whole && marked) saved->lastTags[k] = {*marked, tiles_[p.tile].logical};
        }
    }
    saved->tiles.assign(saveParts_.begin(), saveParts_.end());
    saved->bandStart.reserve(region.bands().size());
    saved->pixels.reserve(pixelCount);
    for (const auto& band : region.bands()) {
        saved->bandStart.push_back(static_cast<std::uint32_t>(saved->pixels.size()));
        const auto spans = region.spans(band);
        for (int y = band.y0; y < band.y1; ++y)
            for (const auto& s : spans)
                saved->pixels.insert(saved->pixels.end(), row(y) + s.x0, row(y) + s.x1);
    }
    return saved;
}

bool Surface::restore(const std::shared_ptr<const SavedPixels>& saved) {
    writeGathered();
    if (!saved ||
        (saved->surfaceId != id_ && (saved->surfaceWidth != width_ || saved->surfaceHeight != height_)))
        return false;
    if (!tracking()) track();
    std::uint64_t whole = Mix(kWholeCopy, saved->content);
    std::uint64_t partKey = Mix(kPartCopy, saved->content);
    std::int32_t index = -1;                      // of `saved` in saved_, once some tile waits for it
    saved->lastTags.resize(saved->tiles.size());  // made by the first restore
    SavedPixels::LastTag* last = saved->lastTags.data();
    for (const SavedPixels::TilePart& p : saved->tiles) {
        const int i = static_cast<int>(p.tile);
        Tile& t = tiles_[i];
        SavedPixels::LastTag& known = *last++;
        if (!p.whole && known.before != t.logical) known = {t.logical, Mix(t.logical, partKey)};
        const std::uint64_t tag = p.whole ? whole : known.after;
        if (tag == t.real) {
            // Back to what the pixels are (a page repainted as before): no copy, and what waited
            // in the tile is dropped. Most tiles of a repainted page come here.
            settleAt(t, tag, p.whole, p.box);
            if (waiting_ == 0) index = -1;  // saved_ was emptied
            continue;
        }
        if (index < 0) {
            index = static_cast<std::int32_t>(saved_.size());
            saved_.push_back(saved);
        }
        const Work copy{0, index, p.rect, -1, static_cast<std::int32_t>(&p - saved->tiles.data())};
        if (p.whole)
            setWhole(i, tag, copy);
        else
            addWork(i, tag, copy, p.box);
        if (waiting_ == 0) index = -1;  // saved_ was emptied
    }
    compact();
    return true;
}

// ---- whole image -------------------------------------------------------------------------------

void Surface::fill(COLORREF color) {
    writeGathered();
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    const std::uint32_t argb = Argb(color);
    for (Tile& t : tiles_) {
        t = Tile{};
        t.real = t.logical = t.under = SolidTag(argb);
        t.solid = argb;
    }
    waiting_ = 0;
    work_.clear();
    saved_.clear();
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

}  // namespace plat
