/*
 * Places a line's characters one by one, advancing by TextLineWidth, which TextWidth uses too, so
 * drawing and alignment rest on the same measure.
 */
#include "refhost/view/TextPainting.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/win/Encoding.h"
#include "refhost/bodies/TextMeasure.h"

namespace refhost::view {

double TextWidth(std::string_view gbk, const TEXT_INFO& style) {
    return TextLineWidth(gbk, style.width, style.height, style.spacing);
}

std::string NumberText(double value) {
    char text[32];
    // Fifteen digits hide binary noise: 0.1 + 0.2 shows as 0.3.
    std::snprintf(text, sizeof text, "%.15g", value == 0 ? 0.0 : value);  // no "-0"
    return text;
}

void PaintTextLine(PaintContext& pc, const D_DOT& start, std::string_view gbk, const TEXT_INFO& style) {
    double a = style.angle * std::numbers::pi / 180.0;
    double c = std::cos(a), s = std::sin(a);
    TEXT_INFO glyph = style;
    // The spacing is added to along below, so the glyph's own style must not carry it.
    glyph.spacing = 0;
    double along = 0;
    for (size_t i = 0; i < gbk.size();) {
        size_t len = plat::GbkCharLength(gbk, i);
        std::string_view ch = gbk.substr(i, len);
        glyph.font = len == 2 ? style.font : style.font2;
        // A space draws nothing but still advances the line.
        if (ch != " ") pc.text(pc.at(start.x + along * c, start.y + along * s), ch, glyph);
        along += TextLineWidth(ch, style.width, style.height, 0) + style.spacing;
        i += len;
    }
}

}  // namespace refhost::view
