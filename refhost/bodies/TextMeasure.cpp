/*
 * Measures single lines of GBK text by character size and splits longer texts into lines.
 */
#include "refhost/bodies/TextMeasure.h"

#include "platform/win/Encoding.h"

namespace refhost {

double TextLineWidth(std::string_view gbk, double charWidth, double charHeight, double spacing) {
    double full = charWidth > 0 ? charWidth : charHeight;
    double width = 0;
    size_t count = 0;
    for (size_t i = 0; i < gbk.size(); ++count) {
        size_t len = plat::GbkCharLength(gbk, i);
        width += len == 2 ? full : full * 0.5;
        i += len;
    }
    // Spacing counts gaps, not characters: two full-width and one half-width character at width 4
    // and spacing 1 give 10 + 2 = 12.
    if (count > 1) width += spacing * static_cast<double>(count - 1);
    return width;
}

// The returned views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    if (text.empty()) return lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        size_t cut = end > start && text[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, cut - start));
        // Leaving only after the push keeps a last empty line: "a\n" gives "a" and "".
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace refhost
