/*
 * Draws the parts of the classic Windows look into a device context the caller supplies: buttons,
 * edits, lists, scroll bars, tabs, menus, frames and icons. Small helpers fill single pixels,
 * lines and frames, and the public functions stack them in a fixed order, since later fills cover
 * earlier ones. Most colours are passed as system colour indexes and looked up at drawing time.
 * Little is kept between calls beyond RadioButton's prepared pixel runs, but several functions
 * leave the device context's text colour or background mode changed.
 */
#include "platform/win/controls/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/win/WinApi.h"

namespace plat::theme {
namespace {

// The right and bottom of a RECT are not filled, so one pixel is x to x + 1. GetSysColorBrush
// hands out brushes the system owns; they are not deleted.
void Pixel(HDC dc, int x, int y, int colorIndex) {
    RECT r{x, y, x + 1, y + 1};
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

// x2 is excluded, so passing a rectangle's left and right covers its full width; VLine treats y2
// the same way.
void HLine(HDC dc, int x1, int x2, int y, int colorIndex) {
    RECT r{x1, y, x2, y + 1};
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void VLine(HDC dc, int x, int y1, int y2, int colorIndex) {
    RECT r{x, y1, x + 1, y2};
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void Frame(HDC dc, const RECT& r, int colorIndex) {
    FrameRect(dc, &r, GetSysColorBrush(colorIndex));
}

RECT Inset(RECT r, int d) {
    InflateRect(&r, -d, -d);
    return r;
}

// Leaves the new text colour in the device context; Label() saves and restores it around its two
// calls.
void TextIn(HDC dc, RECT r, std::string_view text, UINT format, COLORREF color) {
    SetTextColor(dc, color);
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, format);
}

// The height the label takes: one line unless it wraps.
int LabelHeight(HDC dc, const RECT& r, std::string_view text, UINT format) {
    // DT_CALCRECT draws nothing and writes the measured size into the rectangle, hence the copy.
    // With word wrap the width limits the lines and the height grows.
    RECT calc = r;
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &calc, format | DT_CALCRECT);
    return calc.bottom - calc.top;
}

// The label beside a check mark, with its focus rectangle.
void MarkLabel(HDC dc, RECT textRect, std::string_view text, const ButtonLook& look, bool multiLine,
               bool right) {
    UINT format = (multiLine ? DT_WORDBREAK : DT_SINGLELINE) | DT_VCENTER | (right ? DT_RIGHT : DT_LEFT);
    if (multiLine) {
        // DrawTextA centres vertically only for a single line, so wrapped text is centred by hand:
        // 26 pixels of text in a box of 40 start 7 below the top. Text taller than the box starts
        // at its top and is cut at its bottom.
        int h = LabelHeight(dc, textRect, text, format);
        int top = textRect.top + std::max(0, (textRect.bottom - textRect.top - h) / 2);
        textRect = RECT{textRect.left, top, textRect.right, std::min<LONG>(textRect.bottom, top + h)};
    }
    Label(dc, textRect, text, format, look.disabled);
    if (look.focused && !text.empty()) {
        RECT calc = textRect;
        DrawTextA(dc, text.data(), static_cast<int>(text.size()), &calc, format | DT_CALCRECT);
        // The focus rectangle hugs the measured text and, before its one-pixel margin, never
        // exceeds the text area; for right-aligned text it is measured back from the right edge.
        int w = std::min(calc.right - calc.left, textRect.right - textRect.left);
        int h = std::min(calc.bottom - calc.top, textRect.bottom - textRect.top);
        int left = right ? textRect.right - w : textRect.left;
        int top = textRect.top + (textRect.bottom - textRect.top - h) / 2;
        FocusRect(dc, RECT{left - 1, top - 1, left + w + 1, top + h + 1});
    }
}

// A circle of the given size as rows of pixel runs, each with a colour index: the two-tone sunken
// ring of a radio button, or its dot.
struct Run {
    // x1 is included and x2 is not; both, like y, count from the mark's top left corner.
    int y, x1, x2, color;
};

// Each pixel is classed by the distance of its centre from the middle of the circle: inside, inner
// ring, outer ring, or -1 for outside. With a kCheckSize of 13, c is 6.5, and the pixel at x 0, y
// 6 has distance 6, which puts it between 5.5 and 6.8 in the outer ring, on the shadowed side.
std::vector<Run> RadioRuns(bool interiorGrey) {
    std::vector<Run> runs;
    const double c = kCheckSize / 2.0;
    for (int y = 0; y < kCheckSize; ++y) {
        int start = 0, color = -1;
        auto flush = [&](int x) {
            if (color >= 0 && x > start) runs.push_back({y, start, x, color});
        };
        // Goes one past the last column: there pc stays -1, which differs from any open run's
        // colour and so flushes it.
        for (int x = 0; x <= kCheckSize; ++x) {
            int pc = -1;
            if (x < kCheckSize) {
                double dx = x + 0.5 - c, dy = y + 0.5 - c;
                double d = std::sqrt(dx * dx + dy * dy);
                // Splits the ring along the diagonal from bottom left to top right, so the light
                // seems to come from the top left.
                bool topLeft = dx + dy < 0;
                if (d <= c - 2.0)
                    pc = interiorGrey ? COLOR_BTNFACE : COLOR_WINDOW;
                else if (d <= c - 1.0)
                    pc = topLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT;
                else if (d <= c + 0.3)
                    pc = topLeft ? COLOR_3DSHADOW : COLOR_3DHIGHLIGHT;
            }
            if (pc != color) {
                flush(x);
                start = x;
                color = pc;
            }
        }
    }
    return runs;
}

// A row of a disc has no gaps, so the first and last pixel within the radius of 2.3 describe it.
// For a size of 13 the rows 4 to 8 are 3, 5, 5, 5 and 3 pixels wide.
std::vector<Run> DotRuns() {
    std::vector<Run> runs;
    const double c = kCheckSize / 2.0;
    for (int y = 0; y < kCheckSize; ++y) {
        int x1 = -1, x2 = -1;
        for (int x = 0; x < kCheckSize; ++x) {
            double dx = x + 0.5 - c, dy = y + 0.5 - c;
            if (dx * dx + dy * dy <= 2.3 * 2.3) {
                if (x1 < 0) x1 = x;
                x2 = x + 1;
            }
        }
        if (x1 >= 0) runs.push_back({y, x1, x2, COLOR_WINDOWTEXT});
    }
    return runs;
}

// An overrideColor of 0 or more replaces the colour of each run, so one prepared shape serves
// enabled and disabled marks.
void DrawRuns(HDC dc, const std::vector<Run>& runs, int left, int top, int overrideColor = -1) {
    for (const Run& r : runs) {
        RECT rect{left + r.x1, top + r.y, left + r.x2, top + r.y + 1};
        FillRect(dc, &rect, GetSysColorBrush(overrideColor >= 0 ? overrideColor : r.color));
    }
}

// The classic check mark, seven columns of three pixels, inside a 13 x 13 box.
void CheckMark(HDC dc, int left, int top, int colorIndex) {
    // How far down each column starts. The third column is the lowest, covering rows 7 to 9 of the
    // box, and the stroke then climbs to rows 3 to 5 at the seventh.
    static const int rows[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) {
        RECT r{left + 3 + i, top + 3 + rows[i], left + 4 + i, top + 6 + rows[i]};
        FillRect(dc, &r, GetSysColorBrush(colorIndex));
    }
}

int MarkTop(const RECT& client) {
    return client.top + (client.bottom - client.top - kCheckSize) / 2;
}

// Top and left in one colour, right and bottom in another, as one-pixel lines.
void Edge3d(HDC dc, const RECT& r, int topLeft, int bottomRight) {
    // The top and left lines stop one pixel short, leaving the top right and bottom left corners
    // to the second colour.
    HLine(dc, r.left, r.right - 1, r.top, topLeft);
    VLine(dc, r.left, r.top, r.bottom - 1, topLeft);
    VLine(dc, r.right - 1, r.top, r.bottom, bottomRight);
    HLine(dc, r.left, r.right, r.bottom - 1, bottomRight);
}

RECT EdgeInside(HDC dc, const RECT& r, UINT edge, int width) {
    RECT inner = r;
    // Without BF_ADJUST, DrawEdge leaves the rectangle alone, so the inset to the inside is made
    // by hand with the caller's width.
    DrawEdge(dc, &inner, edge, BF_RECT);
    InflateRect(&inner, -width, -width);
    return inner;
}

void RaisedButtonFrame(HDC dc, RECT r, bool pushed) {
    // A pushed frame is flat, two plain rings; being two pixels thick like the raised edge, it
    // takes the same room.
    if (pushed) {
        Frame(dc, r, COLOR_3DDKSHADOW);
        Frame(dc, Inset(r, 1), COLOR_3DSHADOW);
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    }
}

}  // namespace

void FillColor(HDC dc, const RECT& r, int colorIndex) {
    FillRect(dc, &r, GetSysColorBrush(colorIndex));
}

void FocusRect(HDC dc, const RECT& r) {
    int w = r.right - r.left, h = r.bottom - r.top;
    if (w < 2 || h < 2) return;
    // The border pixels of one colour of a checkerboard.
    for (int x = r.left; x < r.right; ++x) {
        // A pixel is drawn where its offsets from the top left add up to an even number. At w 4
        // and h 3 the top and bottom rows get x 0 and 2, the left side nothing and the right side
        // y 1. The pixels are painted solid rather than inverted, so drawing twice does not erase
        // them.
        if (((x - r.left) & 1) == 0) Pixel(dc, x, r.top, COLOR_WINDOWTEXT);
        if (((x - r.left + h - 1) & 1) == 0) Pixel(dc, x, r.bottom - 1, COLOR_WINDOWTEXT);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        if (((y - r.top) & 1) == 0) Pixel(dc, r.left, y, COLOR_WINDOWTEXT);
        if (((y - r.top + w - 1) & 1) == 0) Pixel(dc, r.right - 1, y, COLOR_WINDOWTEXT);
    }
}

void Label(HDC dc, RECT r, std::string_view text, UINT format, bool disabled) {
    if (text.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    // Enabled text uses whatever text colour the device context holds, so the caller sets it
    // first.
    if (!disabled) {
        DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, format);
        return;
    }
    COLORREF old = GetTextColor(dc);
    RECT shadow = r;
    OffsetRect(&shadow, 1, 1);
    // The light copy goes first, one pixel down and right, and the grey text covers it, which
    // gives the embossed look.
    TextIn(dc, shadow, text, format, GetSysColor(COLOR_3DHIGHLIGHT));
    TextIn(dc, r, text, format, GetSysColor(COLOR_GRAYTEXT));
    SetTextColor(dc, old);
}

void ArrowGlyph(HDC dc, const RECT& box, Arrow direction, bool disabled) {
    bool vertical = direction == Arrow::Up || direction == Arrow::Down;
    int across = vertical ? box.right - box.left : box.bottom - box.top;
    int along = vertical ? box.bottom - box.top : box.right - box.left;
    // A 16 x 16 box gives min(16 / 4, 16 / 2) = 4 rows, with half running 0 to 3 and widths of 1,
    // 3, 5 and 7 pixels; the lower limit keeps one pixel in a tiny box. Down and Right run the
    // widths in reverse.
    int n = std::clamp(std::min(across / 4, along / 2), 1, 4);  // rows of the triangle
    int cx = box.left + (box.right - box.left) / 2, cy = box.top + (box.bottom - box.top) / 2;
    auto draw = [&](int offset, int colorIndex) {
        for (int i = 0; i < n; ++i) {
            int half = (direction == Arrow::Down || direction == Arrow::Right) ? n - 1 - i : i;
            RECT r;
            if (vertical) {
                int y = cy - n / 2 + i;
                r = RECT{cx - half, y, cx + half + 1, y + 1};
            } else {
                int x = cx - n / 2 + i;
                r = RECT{x, cy - half, x + 1, cy + half + 1};
            }
            OffsetRect(&r, offset, offset);
            FillRect(dc, &r, GetSysColorBrush(colorIndex));
        }
    };
    if (disabled) {
        draw(1, COLOR_3DHIGHLIGHT);
        draw(0, COLOR_GRAYTEXT);
    } else {
        draw(0, COLOR_BTNTEXT);
    }
}

// ---- buttons -----------------------------------------------------------------------------------

void PushButton(HDC dc, const RECT& client, std::string_view text, const ButtonLook& look, bool multiLine) {
    RECT r = client;
    FillColor(dc, r, COLOR_BTNFACE);
    // The default button gives up its outermost pixel to the dark frame, and everything after
    // works on the smaller r.
    if (look.isDefault) {
        Frame(dc, r, COLOR_WINDOWFRAME);
        r = Inset(r, 1);
    }
    if (look.pushed && look.isDefault) {
        Frame(dc, r, COLOR_3DSHADOW);
    } else {
        RaisedButtonFrame(dc, r, look.pushed);
    }
    RECT textRect = Inset(r, 2);
    if (look.pushed) OffsetRect(&textRect, 1, 1);
    UINT format = DT_CENTER | DT_VCENTER | (multiLine ? DT_WORDBREAK : DT_SINGLELINE);
    // Moves only the top, as wrapped text ignores DT_VCENTER; text too tall for the face starts at
    // the top of its area.
    if (multiLine) {
        int h = LabelHeight(dc, textRect, text, format);
        textRect.top += std::max(0, (textRect.bottom - textRect.top - h) / 2);
    }
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    Label(dc, textRect, text, format, look.disabled);
    if (look.focused) FocusRect(dc, Inset(r, 3));
}

void CheckBox(HDC dc, const RECT& client, std::string_view text, UINT check, const ButtonLook& look,
              bool leftText, bool multiLine) {
    int top = MarkTop(client);
    int left = leftText ? client.right - kCheckSize : client.left;
    RECT box{left, top, left + kCheckSize, top + kCheckSize};
    RECT edge = box;
    DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
    // A grey inside marks a box that is pressed, disabled or undetermined; the undetermined state
    // also keeps the mark, but in grey.
    bool grey = look.pushed || look.disabled || check == BST_INDETERMINATE;
    FillColor(dc, Inset(box, 2), grey ? COLOR_BTNFACE : COLOR_WINDOW);
    if (check == BST_CHECKED || check == BST_INDETERMINATE)
        CheckMark(dc, box.left, box.top,
                  look.disabled || check == BST_INDETERMINATE ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    RECT textRect = client;
    if (leftText)
        textRect.right = box.left - kCheckTextGap;
    else
        textRect.left = box.right + kCheckTextGap;
    MarkLabel(dc, textRect, text, look, multiLine, leftText);
}

void RadioButton(HDC dc, const RECT& client, std::string_view text, bool checked, const ButtonLook& look,
                 bool leftText, bool multiLine) {
    // Built on the first call and reused. The runs hold colour indexes, not colours, so a change
    // of the system colours still shows.
    static const std::vector<Run> white = RadioRuns(false);
    static const std::vector<Run> grey = RadioRuns(true);
    static const std::vector<Run> dot = DotRuns();
    int top = MarkTop(client);
    int left = leftText ? client.right - kCheckSize : client.left;
    DrawRuns(dc, look.pushed || look.disabled ? grey : white, left, top);
    if (checked) DrawRuns(dc, dot, left, top, look.disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    RECT textRect = client;
    if (leftText)
        textRect.right = left - kCheckTextGap;
    else
        textRect.left = left + kCheckSize + kCheckTextGap;
    MarkLabel(dc, textRect, text, look, multiLine, leftText);
}

void GroupBox(HDC dc, const RECT& client, std::string_view text, bool disabled, HBRUSH background) {
    RECT probe{0, 0, 1000, 100};
    int textHeight = text.empty() ? 12 : LabelHeight(dc, probe, text, DT_SINGLELINE);
    // The frame's top line runs through the middle of the title: a text height of 14 puts it 7
    // below the top. Without a title, 12 stands in and the line sits at 6.
    int lineY = client.top + textHeight / 2;
    RECT frame{client.left, lineY, client.right, client.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (text.empty()) return;
    RECT calc{0, 0, 1000, 100};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &calc, DT_SINGLELINE | DT_CALCRECT);
    int left = client.left + 8;
    RECT gap{left - 2, client.top, std::min<LONG>(client.right - 4, left + (calc.right - calc.left) + 2),
             client.top + textHeight};
    // Wipes the frame line behind the title, so it has to come after the edge and before the text.
    // The gap begins two pixels left of the text and stops at least four short of the right edge.
    FillRect(dc, &gap, background ? background : GetSysColorBrush(COLOR_BTNFACE));
    RECT textRect{left, client.top, gap.right, gap.bottom};
    Label(dc, textRect, text, DT_SINGLELINE | DT_LEFT | DT_TOP, disabled);
}

// ---- statics -----------------------------------------------------------------------------------

void StaticShape(HDC dc, const RECT& client, unsigned kind) {
    RECT r = client;
    // Frames touch their border and rectangles fill the whole area; a kind not listed draws
    // nothing.
    switch (kind) {
        case SS_ETCHEDFRAME:
            DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
            break;
        case SS_GRAYFRAME:
            Frame(dc, r, COLOR_3DSHADOW);
            break;
        case SS_BLACKFRAME:
            Frame(dc, r, COLOR_WINDOWFRAME);
            break;
        case SS_WHITEFRAME:
            Frame(dc, r, COLOR_3DHIGHLIGHT);
            break;
        case SS_GRAYRECT:
            FillColor(dc, r, COLOR_3DSHADOW);
            break;
        case SS_BLACKRECT:
            FillColor(dc, r, COLOR_WINDOWFRAME);
            break;
        case SS_WHITERECT:
            FillColor(dc, r, COLOR_3DHIGHLIGHT);
            break;
        default:
            break;
    }
}

void SunkenBorder(HDC dc, const RECT& r) {
    HLine(dc, r.left, r.right, r.top, COLOR_3DSHADOW);
    VLine(dc, r.left, r.top, r.bottom, COLOR_3DSHADOW);
    // Drawn after the dark lines, so the top right and bottom left corners end up light.
    HLine(dc, r.left, r.right, r.bottom - 1, COLOR_3DHIGHLIGHT);
    VLine(dc, r.right - 1, r.top, r.bottom, COLOR_3DHIGHLIGHT);
}

// ---- edits -------------------------------------------------------------------------------------

void EditRun(HDC dc, int x, int y, int width, int height, std::string_view text, bool selected) {
    if (text.empty()) return;
    COLORREF old = 0;
    // An unselected run paints no background, so what lies below must already be cleared, and it
    // takes the text colour the caller has set.
    if (selected) {
        FillColor(dc, RECT{x, y, x + width, y + height}, COLOR_HIGHLIGHT);
        old = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
    if (selected) SetTextColor(dc, old);
}

void Caret(HDC dc, int x, int top, int height) {
    FillColor(dc, RECT{x, top, x + 1, top + height}, COLOR_WINDOWTEXT);
}

// ---- combo boxes ---------------------------------------------------------------------------------

void ComboBorder(HDC dc, const RECT& client) {
    RECT r = client;
    DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
}

void ComboButton(HDC dc, const RECT& r, bool pushed, bool disabled) {
    FillColor(dc, r, COLOR_BTNFACE);
    if (pushed)
        Frame(dc, r, COLOR_3DSHADOW);
    else
        RaisedButtonFrame(dc, r, false);
    RECT glyph = r;
    if (pushed) OffsetRect(&glyph, 1, 1);
    ArrowGlyph(dc, glyph, Arrow::Down, disabled);
}

void ComboField(HDC dc, const RECT& r, std::string_view text, bool focused, bool disabled) {
    RECT textRect = r;
    textRect.left += 2;
    // The highlight needs both focus and an enabled field; a disabled one falls through to the
    // embossed text below.
    if (focused && !disabled) {
        RECT hi = Inset(r, 1);
        FillColor(dc, hi, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        Label(dc, textRect, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX, false);
        FocusRect(dc, hi);
        return;
    }
    Label(dc, textRect, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX, disabled);
}

void ListItem(HDC dc, const RECT& r, std::string_view text, bool selected) {
    // Saved because a selected item changes the text colour, which would otherwise carry over to
    // the next item drawn.
    COLORREF old = GetTextColor(dc);
    if (selected) {
        FillColor(dc, r, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    RECT textRect = r;
    textRect.left += 2;
    Label(dc, textRect, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX, false);
    SetTextColor(dc, old);
}

// ---- scroll bars -------------------------------------------------------------------------------

void ScrollArrowButton(HDC dc, const RECT& r, Arrow direction, bool pushed, bool disabled) {
    FillColor(dc, r, COLOR_BTNFACE);
    if (pushed)
        Frame(dc, r, COLOR_3DSHADOW);
    else
        RaisedButtonFrame(dc, r, false);
    RECT glyph = r;
    if (pushed) OffsetRect(&glyph, 1, 1);
    ArrowGlyph(dc, glyph, direction, disabled);
}

void ScrollTrack(HDC dc, const RECT& r) {
    FillColor(dc, r, COLOR_SCROLLBAR);
}

void ScrollThumb(HDC dc, const RECT& r) {
    FillColor(dc, r, COLOR_BTNFACE);
    RaisedButtonFrame(dc, r, false);
}

// ---- tab controls ------------------------------------------------------------------------------

void TabPane(HDC dc, const RECT& r) {
    HLine(dc, r.left, r.right - 1, r.top, COLOR_3DHIGHLIGHT);
    VLine(dc, r.left, r.top, r.bottom - 1, COLOR_3DHIGHLIGHT);
    // The dark lines come second and take the shared corners; the softer shadow lies one pixel
    // inside them.
    HLine(dc, r.left, r.right, r.bottom - 1, COLOR_3DDKSHADOW);
    VLine(dc, r.right - 1, r.top, r.bottom, COLOR_3DDKSHADOW);
    HLine(dc, r.left + 1, r.right - 1, r.bottom - 2, COLOR_3DSHADOW);
    VLine(dc, r.right - 2, r.top + 1, r.bottom - 1, COLOR_3DSHADOW);
}

void TabItem(HDC dc, const RECT& r, std::string_view text, bool selected, bool focused, bool disabled) {
    // Left and top highlight with a cut corner, right shadow; a selected tab also covers the
    // pane's top line beneath it so it joins the pane.
    int bottom = selected ? r.bottom + 1 : r.bottom;
    FillColor(dc, RECT{r.left + 1, r.top + 1, r.right - 1, bottom}, COLOR_BTNFACE);
    VLine(dc, r.left, r.top + 2, bottom, COLOR_3DHIGHLIGHT);
    Pixel(dc, r.left + 1, r.top + 1, COLOR_3DHIGHLIGHT);
    HLine(dc, r.left + 2, r.right - 2, r.top, COLOR_3DHIGHLIGHT);
    VLine(dc, r.right - 2, r.top + 1, bottom, COLOR_3DSHADOW);
    VLine(dc, r.right - 1, r.top + 2, bottom, COLOR_3DDKSHADOW);
    Pixel(dc, r.right - 2, r.top + 1, COLOR_3DDKSHADOW);
    RECT textRect{r.left + 2, r.top + 1, r.right - 2, r.bottom};
    if (!selected) OffsetRect(&textRect, 0, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    Label(dc, textRect, text, DT_SINGLELINE | DT_CENTER | DT_VCENTER, disabled);
    if (focused) FocusRect(dc, RECT{r.left + 3, r.top + 3, r.right - 3, r.bottom - 1});
}

// ---- menus -------------------------------------------------------------------------------------

void MenuFrame(HDC dc, const RECT& client) {
    FillColor(dc, client, COLOR_MENU);
    RECT r = client;
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
}

void MenuItem(HDC dc, const RECT& r, std::string_view text, bool hot, bool disabled) {
    FillColor(dc, r, hot ? COLOR_HIGHLIGHT : COLOR_MENU);
    RECT textRect = r;
    textRect.left += kMenuTextIndent;
    textRect.right -= 8;
    if (hot && !disabled) {
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        Label(dc, textRect, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, false);
    } else if (hot) {
        // Grey text on the highlight is drawn flat: passing false keeps Label() from adding its
        // light copy, while a disabled item that is not hot is embossed.
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        Label(dc, textRect, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, false);
    } else {
        SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
        Label(dc, textRect, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, disabled);
    }
}

void MenuSeparator(HDC dc, const RECT& r) {
    // Centres a two-pixel groove: a height of 8 puts the dark line at 3 and the light one at 4.
    int y = r.top + (r.bottom - r.top) / 2 - 1;
    HLine(dc, r.left + 1, r.right - 1, y, COLOR_3DSHADOW);
    HLine(dc, r.left + 1, r.right - 1, y + 1, COLOR_3DHIGHLIGHT);
}

// ---- window frames -----------------------------------------------------------------------------

void WindowFrame(HDC dc, const RECT& window) {
    FillColor(dc, window, COLOR_BTNFACE);
    RECT edge = window;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
}

void CaptionBar(HDC dc, const RECT& bar, std::string_view text, bool active) {
    FillColor(dc, bar, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    LOGFONTA lf;
    // Starts from the stock GUI font, so the caption differs from it in weight alone.
    GetObject(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
    lf.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc, bold);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // Room for the close box at the right.
    RECT textRect{bar.left + 6, bar.top, bar.right - 24, bar.bottom};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, oldFont);
    DeleteObject(bold);
}

void CloseBox(HDC dc, const RECT& box) {
    FillColor(dc, box, COLOR_BTNFACE);
    RECT edge = box;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
    HPEN pen = CreatePen(PS_SOLID, 2, GetSysColor(COLOR_BTNTEXT));
    HGDIOBJ old = SelectObject(dc, pen);
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    MoveToEx(dc, cx - 4, cy - 3, nullptr);
    LineTo(dc, cx + 3, cy + 4);
    MoveToEx(dc, cx + 3, cy - 3, nullptr);
    LineTo(dc, cx - 4, cy + 4);
    SelectObject(dc, old);
    DeleteObject(pen);
}

RECT DialogBorder(HDC dc, const RECT& r) {
    // The inset of 3 leaves one pixel between the two-pixel edge and the returned inside.
    return EdgeInside(dc, r, EDGE_RAISED, 3);
}

RECT PlainBorder(HDC dc, const RECT& r) {
    Frame(dc, r, COLOR_WINDOWFRAME);
    return Inset(r, 1);
}

RECT ClientEdge(HDC dc, const RECT& r) {
    return EdgeInside(dc, r, EDGE_SUNKEN, 2);
}

void StaticEdge(HDC dc, const RECT& r) {
    Frame(dc, r, COLOR_BTNSHADOW);
}

// ---- message boxes -----------------------------------------------------------------------------

void MessageIcon(HDC dc, int x, int y, UINT icon) {
    // A red disc with X, a yellow triangle with !, a blue disc with ? or i.
    icon &= MB_ICONMASK;
    if (!icon) return;
    const int size = kMessageIconSize;
    COLORREF fill = icon == MB_ICONERROR     ? RGB(200, 30, 30)
                    : icon == MB_ICONWARNING ? RGB(240, 200, 0)
                                             : RGB(30, 80, 200);
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    if (icon == MB_ICONWARNING) {
        POINT tri[3] = {{x + size / 2, y}, {x + size - 1, y + size - 2}, {x, y + size - 2}};
        Polygon(dc, tri, 3);
    } else {
        Ellipse(dc, x, y, x + size, y + size);
    }
    const char* mark = icon == MB_ICONERROR      ? "X"
                       : icon == MB_ICONWARNING  ? "!"
                       : icon == MB_ICONQUESTION ? "?"
                                                 : "i";
    LOGFONTA lf;
    lf.lfHeight = -20;
    lf.lfWeight = FW_BOLD;
    HFONT font = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, icon == MB_ICONWARNING ? RGB(0, 0, 0) : RGB(255, 255, 255));
    RECT r{x, y + 2, x + size, y + size};
    DrawTextA(dc, mark, 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    // Both objects are swapped out before they are deleted, since a brush or pen must not be
    // deleted while selected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// ---- tab strips --------------------------------------------------------------------------------

void StripBody(HDC dc, const RECT& client, int rowHeight) {
    FillColor(dc, client, COLOR_BTNFACE);
    RECT body{client.left, rowHeight, client.right, client.bottom};
    // Two nested edges, light on the top left and dark on the bottom right, give the raised pane.
    Edge3d(dc, body, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    Edge3d(dc, Inset(body, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

RECT StripTab(HDC dc, const RECT& slot, bool active) {
    // The slot {10, 0, 60, 20} becomes {8, 0, 62, 21} when active and {10, 2, 60, 20} otherwise.
    // The active tab overlaps its neighbours and the body's top line, so it has to be drawn after
    // them.
    RECT r = slot;
    if (active) {
        InflateRect(&r, 2, 0);
        r.bottom += 1;  // over the body's top line
    } else {
        r.top += 2;
    }
    // Left and top in highlight with a cut corner, right in shadow.
    FillColor(dc, RECT{r.left, r.top + 1, r.right, r.bottom}, COLOR_BTNFACE);
    VLine(dc, r.left, r.top + 2, r.bottom, COLOR_BTNHIGHLIGHT);
    Pixel(dc, r.left + 1, r.top + 1, COLOR_BTNHIGHLIGHT);
    HLine(dc, r.left + 2, r.right - 2, r.top, COLOR_BTNHIGHLIGHT);
    Pixel(dc, r.right - 2, r.top + 1, COLOR_3DDKSHADOW);
    VLine(dc, r.right - 1, r.top + 2, r.bottom, COLOR_3DDKSHADOW);
    VLine(dc, r.right - 2, r.top + 2, r.bottom, COLOR_BTNSHADOW);
    if (!active) HLine(dc, r.left, r.right, slot.bottom - 1, COLOR_BTNHIGHLIGHT);
    // The drawing is done; this shifts only the top of the returned rectangle.
    if (active) r.top += 1;
    return r;
}

void StripLabel(HDC dc, const RECT& r, std::string_view text, bool disabled) {
    // Disabled text is plain grey here, without Label()'s light copy, and the background mode is
    // whatever the caller has set.
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    RECT textRect = r;
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &textRect,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void StripArrow(HDC dc, const RECT& r, bool left, bool enabled) {
    FillColor(dc, r, COLOR_BTNFACE);
    Edge3d(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // A small triangle, four pixels deep.
    for (int i = 0; i < 4; ++i) {
        // Both directions use the columns cx - 2 to cx + 1 with heights of 1, 3, 5 and 7; the
        // order decides on which side the tip lies.
        int x = left ? cx - 2 + i : cx + 1 - i;
        VLine(dc, x, cy - i, cy + i + 1, color);
    }
}

}  // namespace plat::theme
