// An opaque ARGB32 cairo image; every pixel keeps alpha 255, so colours read back as drawn.
#include "platform/gdi/Surface.h"

#include <unistd.h>

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/gdi/Hash64.h"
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

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

// Tags of tile contents: a mix of how the pixels came to be (never 0, which is "unknown").
std::uint64_t Mix(std::uint64_t a, std::uint64_t b) {
    return Hash64::Of(a, b);
}

enum : std::uint64_t { kSolid = 1, kPartFill, kWholeCopy, kPartCopy, kFresh };

std::uint64_t SolidTag(std::uint32_t argb) {
    return Mix(kSolid, argb);
}

// The part of a tile as offsets from the tile's corner.
std::uint64_t PartKey(const RECT& part, int tileLeft, int tileTop) {
    return (std::uint64_t(part.left - tileLeft) << 24) | (std::uint64_t(part.top - tileTop) << 16) |
           (std::uint64_t(part.right - tileLeft) << 8) | std::uint64_t(part.bottom - tileTop);
}

RECT Cut(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}


// A tile that keeps gathering work without anything reading it does its work.
constexpr std::int32_t kMaxTileWork = 32;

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
    pixels_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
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

// Calls f(index, tile rectangle, r cut to the tile) for every tile that `r` touches.
template <class F>
void Surface::forTiles(const RECT& r, F&& f) const {
    int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
    int right = std::min<int>(r.right, width_), bottom = std::min<int>(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    for (int ty = top / kTile; ty <= (bottom - 1) / kTile; ++ty)
        for (int tx = left / kTile; tx <= (right - 1) / kTile; ++tx) {
            RECT tr = tileRect(tx, ty);
            f(tileIndex(tx, ty), tr, Cut(tr, RECT{left, top, right, bottom}));
        }
}

void Surface::fillWhole(int i, std::uint64_t logical, std::uint32_t argb) {
    Tile& t = tiles_[i];
    bool waited = t.waits();
    t.logical = logical;
    t.first = t.last = -1;
    t.count = 0;
    t.base = logical == t.real ? 0 : argb;
    settled(t, waited);
}

void Surface::schedule(int i, std::uint64_t logical, const Work& work, bool replacesAll) {
    Tile& t = tiles_[i];
    bool waited = t.waits();
    t.logical = logical;
    if (logical == t.real || replacesAll) {
        t.first = t.last = -1;
        t.count = 0;
        t.base = 0;
    }
    if (logical != t.real) {
        auto k = static_cast<std::int32_t>(work_.size());
        work_.push_back(work);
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
    settled(t, waited);
}

void Surface::settled(Tile& t, bool waited) {
    waiting_ += static_cast<size_t>(t.waits()) - static_cast<size_t>(waited);
    if (waiting_ == 0) {
        work_.clear();
        saved_.clear();
    }
}

void Surface::compactNow() {
    std::vector<Work> kept;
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
            auto index = static_cast<std::int32_t>(kept.size());
            kept.push_back(w);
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
}

void Surface::apply(int i) const {
    Tile& t = tiles_[i];
    if (!t.waits()) return;
    if (t.base) {
        RECT r = tileRect(i % tilesX_, i / tilesX_);
        for (int y = r.top; y < r.bottom; ++y) {
            std::uint32_t* p = row(y);
            for (int x = r.left; x < r.right; ++x)
                p[x] = t.base;
        }
    }
    for (std::int32_t k = t.first; k >= 0; k = work_[k].next) {
        const Work& w = work_[k];
        if (w.saved >= 0) {
            copyIn(*saved_[w.saved], w.part);
            continue;
        }
        for (int y = w.part.top; y < w.part.bottom; ++y) {
            std::uint32_t* p = row(y);
            for (int x = w.part.left; x < w.part.right; ++x)
                p[x] = w.argb;
        }
    }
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
            apply(static_cast<int>(i));
        cairo_surface_mark_dirty(surface_);
    }
    work_.clear();
    saved_.clear();
}

// Copies the saved pixels that lie inside `part`.
void Surface::copyIn(const SavedPixels& saved, const RECT& part) const {
    auto bands = saved.region.bands();
    auto band = std::upper_bound(bands.begin(), bands.end(), int(part.top),
                                 [](int v, const Region::Band& b) { return v < b.y1; });
    for (; band != bands.end() && band->y0 < part.bottom; ++band) {
        auto spans = saved.region.spans(*band);
        size_t width = 0;
        for (const auto& s : spans)
            width += s.x1 - s.x0;
        int y0 = std::max<int>(band->y0, part.top), y1 = std::min<int>(band->y1, part.bottom);
        const std::uint32_t* bandPixels = saved.pixels.data() + saved.bandStart[band - bands.begin()];
        for (int y = y0; y < y1; ++y) {
            const std::uint32_t* from = bandPixels + (y - band->y0) * width;
            for (const auto& s : spans) {
                int x0 = std::max<int>(s.x0, part.left), x1 = std::min<int>(s.x1, part.right);
                if (x0 < x1) std::copy(from + (x0 - s.x0), from + (x1 - s.x0), row(y) + x0);
                from += s.x1 - s.x0;
            }
        }
    }
}

void Surface::fillRect(const RECT& r, std::uint32_t argb) {
    int left = std::max<int>(r.left, 0), top = std::max<int>(r.top, 0);
    int right = std::min<int>(r.right, width_), bottom = std::min<int>(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    const std::uint64_t solid = SolidTag(argb);
    const std::uint64_t fillKey = Mix(kPartFill, argb);
    for (int ty = top / kTile, ty1 = (bottom - 1) / kTile; ty <= ty1; ++ty) {
        const int tileTop = ty * kTile, tileBottom = std::min(tileTop + kTile, height_);
        const int y0 = std::max(top, tileTop), y1 = std::min(bottom, tileBottom);
        const bool wholeRows = y0 == tileTop && y1 == tileBottom;
        for (int tx = left / kTile, tx1 = (right - 1) / kTile; tx <= tx1; ++tx) {
            const int i = tileIndex(tx, ty);
            Tile& t = tiles_[i];
            if (t.logical == solid) continue;  // all that colour already
            const int tileLeft = tx * kTile, tileRight = std::min(tileLeft + kTile, width_);
            const int x0 = std::max(left, tileLeft), x1 = std::min(right, tileRight);
            const RECT part{x0, y0, x1, y1};
            if (wholeRows && x0 == tileLeft && x1 == tileRight) {
                fillWhole(i, solid, argb);
                continue;
            }
            std::uint64_t fill = Mix(fillKey, PartKey(part, tileLeft, tileTop));
            if (t.fill == fill && t.filled == t.logical) continue;  // this fill was the last thing done here
            std::uint64_t tag = Mix(t.logical, fill);
            schedule(i, tag, Work{argb, -1, part, -1}, false);
            t.fill = fill;
            t.filled = tag;
        }
    }
    compact();
}

void Surface::beginWrite(const RECT& r) {
    cairo_surface_flush(surface_);
    std::uint64_t fresh = Mix(kFresh, ++fresh_);
    forTiles(r, [&](int i, const RECT&, const RECT&) {
        apply(i);
        tiles_[i].real = tiles_[i].logical = Mix(fresh, i);
    });
    cairo_surface_mark_dirty(surface_);
}

bool Surface::beginDraw(const RECT& r, std::uint64_t op) {
    bool there = true;
    forTiles(r, [&](int i, const RECT&, const RECT&) { there = there && Mix(tiles_[i].logical, op) == tiles_[i].real; });
    if (there) {
        // The same write onto the same pixels made them what they are: waiting work is dropped.
        forTiles(r, [&](int i, const RECT&, const RECT&) {
            Tile& t = tiles_[i];
            bool waited = t.waits();
            t.first = t.last = -1;
            t.count = 0;
            t.base = 0;
            t.logical = t.real;
            settled(t, waited);
        });
        return false;
    }
    cairo_surface_flush(surface_);
    forTiles(r, [&](int i, const RECT&, const RECT&) {
        apply(i);
        tiles_[i].real = tiles_[i].logical = Mix(tiles_[i].logical, op);
    });
    cairo_surface_mark_dirty(surface_);
    return true;
}

void Surface::prepareRead(const RECT* r) const {
    if (waiting_ == 0) return;
    if (!r) {
        applyAll();
        return;
    }
    cairo_surface_flush(surface_);
    forTiles(*r, [&](int i, const RECT&, const RECT&) { apply(i); });
    cairo_surface_mark_dirty(surface_);
}

std::shared_ptr<const SavedPixels> Surface::save(const Region& region, std::uint64_t content) const {
    auto saved = std::make_shared<SavedPixels>();
    RECT b = region.bounds();
    prepareRead(&b);
    cairo_surface_flush(surface_);
    saved->surfaceId = id_;
    saved->content = content ? content : Mix(kFresh, NextSerial());
    saved->region = region;
    for (const auto& band : region.bands()) {
        saved->bandStart.push_back(static_cast<std::uint32_t>(saved->pixels.size()));
        for (int y = band.y0; y < band.y1; ++y)
            for (const auto& s : region.spans(band))
                saved->pixels.insert(saved->pixels.end(), row(y) + s.x0, row(y) + s.x1);
    }
    // The tiles the region touches, each once, in order: a tile row's tiles are collected from the
    // bands that cross it.
    std::vector<bool> seen(static_cast<size_t>(tilesX_));
    int lastRow = -1;
    for (const auto& band : region.bands()) {
        for (int ty = band.y0 / kTile; ty <= (band.y1 - 1) / kTile; ++ty) {
            if (ty != lastRow) {
                std::fill(seen.begin(), seen.end(), false);
                lastRow = ty;
            }
            for (const auto& s : region.spans(band))
                for (int tx = s.x0 / kTile; tx <= (s.x1 - 1) / kTile; ++tx) {
                    if (seen[tx]) continue;
                    seen[tx] = true;
                    auto index = static_cast<std::uint32_t>(tileIndex(tx, ty));
                    saved->tiles.push_back(region.covers(tileRect(tx, ty)) ? index | SavedPixels::kWholeTile : index);
                }
        }
    }
    return saved;
}

bool Surface::restore(const std::shared_ptr<const SavedPixels>& saved) {
    if (!saved || saved->surfaceId != id_) return false;
    std::uint64_t whole = Mix(kWholeCopy, saved->content);
    std::uint64_t partKey = Mix(kPartCopy, saved->content);
    std::int32_t index = -1;  // of `saved` in saved_, once some tile waits for it
    for (std::uint32_t entry : saved->tiles) {
        int i = static_cast<int>(entry & ~SavedPixels::kWholeTile);
        bool wholeTile = entry & SavedPixels::kWholeTile;
        std::uint64_t tag = wholeTile ? whole : Mix(tiles_[i].logical, partKey);
        if (tag != tiles_[i].real && index < 0) {
            index = static_cast<std::int32_t>(saved_.size());
            saved_.push_back(saved);
        }
        schedule(i, tag, Work{0, index, tileRect(i % tilesX_, i / tilesX_), -1}, wholeTile);
        if (waiting_ == 0) index = -1;  // saved_ was emptied
    }
    compact();
    return true;
}

// ---- whole image -------------------------------------------------------------------------------

void Surface::fill(COLORREF color) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    for (Tile& t : tiles_)
        t = Tile{SolidTag(Argb(color)), SolidTag(Argb(color)), 0, 0, -1, -1, 0, 0};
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
