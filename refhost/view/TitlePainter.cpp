/*
 * Finds the widest line first, since alignment is measured against it, then hands each line to
 * PaintTextLine with its own turned start point.
 */
#include "refhost/view/TitlePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "refhost/bodies/TextMeasure.h"
#include "refhost/view/TextPainting.h"

namespace refhost::view {

namespace {

TEXT_INFO StyleOf(const TEXT_GENERAL_INFO& info) {
    // Filled by position, so the order must match the fields of TEXT_INFO.
    return TEXT_INFO{info.font,  info.font2,   info.style, info.height,
                     info.width, info.spacing, info.angle, info.color};
}

}  // namespace

void PaintTitle(PaintContext& pc, CStringGraphy& text) {
    const TEXT_GENERAL_INFO& info = *text.GetTextInfo();
    TEXT_INFO style = StyleOf(info);
    std::vector<std::string_view> lines = SplitLines(text.GetTitle());
    double block = 0;
    for (std::string_view line : lines)
        block = std::max(block, TextWidth(line, style));
    D_DOT start{};
    text.GetStartPos(&start.x, &start.y);
    double a = info.angle * std::numbers::pi / 180.0;
    double c = std::cos(a), s = std::sin(a);
    for (size_t i = 0; i < lines.size(); ++i) {
        double free = block - TextWidth(lines[i], style);
        // With a widest line of 40 and this one 30, it moves 5 for align 1, 10 for align 2 and 0
        // otherwise.
        double along = info.align == 1 ? free / 2 : info.align == 2 ? free : 0;
        // At 90 degrees c is 0 and s is 1, so down moves a line to the right and along moves it
        // up.
        double down = static_cast<double>(i) * (info.height + info.lineGap);
        // (along, -down) in the block's own axes, turned by the angle.
        D_DOT lineStart{start.x + along * c + down * s, start.y + along * s - down * c};
        PaintTextLine(pc, lineStart, lines[i], style);
    }
}

}  // namespace refhost::view
