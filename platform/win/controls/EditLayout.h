// The text layout of an edit control: where its lines break, where each character sits, which
// character a point falls on, and how far the text is scrolled. It reads the edit's text, style,
// font and size from the window and keeps the lines until the next relayout(); the edit calls
// relayout() whenever one of those changes.
//
// Lines break at "\r\n", or at a lone "\r" or "\n"; a multi-line edit without ES_AUTOHSCROLL also
// wraps, after the last blank that fits, or before the first character that does not. Positions
// are byte offsets at character boundaries; x and y are client coordinates unless a function says
// otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Hash64.h"
#include "platform/win/Window.h"

namespace plat::controls {

class FontMetrics;

class EditLayout {
public:
    struct Line {
        size_t start = 0;  // first byte
        size_t end = 0;    // past the last byte shown (a line break excluded)
        size_t next = 0;   // first byte of the next line
    };

    explicit EditLayout(HWND edit) : hwnd_(edit) {}

    FontMetrics& metrics();
    void relayout();

    const std::vector<Line>& lines() const { return lines_; }
    size_t firstLine() const { return firstLine_; }  // the top line shown
    size_t lineOf(size_t pos) const;
    const Line& lineAt(size_t pos) const { return lines_[lineOf(pos)]; }

    // The client rectangle less the margins: what the text may cover.
    RECT formatRect() const;
    // The top of the first line shown: a single line is centred in the height.
    int textTop();
    // The x of the line's first character, with its alignment and the scrolling.
    int lineLeft(const Line& line);

    // The top-left point of the character at `pos`, where the caret stands before it.
    POINT pointOf(size_t pos);
    // The character boundary nearest to a point.
    size_t posAtPoint(POINT p);
    // The position on the line above or below at the same x; `pos` itself on the first or last line.
    size_t posOnAdjacentLine(size_t pos, bool up);

    // Scrolls so that the character at `pos` is shown, and no empty room is left at the right
    // while text is hidden at the left.
    void scrollToShow(size_t pos);
    void resetScroll();  // the first line at the top, the text's start at the left

    // Mixes where the lines break, the scrolling and the format rectangle into a control's look.
    void mixLook(Hash64& look) const;

private:
    const std::string& text() const;
    DWORD style() const;
    bool multiLine() const;
    bool wraps() const;  // multi-line without horizontal scrolling
    int lineWidth(const Line& line);
    int alignOffset(const Line& line);
    int xOf(size_t pos);  // in the text's own coordinates (no scroll, no margin)
    size_t posAtX(const Line& line, int x);

    HWND hwnd_;
    std::vector<Line> lines_;
    size_t firstLine_ = 0;
    int scrollX_ = 0;
    FontMetrics* metrics_ = nullptr;
    HFONT metricsFont_ = nullptr;
};

}  // namespace plat::controls
