// Text: TextOut, DrawText and measuring. Positions are the top-left of the text cell; a font's
// escapement turns the text about that point. Widths come from FontFace, so what is measured is
// what is drawn.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "platform/gdi/Raster.h"
#include "platform/gdi/TextMasks.h"
#include "platform/win/Encoding.h"

using namespace plat::gdi;
using plat::DrawRecord;
using plat::Hash64;
using plat::PaintProbe;
using plat::Region;

namespace {

constexpr unsigned kTextParts = DrawRecord::kFont | DrawRecord::kTextColors | DrawRecord::kOrigin;

bool Intersects(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Everything that decides the pixels of one line of text.
std::uint64_t LineOp(const DcObject& dc, POINT pos, std::string_view ansi, const RECT* box) {
    Hash64 op('T');
    op.mix2(std::uint32_t(pos.x), std::uint32_t(pos.y));
    if (box) op.mixRect(*box);
    op.mixBytes(ansi.data(), ansi.size());
    op.mixBytes(&dc.font().lf, sizeof(LOGFONTA));
    op.mix2(dc.state.textColor, dc.state.bkColor).mix(std::uint64_t(dc.state.bkMode));
    return op.value();
}

// Draws one line of ANSI text with its cell's top-left at `pos` (surface pixels), optionally
// clipped to `box` (surface pixels).
void PaintLine(DcObject& dc, POINT pos, std::string_view ansi, const RECT* box = nullptr) {
    if (!dc.canDraw() || ansi.empty()) return;
    FontFace& face = dc.font().face();
    const double angle = dc.font().angle();
    int width = face.width(ansi), height = face.metrics().tmHeight;
    RECT cell{pos.x, pos.y, pos.x + width, pos.y + height};
    if (angle == 0) {
        // Nothing to do for text wholly outside the clip (most controls during a partial repaint).
        if (!Intersects(cell, dc.clip().bounds()) || (box && !Intersects(cell, *box))) return;
    }
    const std::uint64_t op = LineOp(dc, pos, ansi, box);
    if (dc.signs(op)) return;
    if (dc.state.bkMode == TRANSPARENT && PaintFromMask(dc, ansi, pos, op, box)) return;
    PangoLayout* layout = face.layout(ansi);
    RECT reach = TextReach(layout, pos, angle, face.xScale(), width, height);
    if (box) reach = Intersection(reach, *box);
    if (PaintProbe* capture = dc.capturing(); capture && dc.state.bkMode == OPAQUE && angle == 0) {
        // The cell is filled before the glyphs: what is drawn there depends on nothing below.
        RECT filled = cell;
        if (box) filled = Intersection(filled, *box);
        if (dc.clip().covers(filled)) capture->opaque(filled);
    }
    cairo_t* cr = dc.drawing(reach, op);
    if (!cr) return;  // the pixels hold this text already
    cairo_save(cr);
    if (box) {
        cairo_new_path(cr);
        cairo_rectangle(cr, box->left, box->top, box->right - box->left, box->bottom - box->top);
        cairo_clip(cr);
    }
    PlaceText(cr, pos, angle);
    if (dc.state.bkMode == OPAQUE) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, width, height);
        SetSource(cr, dc.state.bkColor);
        cairo_fill(cr);
    }
    SetSource(cr, dc.state.textColor);
    ShowPlacedText(cr, face, layout);
    cairo_restore(cr);
}

// One line of DrawText output: its bytes and the byte offset of the mnemonic character (or -1).
struct Line {
    std::string text;
    int mnemonic = -1;
};

// Removes '&' prefixes: "&x" underlines x, "&&" is a literal '&'.
Line StripPrefixes(std::string_view s) {
    Line out;
    for (size_t i = 0; i < s.size();) {
        size_t len = plat::GbkCharLength(s, i);
        if (s[i] == '&' && i + 1 < s.size()) {
            ++i;
            len = plat::GbkCharLength(s, i);
            if (s[i] != '&' && out.mnemonic < 0) out.mnemonic = static_cast<int>(out.text.size());
        } else if (s[i] == '&') {
            break;  // a lone '&' at the end marks nothing
        }
        out.text.append(s.substr(i, len));
        i += len;
    }
    return out;
}

std::vector<std::string_view> Paragraphs(std::string_view s, bool single) {
    std::vector<std::string_view> out;
    if (single) {
        out.push_back(s);
        return out;
    }
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != '\n') continue;
        std::string_view p = s.substr(start, i - start);
        if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
        out.push_back(p);
        start = i + 1;
    }
    return out;
}

// Breaks a line at spaces and around double-byte characters so each piece fits `width`; a word
// wider than the line stays whole. Spaces at a break are dropped.
std::vector<Line> Wrap(FontFace& face, const Line& line, int width) {
    const std::string& s = line.text;
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size(); i += plat::GbkCharLength(s, i))
        starts.push_back(i);
    starts.push_back(s.size());
    auto wide = [&](size_t k) { return starts[k + 1] - starts[k] == 2; };
    auto breakable = [&](size_t k) {  // a line may start at character k
        return s[starts[k]] == ' ' || s[starts[k] - 1] == ' ' || wide(k) || wide(k - 1);
    };
    std::vector<Line> out;
    auto emit = [&](size_t from, size_t to) {  // characters [from, to), trailing spaces dropped
        while (to > from && s[starts[to - 1]] == ' ')
            --to;
        Line piece{s.substr(starts[from], starts[to] - starts[from]), -1};
        if (line.mnemonic >= 0 && size_t(line.mnemonic) >= starts[from] && size_t(line.mnemonic) < starts[to])
            piece.mnemonic = line.mnemonic - static_cast<int>(starts[from]);
        out.push_back(std::move(piece));
    };
    const size_t count = starts.size() - 1;
    size_t first = 0, lastBreak = 0;
    for (size_t k = 0; k < count; ++k) {
        if (k > first && breakable(k)) lastBreak = k;
        if (s[starts[k]] == ' ' || lastBreak <= first) continue;
        if (face.width(std::string_view(s).substr(starts[first], starts[k + 1] - starts[first])) <= width)
            continue;
        emit(first, lastBreak);
        first = lastBreak;
        while (first < count && s[starts[first]] == ' ')
            ++first;
        lastBreak = first;
        k = first - 1;  // measure again from the new line's first character (k++ follows)
    }
    emit(first, count);
    return out;
}

void Ellipsize(FontFace& face, Line& line, int width) {
    if (face.width(line.text) <= width) return;
    std::vector<size_t> starts;
    for (size_t i = 0; i < line.text.size(); i += plat::GbkCharLength(line.text, i))
        starts.push_back(i);
    std::string cut = line.text;
    while (!starts.empty()) {
        cut.resize(starts.back());
        starts.pop_back();
        if (face.width(cut + "...") <= width) break;
    }
    if (line.mnemonic >= static_cast<int>(cut.size())) line.mnemonic = -1;
    line.text = cut + "...";
}

}  // namespace

BOOL TextOutA(HDC dc, int x, int y, const char* text, int length) {
    DcObject* d = FindDc(dc);
    if (!d || length < 0 || (!text && length > 0)) return FALSE;
    std::string_view ansi(text ? text : "", static_cast<size_t>(length));
    if (d->recording()) {
        DrawRecord r = d->record("TextOut", kTextParts, {x, y});
        r.text = plat::AnsiToUtf8(ansi);
        d->add(std::move(r));
    }
    PaintLine(*d, d->toSurface(x, y), ansi);
    return TRUE;
}

int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format) {
    DcObject* d = FindDc(dc);
    if (!d || !rect || !text || length < -1) return 0;
    std::string_view all(text, length == -1 ? std::strlen(text) : static_cast<size_t>(length));
    if (d->recording()) {
        DrawRecord r =
            d->record("DrawText", kTextParts,
                      {rect->left, rect->top, rect->right, rect->bottom, static_cast<int>(format)});
        r.text = plat::AnsiToUtf8(all);
        d->add(std::move(r));
    }
    FontFace& face = d->font().face();
    const int lineHeight = face.metrics().tmHeight;
    const int boxWidth = rect->right - rect->left;
    const bool single = format & DT_SINGLELINE;

    std::vector<Line> lines;
    for (std::string_view p : Paragraphs(all, single)) {
        std::string flat(p);
        if (single) std::erase_if(flat, [](char c) { return c == '\r' || c == '\n'; });
        Line line = format & DT_NOPREFIX ? Line{flat, -1} : StripPrefixes(flat);
        if ((format & DT_WORDBREAK) && !single) {
            for (Line& piece : Wrap(face, line, boxWidth))
                lines.push_back(std::move(piece));
        } else {
            lines.push_back(std::move(line));
        }
    }
    if (format & DT_END_ELLIPSIS)
        for (Line& l : lines)
            Ellipsize(face, l, boxWidth);

    int height = lineHeight * static_cast<int>(lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, face.width(l.text));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + height;
        return height;
    }

    int top = rect->top;
    if (single && (format & DT_VCENTER)) top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    if (single && (format & DT_BOTTOM)) top = rect->bottom - lineHeight;
    RECT box = d->toSurface(*rect);
    const RECT* clipBox = format & DT_NOCLIP ? nullptr : &box;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& l = lines[i];
        int w = face.width(l.text);
        int x = format & DT_CENTER  ? rect->left + (boxWidth - w) / 2
                : format & DT_RIGHT ? rect->right - w
                                    : rect->left;
        int y = top + lineHeight * static_cast<int>(i);
        POINT at = d->toSurface(x, y);
        PaintLine(*d, at, l.text, clipBox);
        if (l.mnemonic >= 0 && d->canDraw()) {
            // The mnemonic's underline: one pixel under the baseline, as wide as the character.
            int x0 = at.x + face.width(std::string_view(l.text).substr(0, l.mnemonic));
            int x1 = x0 + face.width(std::string_view(l.text).substr(
                              l.mnemonic, plat::GbkCharLength(l.text, l.mnemonic)));
            int uy = at.y + face.metrics().tmAscent + 1;
            Region under = Region::rect(x0, uy, x1, uy + 1);
            FillRegionColor(*d, clipBox ? under.intersect(Region::rect(box)) : under, d->state.textColor);
        }
    }
    return single && (format & (DT_VCENTER | DT_BOTTOM)) ? top + height - rect->top : height;
}

BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size) {
    DcObject* d = FindDc(dc);
    if (!d || !size || length < 0 || (!text && length > 0)) return FALSE;
    FontFace& face = d->font().face();
    size->cx = face.width({text ? text : "", static_cast<size_t>(length)});
    size->cy = face.metrics().tmHeight;
    return TRUE;
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm) {
    DcObject* d = FindDc(dc);
    if (!d || !tm) return FALSE;
    *tm = d->font().face().metrics();
    return TRUE;
}
