// Text on the page as the host measures it: each character at the place the host's text measure
// gives it (a full-width character advances the character width, a half-width one half of it, the
// spacing lies between characters), so the drawing fills the rectangle the body computed. Chinese
// characters take the style's first font, Latin ones its second.
#pragma once

#include <string>
#include <string_view>

#include "host/records/StyleRecords.h"
#include "refhost/view/PaintContext.h"

namespace refhost::view {

// One line whose top-left corner is `start` (body millimetres), running along the style's angle.
void PaintTextLine(PaintContext& pc, const D_DOT& start, std::string_view gbk, const TEXT_INFO& style);

// The width of a line in body millimetres, by the same measure.
double TextWidth(std::string_view gbk, const TEXT_INFO& style);

// A value as a map shows it: as many digits as it has, up to 15 ("800", "0.2", "3405000").
std::string NumberText(double value);

}  // namespace refhost::view
