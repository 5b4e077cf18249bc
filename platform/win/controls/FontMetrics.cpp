/*
 * Measures fonts through short-lived GDI contexts and caches the results. `of` turns a font handle
 * into its description and finds the one object kept for it, whose constructor reads the height,
 * ascent and average width. `charWidth` fills its tables on first use and `textWidth` adds up
 * those cached widths, while `runWidth` measures the whole string on each call.
 */
#include "platform/win/controls/FontMetrics.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/win/Encoding.h"

namespace plat::controls {
namespace {

// Every byte of the description takes part in the key, so a difference in any field gives a
// separate entry.
std::string KeyOf(const LOGFONTA& lf) {
    return std::string(reinterpret_cast<const char*>(&lf), sizeof lf);
}

// A measuring context with the description's font selected; everything it made is deleted again,
// so measuring leaves no drawing objects behind.
class MeasuringDc {
public:
    explicit MeasuringDc(const LOGFONTA& lf)
        : dc_(CreateCompatibleDC(nullptr)), font_(CreateFontIndirect(&lf)) {
        if (dc_ && font_) old_ = SelectObject(dc_, font_);
    }
    ~MeasuringDc() {
        // The font is deselected first, because GDI does not delete an object that is still
        // selected into a context.
        if (dc_ && old_) SelectObject(dc_, old_);
        if (dc_) DeleteDC(dc_);
        if (font_) DeleteObject(font_);
    }
    MeasuringDc(const MeasuringDc&) = delete;
    MeasuringDc& operator=(const MeasuringDc&) = delete;
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace

FontMetrics& FontMetrics::of(HFONT font) {
    static std::map<std::string, std::unique_ptr<FontMetrics>> all;
    LOGFONTA lf;
    // A null or dead font handle falls back to the default GUI font, so a caller gets usable
    // metrics either way.
    if (!font || !GetObject(font, sizeof lf, &lf))
        GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    auto& slot = all[KeyOf(lf)];
    if (!slot) slot.reset(new FontMetrics(lf));
    return *slot;
}

FontMetrics::FontMetrics(const LOGFONTA& lf) : logFont_(lf) {
    single_.fill(-1);
    MeasuringDc m(lf);
    TEXTMETRICA tm;
    if (m.dc() && GetTextMetricsA(m.dc(), &tm) && tm.tmHeight > 0) {
        lineHeight_ = tm.tmHeight;
        ascent_ = tm.tmAscent;
        averageWidth_ = tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : averageWidth_;
    }
}

int FontMetrics::measure(std::string_view bytes) {
    MeasuringDc m(logFont_);
    SIZE size{};
    if (!m.dc() || !GetTextExtentPoint32A(m.dc(), bytes.data(), static_cast<int>(bytes.size()), &size))
        return 0;
    return size.cx;
}

int FontMetrics::charWidth(unsigned code) {
    if (code < 256) {
        int& w = single_[code];
        // Zero counts as measured; only -1 triggers a measurement.
        if (w < 0) {
            char c = static_cast<char>(code);
            w = measure(std::string_view(&c, 1));
        }
        return w;
    }
    auto it = pairs_.find(code);
    if (it != pairs_.end()) return it->second;
    char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    int w = measure(std::string_view(pair, 2));
    pairs_.emplace(code, w);
    return w;
}

int FontMetrics::textWidth(std::string_view text) {
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = GbkCharLength(text, i);
        auto b = static_cast<unsigned char>(text[i]);
        // The bytes 0xB0 0xA1 give 0xB0A1, above 255, so charWidth() looks in `pairs_` instead of
        // `single_`.
        unsigned code = n == 2 ? (b << 8) | static_cast<unsigned char>(text[i + 1]) : b;
        width += charWidth(code);
        i += n;
    }
    return width;
}

int FontMetrics::runWidth(std::string_view text) {
    return text.empty() ? 0 : measure(text);
}

}  // namespace plat::controls
