/*
 * Breaks the window's text into a table of lines and converts between byte positions and client
 * pixels, taking the scroll offsets into account. relayout builds the table and the other methods
 * read it, so it must run after each change of text, font, or size before they are used. A line
 * spans start to end, and next is where the following one begins; next is greater than end just
 * where a real line break was skipped. Painting, mouse hits and caret moves share the same
 * alignment and scroll sums, which keeps them in step.
 */
#include "platform/win/controls/EditLayout.h"

#include <algorithm>
#include <string_view>

#include "platform/win/Encoding.h"
#include "platform/win/controls/Control.h"
#include "platform/win/controls/FontMetrics.h"

namespace plat::controls {
namespace {

constexpr int kMargin = 1;  // between the client edge and the text, left and right

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The character of `n` bytes at `i` as FontMetrics measures it: a byte, or a GBK pair with the
// lead byte in bits 8-15.
unsigned CharCode(const std::string& t, size_t i, size_t n) {
    // Without the unsigned casts, bytes from 0x80 up would be sign-extended and spoil the code; C4
    // E3 has to give 0xC4E3.
    auto b = static_cast<unsigned char>(t[i]);
    return n == 2 ? (b << 8) | static_cast<unsigned char>(t[i + 1]) : b;
}

}  // namespace

const std::string& EditLayout::text() const {
    return FromHandle(hwnd_)->text;
}

DWORD EditLayout::style() const {
    Window* w = FromHandle(hwnd_);
    return w ? w->style : 0;
}

bool EditLayout::multiLine() const {
    return (style() & ES_MULTILINE) != 0;
}

bool EditLayout::wraps() const {
    return multiLine() && !(style() & ES_AUTOHSCROLL);
}

FontMetrics& EditLayout::metrics() {
    HFONT font = ControlFont(hwnd_);
    // The font is compared on each call, so the metrics follow a font change without being reset.
    if (!metrics_ || font != metricsFont_) {
        metrics_ = &FontMetrics::of(font);
        metricsFont_ = font;
    }
    return *metrics_;
}

void EditLayout::mixLook(Hash64& look) const {
    // The table is hashed as raw memory, so Line has to stay plain data without padding or
    // pointers.
    look.mixBytes(lines_.data(), lines_.size() * sizeof(Line));
    look.mix2(std::uint32_t(firstLine_), std::uint32_t(scrollX_)).mixRect(formatRect());
}

RECT EditLayout::formatRect() const {
    RECT c{};
    GetClientRect(hwnd_, &c);
    // In a client narrower than both margins the right edge is held at the left one, so the width
    // is 0 and not negative.
    return RECT{c.left + kMargin, c.top, std::max(c.left + kMargin, c.right - kMargin), c.bottom};
}

int EditLayout::textTop() {
    if (multiLine()) return 0;
    RECT c{};
    GetClientRect(hwnd_, &c);
    // A single line is centred vertically: a client height of 21 and a line height of 13 give 4. A
    // line taller than the client starts at 0.
    return std::max(0, static_cast<int>(c.bottom - c.top - metrics().lineHeight()) / 2);
}

void EditLayout::relayout() {
    Window* w = FromHandle(hwnd_);
    if (!w) return;
    const std::string& t = w->text;
    lines_.clear();
    if (!multiLine()) {
        lines_.push_back({0, t.size(), t.size()});
        return;
    }
    FontMetrics& fm = metrics();
    RECT f = formatRect();
    int width = std::max<int>(1, f.right - f.left - 1);
    bool wrap = wraps();
    size_t i = 0;
    for (;;) {
        size_t start = i, lastBreak = std::string::npos;
        int x = 0;
        bool softBreak = false;
        while (i < t.size() && t[i] != '\r' && t[i] != '\n') {
            size_t n = GbkCharLength(t, i);
            int cw = fm.charWidth(CharCode(t, i, n));
            // i > start lets each line take at least one character, however narrow the box;
            // otherwise the loop would never advance.
            if (wrap && i > start && x + cw > width) {
                // Break after the last blank of the line when there is one, else before this character.
                if (lastBreak != std::string::npos && lastBreak > start) i = lastBreak;
                softBreak = true;
                break;
            }
            x += cw;
            i += n;
            // Testing the last byte is enough for pairs too, since a GBK trail byte is never as
            // low as a blank or tab.
            if (IsBlank(t[i - 1])) lastBreak = i;
        }
        if (softBreak) {
            lines_.push_back({start, i, i});
            continue;
        }
        if (i >= t.size()) {
            lines_.push_back({start, t.size(), t.size()});
            break;
        }
        size_t brk = (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ? 2 : 1;
        lines_.push_back({start, i, i + brk});
        i += brk;
        if (i >= t.size()) {
            // Text that ends in a break gets an empty last line for the caret: "ab\r\n" gives {0,
            // 2, 4} and {4, 4, 4}.
            lines_.push_back({t.size(), t.size(), t.size()});
            break;
        }
    }
}

size_t EditLayout::lineOf(size_t pos) const {
    // The last line starting at or before pos: a position at a soft break belongs to the next line.
    auto it = std::upper_bound(lines_.begin(), lines_.end(), pos,
                               [](size_t p, const Line& l) { return p < l.start; });
    if (it == lines_.begin()) return 0;
    return static_cast<size_t>(it - lines_.begin()) - 1;
}

int EditLayout::lineWidth(const Line& line) {
    return metrics().textWidth(std::string_view(text()).substr(line.start, line.end - line.start));
}

int EditLayout::alignOffset(const Line& line) {
    DWORD align = style() & (ES_CENTER | ES_RIGHT);
    if (!align) return 0;
    RECT f = formatRect();
    // The spare pixel keeps the caret visible after right-aligned text. A line too wide for the
    // box is left-aligned, so scrolling can start from 0.
    int room = static_cast<int>(f.right - f.left) - 1 - lineWidth(line);
    if (room <= 0) return 0;
    return (align & ES_CENTER) ? room / 2 : room;
}

int EditLayout::lineLeft(const Line& line) {
    return formatRect().left + alignOffset(line) - scrollX_;
}

int EditLayout::xOf(size_t pos) {
    const Line& line = lineAt(pos);
    // A position inside or after the line break counts as the end of the visible text.
    size_t end = std::min(pos, line.end);
    return metrics().textWidth(std::string_view(text()).substr(line.start, end - line.start));
}

size_t EditLayout::posAtX(const Line& line, int x) {
    // The character boundary nearest to x.
    const std::string& t = text();
    FontMetrics& fm = metrics();
    int left = 0;
    for (size_t i = line.start; i < line.end;) {
        size_t n = GbkCharLength(t, i);
        int cw = fm.charWidth(CharCode(t, i, n));
        // The middle of the character decides: for a width of 7, x offsets 0 to 3 give the
        // position before it and 4 onwards the one after.
        if (x < left + (cw + 1) / 2) return i;
        left += cw;
        i += n;
    }
    return line.end;
}

POINT EditLayout::pointOf(size_t pos) {
    size_t line = lineOf(pos);
    const Line& l = lines_[line];
    int x = lineLeft(l) + xOf(pos) - xOf(l.start);
    int y = textTop() + (static_cast<int>(line) - static_cast<int>(firstLine_)) * metrics().lineHeight();
    return POINT{x, y};
}

size_t EditLayout::posAtPoint(POINT p) {
    int lh = metrics().lineHeight();
    // Integer division would round a point just above the text to row 0. The explicit -1 picks the
    // line above the first visible one, so dragging upwards scrolls.
    long row = p.y < textTop() ? -1 : (p.y - textTop()) / lh;
    long line = static_cast<long>(firstLine_) + row;
    line = std::clamp<long>(line, 0, static_cast<long>(lines_.size()) - 1);
    const Line& l = lines_[static_cast<size_t>(line)];
    return posAtX(l, p.x - lineLeft(l));
}

size_t EditLayout::posOnAdjacentLine(size_t pos, bool up) {
    size_t line = lineOf(pos);
    if ((up && line == 0) || (!up && line + 1 >= lines_.size())) return pos;
    // Alignment is added for the old line and taken off for the new one, so the caret keeps its
    // place on screen even when centred lines differ in width. Scrolling cancels out.
    int x = alignOffset(lines_[line]) + xOf(pos);
    const Line& to = lines_[up ? line - 1 : line + 1];
    return posAtX(to, x - alignOffset(to));
}

void EditLayout::scrollToShow(size_t pos) {
    RECT f = formatRect();
    int width = std::max<int>(1, f.right - f.left);
    size_t line = lineOf(pos);
    if (!wraps() && ((style() & ES_AUTOHSCROLL) || multiLine())) {
        int x = alignOffset(lines_[line]) + xOf(pos);
        // Scrolls just far enough: with a width of 100 and x at 150 the offset becomes 51, which
        // puts the caret in column 99, the last one.
        if (x - scrollX_ > width - 1) scrollX_ = x - width + 1;
        if (x < scrollX_) scrollX_ = x;
        int widest = alignOffset(lines_[line]) + lineWidth(lines_[line]);
        // The limit comes from the caret's line, so the view slides back when that line gets
        // shorter.
        scrollX_ = std::clamp(scrollX_, 0, std::max(0, widest - width + 1));
    } else {
        scrollX_ = 0;
    }
    if (multiLine()) {
        int lh = metrics().lineHeight();
        size_t visible = static_cast<size_t>(std::max(1, static_cast<int>(f.bottom - f.top) / lh));
        if (line < firstLine_) firstLine_ = line;
        if (line >= firstLine_ + visible) firstLine_ = line - visible + 1;
    }
}

void EditLayout::resetScroll() {
    scrollX_ = 0;
    firstLine_ = 0;
}

}  // namespace plat::controls
