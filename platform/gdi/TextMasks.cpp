#include "platform/gdi/TextMasks.h"

#include <pango/pangocairo.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/FontFace.h"
#include "platform/gdi/Hash64.h"
#include "platform/gdi/Raster.h"
#include "platform/win/Encoding.h"

namespace plat::gdi {

namespace {

bool enabled = true;

// Glyphs larger than this are left to cairo, which may draw them as paths.
constexpr int kMaxCell = 256;
// Lines longer or wider than this are drawn the usual way: their masks would be large and rare.
constexpr size_t kMaxTextBytes = 256;
constexpr int kMaxWidth = 2048;
// The ring around a text's reach that its rendering must leave empty.
constexpr int kRing = 2;
// Where a glyph origin counts as clearly away from the half pixel.
constexpr double kHalfMargin = 1e-4;
// Positions beyond this are left to cairo: far away, whole pixels no longer add exactly.
constexpr LONG kMaxPosition = 1 << 20;
// Everything kept, alpha values and bookkeeping: about two thousand labels or glyphs.
constexpr size_t kMaxBytes = 1 << 20;
constexpr size_t kEntryBytes = 160;  // what a kept mask costs besides its text and alpha values

// A text's mask: for each run of glyphs (each is one show call of cairo, composited on its own),
// alpha values row by row and their top-left relative to the text's position. Not `usable` when
// the text is drawn the usual way.
struct Mask {
    std::uint64_t face = 0;
    LONG escapement = 0;
    std::string text;
    bool usable = false;
    struct Part {
        LONG left = 0, top = 0;
        int width = 0, height = 0;
        size_t offset = 0;  // of its first alpha value
    };
    std::vector<Part> parts;
    RECT inked{};  // the parts' bounds, relative to the text's position
    std::vector<std::uint8_t> alpha;
    size_t bytes() const { return kEntryBytes + text.size() + alpha.size() + parts.size() * sizeof(Part); }
};

// Masks by a hash of face, escapement and text; the mask itself holds them to tell hashes apart.
std::unordered_map<std::uint64_t, Mask>& Masks() {
    static auto& masks = *new std::unordered_map<std::uint64_t, Mask>;  // kept to the end
    return masks;
}
size_t maskBytes = 0;

// Texts of several characters met once, by the hash of their mask: a mask is made when one is met
// again (text being typed changes on every key and would make masks no one uses).
std::array<std::uint64_t, 1024> metOnce{};

bool OneCharacter(std::string_view ansi) {
    return ansi.size() == 1 || (ansi.size() == 2 && plat::GbkCharLength(ansi, 0) == 2);
}

bool NearHalf(double v) {
    return std::abs(v - std::floor(v) - 0.5) < kHalfMargin;
}

// The number of runs of `layout` when it is one line of plain glyphs (no fallback boxes, no
// offsets) whose origins cairo places clearly away from the half pixel at `angle`; 0 otherwise.
int PlainRuns(PangoLayout* layout, double angle, double xScale) {
    if (pango_layout_get_line_count(layout) != 1) return 0;
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line || !line->runs) return 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter);
    pango_layout_iter_free(iter);
    const double c = std::cos(angle), s = std::sin(angle);
    int runs = 0, x = logical.x;
    for (GSList* r = line->runs; r; r = r->next, ++runs) {
        auto* run = static_cast<PangoGlyphItem*>(r->data);
        if (!run->glyphs || run->y_offset || run->start_x_offset || run->end_x_offset) return 0;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& glyph = run->glyphs->glyphs[i];
            if (glyph.glyph == PANGO_GLYPH_EMPTY || (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return 0;
            // The glyph's origin in the text's own space, then turned as PlaceText turns it.
            const double gx = (x + glyph.geometry.x_offset) / double(PANGO_SCALE) * xScale;
            const double gy = (baseline + glyph.geometry.y_offset) / double(PANGO_SCALE);
            if (NearHalf(gx * c + gy * s) || NearHalf(-gx * s + gy * c)) return 0;
            x += glyph.geometry.width;
        }
    }
    return runs;
}

// The first of `width` alpha values that is not 0, or `width`. Most rows of a text's image are
// empty: they are passed over eight values at a time.
int FirstInked(const unsigned char* row, int width) {
    int x = 0;
    for (std::uint64_t eight = 0; x + 8 <= width; x += 8) {
        std::memcpy(&eight, row + x, 8);
        if (eight) break;
    }
    while (x < width && !row[x])
        ++x;
    return x;
}

// Keeps the part of `image` (the text placed at `origin`) that is inked as the mask's next part;
// false when ink reaches the ring, which it may go on beyond.
bool KeepInked(cairo_surface_t* image, POINT origin, Mask& mask) {
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    int l = w, t = h, r = 0, b = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + y * stride;
        int first = FirstInked(row, w);
        if (first == w) continue;
        int last = w - 1;
        while (!row[last])
            --last;
        l = std::min(l, first);
        r = std::max(r, last + 1);
        t = std::min(t, y);
        b = y + 1;
    }
    if (r <= l) return true;  // nothing inked
    if (l < kRing || t < kRing || r > w - kRing || b > h - kRing) return false;
    Mask::Part part{l - origin.x, t - origin.y, r - l, b - t, mask.alpha.size()};
    mask.alpha.resize(part.offset + size_t(part.width) * part.height);
    for (int y = 0; y < part.height; ++y)
        std::copy_n(data + (t + y) * stride + l, part.width,
                    mask.alpha.begin() + part.offset + y * part.width);
    const RECT box{part.left, part.top, part.left + part.width, part.top + part.height};
    mask.inked = mask.parts.empty() ? box : Union(mask.inked, box);
    mask.parts.push_back(part);
    return true;
}

// Renders the text onto an empty alpha image the size of its reach (placed at the origin), run by
// run as pango shows them when there are several, and keeps what each inked.
void Render(FontFace& face, PangoLayout* layout, int runs, double angle, const RECT& reach, Mask& mask) {
    const int w = reach.right - reach.left + 2 * kRing, h = reach.bottom - reach.top + 2 * kRing;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    const POINT origin{kRing - reach.left, kRing - reach.top};
    auto show = [&](auto&& draw) {
        cairo_t* cr = cairo_create(image);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // as the contexts' own
        cairo_set_source_rgb(cr, 0, 0, 0);
        PlaceText(cr, origin, angle);
        draw(cr);
        cairo_destroy(cr);
        const bool kept = KeepInked(image, origin, mask);
        std::memset(cairo_image_surface_get_data(image), 0,
                    size_t(cairo_image_surface_get_stride(image)) * h);
        cairo_surface_mark_dirty(image);
        return kept;
    };
    bool usable = true;
    if (runs == 1) {
        usable = show([&](cairo_t* cr) { ShowPlacedText(cr, face, layout); });
    } else {
        // Where pango's layout drawing puts each run: one after another from the line's start, on
        // its baseline.
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        const int baseline = pango_layout_iter_get_baseline(iter);
        pango_layout_iter_free(iter);
        const char* text = pango_layout_get_text(layout);
        int x = logical.x;
        for (GSList* r = pango_layout_get_line_readonly(layout, 0)->runs; r && usable; r = r->next) {
            auto* run = static_cast<PangoGlyphItem*>(r->data);
            usable = show([&](cairo_t* cr) {
                cairo_scale(cr, face.xScale(), 1);
                cairo_move_to(cr, x / double(PANGO_SCALE), baseline / double(PANGO_SCALE));
                pango_cairo_show_glyph_item(cr, text, run);
            });
            x += pango_glyph_string_get_width(run->glyphs);
        }
    }
    cairo_surface_destroy(image);
    mask.usable = usable;
    if (!usable) {
        mask.parts.clear();
        mask.alpha.clear();
    }
}

// The kept mask of `ansi` in the context's font, made when needed; null when the text is to be
// drawn the usual way this time.
const Mask* MaskOf(DcObject& dc, std::string_view ansi) {
    FontData& font = dc.font();
    FontFace& face = font.face();
    const std::uint64_t key = Hash64('M')
                                  .mix2(std::uint32_t(font.lf.lfEscapement), 0)
                                  .mix(face.id())
                                  .mixBytes(ansi.data(), ansi.size())
                                  .value();
    auto& masks = Masks();
    if (auto it = masks.find(key); it != masks.end()) {
        const Mask& m = it->second;
        if (m.face == face.id() && m.escapement == font.lf.lfEscapement && m.text == ansi) return &m;
        return nullptr;  // another text with the same hash has the place
    }
    if (!OneCharacter(ansi)) {
        std::uint64_t& met = metOnce[key % metOnce.size()];
        if (met != key) {
            met = key;
            return nullptr;
        }
    }
    Mask mask;
    mask.face = face.id();
    mask.escapement = font.lf.lfEscapement;
    mask.text = ansi;
    const int height = face.metrics().tmHeight, width = face.width(ansi);
    if (!font.lf.lfUnderline && !font.lf.lfStrikeOut && height <= kMaxCell && width <= kMaxWidth) {
        PangoLayout* layout = face.layout(ansi);
        if (int runs = PlainRuns(layout, font.angle(), face.xScale()))
            Render(face, layout, runs, font.angle(),
                   TextReach(layout, {0, 0}, font.angle(), face.xScale(), width, height), mask);
    }
    if (maskBytes + mask.bytes() > kMaxBytes) {
        masks.clear();
        maskBytes = 0;
    }
    maskBytes += mask.bytes();
    return &masks.emplace(key, std::move(mask)).first->second;
}

// The four channels of `x` times `a` / 255, each rounded as pixman rounds.
inline std::uint32_t Times(std::uint32_t x, std::uint32_t a) {
    std::uint32_t rb = (x & 0x00FF00FF) * a + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    std::uint32_t ag = ((x >> 8) & 0x00FF00FF) * a + 0x00800080;
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return rb | ag;
}

// The four channels of `x` plus `y`, each held at 255.
inline std::uint32_t Plus(std::uint32_t x, std::uint32_t y) {
    std::uint32_t rb = (x & 0x00FF00FF) + (y & 0x00FF00FF);
    rb = (rb | (0x01000100 - ((rb >> 8) & 0x00FF00FF))) & 0x00FF00FF;
    std::uint32_t ag = ((x >> 8) & 0x00FF00FF) + ((y >> 8) & 0x00FF00FF);
    ag = (ag | (0x01000100 - ((ag >> 8) & 0x00FF00FF))) & 0x00FF00FF;
    return rb | ag << 8;
}

// `source` (opaque) through coverage `alpha` over `pixel`: cairo's glyph compositing.
inline std::uint32_t Over(std::uint32_t source, std::uint32_t alpha, std::uint32_t pixel) {
    if (alpha == 0xFF) return source;
    return Plus(Times(source, alpha), Times(pixel, 0xFF - alpha));
}

#ifdef __SSE2__
// Four pixels at once, with pixman's SSE2 arithmetic (the same rounding as Times).
inline __m128i Times16(__m128i x, __m128i a) {
    return _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(x, a), _mm_set1_epi16(0x80)),
                           _mm_set1_epi16(0x101));
}

void OverFour(std::uint32_t* pixels, const std::uint8_t* alpha, __m128i source, __m128i source16) {
    std::uint32_t four;
    std::memcpy(&four, alpha, 4);
    if (four == 0) return;
    if (four == 0xFFFFFFFFu) {  // fully inked: the source itself, as Over gives
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), source);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    a = _mm_unpacklo_epi16(a, a);
    const __m128i aLow = _mm_unpacklo_epi32(a, a), aHigh = _mm_unpackhi_epi32(a, a);
    const __m128i full = _mm_set1_epi16(0xFF);
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    __m128i low = _mm_adds_epu16(Times16(source16, aLow),
                                 Times16(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLow)));
    __m128i high = _mm_adds_epu16(Times16(source16, aHigh),
                                  Times16(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHigh)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(low, high));
}
#endif

void Composite(Surface& surface, const Mask::Part& mask, const std::uint8_t* maskAlpha, POINT at,
               const RECT& part, std::uint32_t source) {
    unsigned char* pixels = cairo_image_surface_get_data(surface.cairo());
    const int stride = cairo_image_surface_get_stride(surface.cairo());
#ifdef __SSE2__
    const __m128i source4 = _mm_set1_epi32(static_cast<int>(source));
    const __m128i source16 = _mm_unpacklo_epi8(source4, _mm_setzero_si128());
#endif
    for (LONG y = part.top; y < part.bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride);
        const std::uint8_t* alpha = maskAlpha + (y - at.y) * mask.width - at.x;
        LONG x = part.left;
#ifdef __SSE2__
        for (; x + 4 <= part.right; x += 4)
            OverFour(row + x, alpha + x, source4, source16);
#endif
        for (; x < part.right; ++x)
            if (alpha[x]) row[x] = Over(source, alpha[x], row[x]);
    }
}

}  // namespace

RECT TextReach(PangoLayout* layout, POINT pos, double angle, double xScale, int width, int height) {
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    double xs[4] = {std::min(0.0, ink.x * xScale), std::max(double(width), (ink.x + ink.width) * xScale)};
    double ys[2] = {std::min(0, ink.y) * 1.0, std::max(height, ink.y + ink.height) * 1.0};
    double c = std::cos(angle), s = std::sin(angle);
    double l = 1e18, t = 1e18, r = -1e18, b = -1e18;
    for (double x : {xs[0], xs[1]})
        for (double y : ys) {
            // cairo_rotate(-angle): (x, y) goes to (x cos + y sin, -x sin + y cos).
            double px = pos.x + x * c + y * s, py = pos.y - x * s + y * c;
            l = std::min(l, px);
            t = std::min(t, py);
            r = std::max(r, px);
            b = std::max(b, py);
        }
    auto clamp = [](double v) { return static_cast<LONG>(std::clamp(v, -1e9, 1e9)); };
    return {clamp(std::floor(l) - 2), clamp(std::floor(t) - 2), clamp(std::ceil(r) + 2),
            clamp(std::ceil(b) + 2)};
}

void PlaceText(cairo_t* cr, POINT pos, double angle) {
    cairo_translate(cr, pos.x, pos.y);
    if (angle != 0) cairo_rotate(cr, -angle);  // y grows downwards: turn the other way
}

void ShowPlacedText(cairo_t* cr, FontFace& face, PangoLayout* layout) {
    cairo_scale(cr, face.xScale(), 1);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
}

bool PaintFromMask(DcObject& dc, std::string_view ansi, POINT pos, std::uint64_t op, const RECT* box) {
    if (!enabled || ansi.size() > kMaxTextBytes || std::abs(pos.x) > kMaxPosition ||
        std::abs(pos.y) > kMaxPosition)
        return false;
    const Mask* mask = MaskOf(dc, ansi);
    if (!mask || !mask->usable) return false;
    if (mask->parts.empty()) return true;  // nothing inked
    const RECT inked{pos.x + mask->inked.left, pos.y + mask->inked.top, pos.x + mask->inked.right,
                     pos.y + mask->inked.bottom};
    // The text reaches only the pixels its mask covers.
    const RECT target = box ? Intersection(inked, *box) : inked;
    if (!dc.writing(target, op)) return true;  // there already
    const COLORREF c = dc.state.textColor;
    const std::uint32_t source =
        0xFF000000u | std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    dc.clip().forEachRect([&](int l, int t, int r, int b) {
        const RECT clipPart = Intersection(target, RECT{l, t, r, b});
        if (clipPart.left >= clipPart.right || clipPart.top >= clipPart.bottom) return;
        // Runs in the order cairo composites them, each over what the ones before left.
        for (const Mask::Part& run : mask->parts) {
            const POINT at{pos.x + run.left, pos.y + run.top};
            const RECT part = Intersection(clipPart, RECT{at.x, at.y, at.x + run.width, at.y + run.height});
            if (part.left < part.right && part.top < part.bottom)
                Composite(*dc.surface(), run, mask->alpha.data() + run.offset, at, part, source);
        }
    });
    return true;
}

size_t UsableTextMasks(std::string_view ansi) {
    size_t count = 0;
    for (const auto& [key, mask] : Masks())
        count += mask.usable && mask.text == ansi;
    return count;
}

size_t TextMaskBytes() {
    return maskBytes;
}

void SetTextMasksEnabled(bool on) {
    enabled = on;
}

}  // namespace plat::gdi
