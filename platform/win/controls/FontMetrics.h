// Character widths and line height of a font, measured once per character and kept for the
// process, so that caret moves and keystrokes in the controls cost no text layout.
#pragma once

#include <array>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/Gdi.h"

namespace plat::controls {

class FontMetrics {
public:
    // The metrics of the font's description (fonts with equal LOGFONTs share them).
    static FontMetrics& of(HFONT font);

    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }
    int averageCharWidth() const { return averageWidth_; }
    // Width of one character: a byte, or a GBK pair with the lead byte in bits 8-15.
    int charWidth(unsigned code);
    // Width of a run of ANSI text, character by character (GBK pairs as one character).
    int textWidth(std::string_view text);
    // Width of the text as one run measured by the drawing layer (labels, tabs).
    int runWidth(std::string_view text);

private:
    explicit FontMetrics(const LOGFONTA& lf);
    int measure(std::string_view bytes);

    LOGFONTA logFont_{};
    int lineHeight_ = 16;
    int ascent_ = 12;
    int averageWidth_ = 6;
    std::array<int, 256> single_{};  // -1: not measured yet
    std::unordered_map<unsigned, int> pairs_;
};

}  // namespace plat::controls
