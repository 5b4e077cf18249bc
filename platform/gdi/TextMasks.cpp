#include "platform/gdi/TextMasks.h"

#include <pango/pangocairo.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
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
// The ring around a text's reach that its rendering must leave empty.
constexpr int kRing = 2;
// Where a glyph origin counts as clearly away from the half pixel.
constexpr double kHalfMargin = 1e-4;
// Positions beyond this are left to cairo: far away, whole pixels no longer add exactly.
constexpr LONG kMaxPosition = 1 << 20;
constexpr size_t kMaxBytes = 256 << 10;  // about a thousand glyphs

struct MaskKey {
    std::uint64_t face;
    LONG escapement;
    std::uint16_t text;  // one or two bytes
    bool operator==(const MaskKey&) const = default;
};

struct MaskKeyHash {
    size_t operator()(const MaskKey& k) const {
        return Hash64('M').mix2(std::uint32_t(k.escapement), k.text).mix(k.face).value();
    }
};

// A text's mask: alpha values row by row and its top-left relative to the text's position.
// Not `usable` when the text is drawn the usual way.
struct Mask {
    bool usable = false;
    LONG left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

std::unordered_map<MaskKey, Mask, MaskKeyHash>& Masks() {
    static auto& masks = *new std::unordered_map<MaskKey, Mask, MaskKeyHash>;  // kept to the end
    return masks;
}
size_t maskBytes = 0;

bool OneCharacter(std::string_view ansi) {
    return ansi.size() == 1 || (ansi.size() == 2 && plat::GbkCharLength(ansi, 0) == 2);
}

bool NearHalf(double v) {
    return std::abs(v - std::floor(v) - 0.5) < kHalfMargin;
}

// True when `layout` is one plain glyph (no fallback box, no offsets) whose origin cairo places
// clearly away from the half pixel at `angle`.
bool PlainGlyph(PangoLayout* layout, double angle, double xScale) {
    if (pango_layout_get_line_count(layout) != 1) return false;
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
    if (!line || !line->runs || line->runs->next) return false;
    auto* run = static_cast<PangoGlyphItem*>(line->runs->data);
    if (!run->glyphs || run->glyphs->num_glyphs != 1 || run->y_offset || run->start_x_offset ||
        run->end_x_offset)
        return false;
    const PangoGlyphInfo& glyph = run->glyphs->glyphs[0];
    if (glyph.glyph == PANGO_GLYPH_EMPTY || (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) return false;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter);
    pango_layout_iter_free(iter);
    // The glyph's origin in the text's own space, then turned as PlaceText turns it.
    const double x = (logical.x + glyph.geometry.x_offset) / double(PANGO_SCALE) * xScale;
    const double y = (baseline + glyph.geometry.y_offset) / double(PANGO_SCALE);
    const double c = std::cos(angle), s = std::sin(angle);
    return !NearHalf(x * c + y * s) && !NearHalf(-x * s + y * c);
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

// Renders the text onto an empty alpha image the size of its reach (placed at the origin) and keeps
// the part it inked.
Mask Render(FontFace& face, PangoLayout* layout, double angle, const RECT& reach) {
    Mask mask;
    const int w = reach.right - reach.left + 2 * kRing, h = reach.bottom - reach.top + 2 * kRing;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return mask;
    }
    cairo_t* cr = cairo_create(image);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // as the contexts' own
    cairo_set_source_rgb(cr, 0, 0, 0);
    const POINT origin{kRing - reach.left, kRing - reach.top};
    PlaceText(cr, origin, angle);
    ShowPlacedText(cr, face, layout);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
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
    // Ink in the ring may go on beyond the image: such a text is drawn the usual way.
    mask.usable = r <= l || (l >= kRing && t >= kRing && r <= w - kRing && b <= h - kRing);
    if (mask.usable && r > l) {
        mask.left = l - origin.x;
        mask.top = t - origin.y;
        mask.width = r - l;
        mask.height = b - t;
        mask.alpha.resize(size_t(mask.width) * mask.height);
        for (int y = 0; y < mask.height; ++y)
            std::copy_n(data + (t + y) * stride + l, mask.width, mask.alpha.begin() + y * mask.width);
    }
    cairo_surface_destroy(image);
    return mask;
}

const Mask& MaskOf(DcObject& dc, std::string_view ansi, PangoLayout* layout) {
    FontData& font = dc.font();
    FontFace& face = font.face();
    std::uint16_t text = static_cast<unsigned char>(ansi[0]);
    if (ansi.size() == 2) text = std::uint16_t(text << 8 | static_cast<unsigned char>(ansi[1]));
    const MaskKey key{face.id(), font.lf.lfEscapement, text};
    auto& masks = Masks();
    if (auto it = masks.find(key); it != masks.end()) return it->second;
    Mask mask;
    if (!font.lf.lfUnderline && !font.lf.lfStrikeOut && face.metrics().tmHeight <= kMaxCell &&
        PlainGlyph(layout, font.angle(), face.xScale()))
        mask = Render(face, layout, font.angle(),
                      TextReach(layout, {0, 0}, font.angle(), face.xScale(), face.width(ansi),
                                face.metrics().tmHeight));
    if (maskBytes + mask.alpha.size() > kMaxBytes) {
        masks.clear();
        maskBytes = 0;
    }
    maskBytes += mask.alpha.size();
    return masks.emplace(key, std::move(mask)).first->second;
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

void OverFour(std::uint32_t* pixels, const std::uint8_t* alpha, __m128i source16) {
    std::uint32_t four;
    std::memcpy(&four, alpha, 4);
    if (four == 0) return;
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

void Composite(Surface& surface, const Mask& mask, POINT at, const RECT& part, std::uint32_t source) {
    unsigned char* pixels = cairo_image_surface_get_data(surface.cairo());
    const int stride = cairo_image_surface_get_stride(surface.cairo());
#ifdef __SSE2__
    const __m128i source16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(source)), _mm_setzero_si128());
#endif
    for (LONG y = part.top; y < part.bottom; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + std::ptrdiff_t(y) * stride);
        const std::uint8_t* alpha = mask.alpha.data() + (y - at.y) * mask.width - at.x;
        LONG x = part.left;
#ifdef __SSE2__
        for (; x + 4 <= part.right; x += 4)
            OverFour(row + x, alpha + x, source16);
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

bool PaintFromMask(DcObject& dc, std::string_view ansi, PangoLayout* layout, POINT pos, std::uint64_t op,
                   const RECT* box) {
    if (!enabled || !OneCharacter(ansi) || std::abs(pos.x) > kMaxPosition || std::abs(pos.y) > kMaxPosition)
        return false;
    const Mask& mask = MaskOf(dc, ansi, layout);
    if (!mask.usable) return false;
    const POINT at{pos.x + mask.left, pos.y + mask.top};
    const RECT inked{at.x, at.y, at.x + mask.width, at.y + mask.height};
    // The text reaches only the pixels its mask covers.
    const RECT target = box ? Intersection(inked, *box) : inked;
    if (!dc.drawing(target, op)) return true;  // there already
    const COLORREF c = dc.state.textColor;
    const std::uint32_t source =
        0xFF000000u | std::uint32_t(GetRValue(c)) << 16 | std::uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    dc.clip().forEachRect([&](int l, int t, int r, int b) {
        RECT part = Intersection(target, RECT{l, t, r, b});
        if (part.left < part.right && part.top < part.bottom)
            Composite(*dc.surface(), mask, at, part, source);
    });
    return true;
}

void SetTextMasksEnabled(bool on) {
    enabled = on;
}

}  // namespace plat::gdi
