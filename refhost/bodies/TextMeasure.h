// How the host measures text on the page: a two-byte (full-width) GBK character advances the
// character width, a one-byte character half of it, and the spacing lies between characters.
// A character width of 0 or less means "as wide as high".
#pragma once

#include <string_view>
#include <vector>

namespace refhost {

double TextLineWidth(std::string_view gbk, double charWidth, double charHeight, double spacing);
// The lines of a text, split at "\r\n" or "\n"; an empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace refhost
