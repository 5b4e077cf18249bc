#include "platform/gdi/FontFace.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/gdi/FontAliases.h"
#include "platform/gdi/FontFilePages.h"
#include "platform/win/Encoding.h"

namespace plat::gdi {

namespace {

constexpr const char8_t* kUiFamily = u8"WenQuanYi Micro Hei";
constexpr int kDefaultEm = 12;
constexpr int kMaxEm = 2048;
constexpr size_t kLayoutCacheSize = 256;

// The one font map and context of the process. Made after the aliases are loaded; kept for the
// life of the process (text can be measured during static destruction of other objects).
struct FontSystem {
    PangoFontMap* map;
    PangoContext* context;

    static FontSystem& get() {
        static FontSystem* system = [] {
            LoadFontAliases();
            auto* s = new FontSystem;
            s->map = pango_cairo_font_map_new();
            s->context = pango_font_map_create_context(s->map);
            cairo_font_options_t* options = cairo_font_options_create();
            // Whole-pixel advances, so measured widths are exact integers and match the drawing.
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
            cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
            pango_cairo_context_set_font_options(s->context, options);
            cairo_font_options_destroy(options);
            pango_cairo_context_set_resolution(s->context, 96);
            pango_context_set_language(s->context, pango_language_from_string("zh-cn"));
            pango_context_set_round_glyph_positions(s->context, TRUE);
            return s;
        }();
        return *system;
    }
};

std::string FamilyOf(const LOGFONTA& lf) {
    size_t n = strnlen(lf.lfFaceName, LF_FACESIZE);
    if (n == 0) return reinterpret_cast<const char*>(kUiFamily);
    return AnsiToUtf8({lf.lfFaceName, n});
}

PangoFontDescription* DescriptionOf(const LOGFONTA& lf, int em) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, FamilyOf(lf).c_str());
    int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp<int>(lf.lfWeight, 100, 1000);
    pango_font_description_set_weight(d, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(d, lf.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, double(em) * PANGO_SCALE);
    return d;
}

PangoLayout* MakeLayout(PangoFontDescription* desc, PangoAttrList* attrs) {
    PangoLayout* l = pango_layout_new(FontSystem::get().context);
    pango_layout_set_font_description(l, desc);
    if (attrs) pango_layout_set_attributes(l, attrs);
    // Text out draws one line: a line feed is a character, not a break.
    pango_layout_set_single_paragraph_mode(l, TRUE);
    return l;
}

// Logical height of one line in pixels at em size `em`.
int CellHeight(const LOGFONTA& lf, int em) {
    PangoFontDescription* d = DescriptionOf(lf, em);
    PangoLayout* l = MakeLayout(d, nullptr);
    pango_layout_set_text(l, "x", 1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(l, nullptr, &logical);
    g_object_unref(l);
    pango_font_description_free(d);
    return logical.height;
}

// lfHeight < 0 is the character (em) height; > 0 the cell height, which is larger by the leading.
int EmOf(const LOGFONTA& lf) {
    if (lf.lfHeight == 0) return kDefaultEm;
    if (lf.lfHeight < 0) return std::clamp<int>(-static_cast<long long>(lf.lfHeight), 1, kMaxEm);
    int cell = std::min<int>(lf.lfHeight, kMaxEm);
    constexpr int kProbe = 100;
    int probeCell = std::max(1, CellHeight(lf, kProbe));
    int em = std::max(1, static_cast<int>(std::lround(double(cell) * kProbe / probeCell)));
    // Rounding can make the cell one pixel taller than asked: step down until it fits.
    while (em > 1 && CellHeight(lf, em) > cell)
        --em;
    return em;
}

// What a face is made of: face name, size, weight and style. Fields that only place the text
// (escapement, orientation) or that the raster back end does not use stay out of it.
struct FaceKey {
    std::string family;
    LONG height, width, weight;
    BYTE italic, underline, strikeOut;
    auto operator<=>(const FaceKey&) const = default;
};

FaceKey KeyOf(const LOGFONTA& lf) {
    return {std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)),
            lf.lfHeight,
            lf.lfWidth,
            lf.lfWeight,
            lf.lfItalic,
            lf.lfUnderline,
            lf.lfStrikeOut};
}

// The faces of the last few fonts met. Drawings make a font per item (a north arrow's letters, a
// legend's entries) from the same few LOGFONTs: those are answered by comparing what makes a face,
// without building a key and walking the map.
class RecentFaces {
public:
    std::shared_ptr<FontFace>* find(const LOGFONTA& lf) {
        for (Entry& e : entries_)
            if (e.face && SameFace(e.lf, lf)) return &e.face;
        return nullptr;
    }
    void add(const LOGFONTA& lf, std::shared_ptr<FontFace> face) {
        entries_[next_] = {lf, std::move(face)};
        next_ = (next_ + 1) % kCount;
    }
    void clear() {
        for (Entry& e : entries_)
            e.face.reset();
    }

private:
    static constexpr size_t kCount = 4;
    // What KeyOf takes of a font, compared field by field.
    static bool SameFace(const LOGFONTA& a, const LOGFONTA& b) {
        return a.lfHeight == b.lfHeight && a.lfWidth == b.lfWidth && a.lfWeight == b.lfWeight &&
               a.lfItalic == b.lfItalic && a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
               std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
    }
    struct Entry {
        LOGFONTA lf;
        std::shared_ptr<FontFace> face;
    };
    Entry entries_[kCount]{};
    size_t next_ = 0;
};

}  // namespace

std::shared_ptr<FontFace> FontFace::forLogFont(const LOGFONTA& lf) {
    // Both kept to the end, as the font map.
    static auto& faces = *new std::map<FaceKey, std::shared_ptr<FontFace>>;
    static auto& recent = *new RecentFaces;
    if (std::shared_ptr<FontFace>* known = recent.find(lf)) return *known;
    FaceKey key = KeyOf(lf);
    auto it = faces.find(key);
    if (it == faces.end()) {
        if (faces.size() >= 512) {
            recent.clear();  // so that the faces no font uses can go
            std::erase_if(faces, [](auto& e) { return e.second.use_count() == 1; });
        }
        it = faces.emplace(std::move(key), std::make_shared<FontFace>(lf)).first;
        // Making a face maps font files and reads their hinting samples, and the glyphs drawn since
        // the last face sit in the glyph caches: the font files' pages can go until read again.
        ReleaseFontFilePages();
    }
    recent.add(lf, it->second);
    return it->second;
}

std::string FontFace::resolvedFamily(const LOGFONTA& lf) {
    return forLogFont(lf)->resolvedFamily();
}

FontFace::FontFace(const LOGFONTA& lf) {
    static std::uint64_t faces = 0;
    id_ = ++faces;
    single_.fill(-1);
    int em = EmOf(lf);
    desc_ = DescriptionOf(lf, em);
    attrs_ = pango_attr_list_new();
    // No kerning or ligatures: a text is as wide as the sum of its characters, so a caret placed
    // by measuring prefixes sits exactly between the drawn glyphs.
    pango_attr_list_insert(attrs_, pango_attr_font_features_new("kern 0, liga 0, clig 0"));
    if (lf.lfUnderline) pango_attr_list_insert(attrs_, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (lf.lfStrikeOut) pango_attr_list_insert(attrs_, pango_attr_strikethrough_new(TRUE));
    measurer_ = newLayout();

    pango_layout_set_text(measurer_, "x", 1);
    PangoRectangle logical;
    pango_layout_get_extents(measurer_, nullptr, &logical);
    int baseline = pango_layout_get_baseline(measurer_);
    int height = PANGO_PIXELS(logical.height);
    double xWidth = logical.width / double(PANGO_SCALE);
    if (lf.lfWidth != 0 && xWidth > 0)
        xScale_ = std::clamp(std::abs(double(lf.lfWidth)) / xWidth, 0.05, 20.0);

    metrics_.tmHeight = height;
    metrics_.tmAscent = PANGO_PIXELS(baseline);
    metrics_.tmDescent = height - metrics_.tmAscent;
    metrics_.tmInternalLeading = std::max(0, height - em);
    metrics_.tmExternalLeading = 0;
    metrics_.tmAveCharWidth = width("x");
    metrics_.tmMaxCharWidth = std::max({width("W"), width("M"), width("中")});
    metrics_.tmWeight = lf.lfWeight <= 0 ? FW_NORMAL : lf.lfWeight;
}

FontFace::~FontFace() {
    for (auto& [text, layout] : layouts_)
        g_object_unref(layout);
    if (measurer_) g_object_unref(measurer_);
    if (attrs_) pango_attr_list_unref(attrs_);
    if (desc_) pango_font_description_free(desc_);
}

PangoLayout* FontFace::newLayout() const {
    return MakeLayout(desc_, attrs_);
}

int FontFace::measure(std::string_view ansiChar) {
    std::string utf8 = AnsiToUtf8(ansiChar);
    pango_layout_set_text(measurer_, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(measurer_, nullptr, &logical);
    return logical.width;
}

int FontFace::advanceOf(std::string_view c) {
    auto lead = static_cast<unsigned char>(c[0]);
    if (c.size() == 1) {
        int& a = single_[lead];
        if (a < 0) a = measure(c);
        return a;
    }
    auto code = static_cast<uint16_t>(lead << 8 | static_cast<unsigned char>(c[1]));
    if (int* known = pairs_.find(code)) return *known;
    int a = measure(c);
    pairs_.add(code, a);
    return a;
}

size_t FontFace::PairAdvances::slotOf(uint16_t code) const {
    size_t mask = slots_.size() - 1;
    size_t i = ((code * 0x9E3779B1u) >> 16) & mask;  // spreads neighbouring codes over the table
    while (slots_[i].code != 0 && slots_[i].code != code)
        i = (i + 1) & mask;
    return i;
}

int* FontFace::PairAdvances::find(uint16_t code) {
    if (slots_.empty()) return nullptr;
    Slot& s = slots_[slotOf(code)];
    return s.code == code ? &s.advance : nullptr;
}

void FontFace::PairAdvances::add(uint16_t code, int advance) {
    if (2 * (used_ + 1) > slots_.size()) grow();
    Slot& s = slots_[slotOf(code)];
    if (s.code == 0) ++used_;
    s = {code, advance};
}

// Doubles the table (64 slots at first), keeping it at most half full so probes stay short.
void FontFace::PairAdvances::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
    for (const Slot& s : old)
        if (s.code != 0) slots_[slotOf(s.code)] = s;
}

int FontFace::width(std::string_view ansi) {
    long long units = 0;
    for (size_t i = 0; i < ansi.size();) {
        size_t len = GbkCharLength(ansi, i);
        units += advanceOf(ansi.substr(i, len));
        i += len;
    }
    if (xScale_ == 1) return static_cast<int>((units + PANGO_SCALE / 2) / PANGO_SCALE);
    return static_cast<int>(std::lround(units * xScale_ / PANGO_SCALE));
}

PangoLayout* FontFace::layout(std::string_view ansi) {
    std::string key(ansi);
    if (auto it = layouts_.find(key); it != layouts_.end()) return it->second;
    if (layouts_.size() >= kLayoutCacheSize) {
        for (auto& [text, l] : layouts_)
            g_object_unref(l);
        layouts_.clear();
    }
    PangoLayout* l = newLayout();
    std::string utf8 = AnsiToUtf8(ansi);
    pango_layout_set_text(l, utf8.data(), static_cast<int>(utf8.size()));
    layouts_.emplace(std::move(key), l);
    return l;
}

std::string FontFace::resolvedFamily() const {
    FontSystem& s = FontSystem::get();
    PangoFont* font = pango_font_map_load_font(s.map, s.context, desc_);
    if (!font) return {};
    PangoFontDescription* d = pango_font_describe(font);
    std::string family = pango_font_description_get_family(d) ? pango_font_description_get_family(d) : "";
    pango_font_description_free(d);
    g_object_unref(font);
    return family;
}

}  // namespace plat::gdi
