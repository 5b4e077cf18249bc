/*
 * Turns style records into GDI calls on the context that BeginDraw stores in dc_ and EndDraw
 * clears; between those two calls the draw methods work, and outside them they log the call, mark
 * it refused and return E_FAIL. Each draw method logs first, then checks its arguments, then
 * converts points with toPixels and sizes with a scale taken from block_. SetBlock therefore
 * changes the size of later drawing, and SetDrawColour the colour of later texts. GDI objects made
 * for a call are deselected and deleted before it returns, so the caller's context keeps its own
 * pen, font and colours.
 */
#include "refhost/services/DisplayDevice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/win/Encoding.h"
#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ColorLibrary.h"
#include "refhost/services/FontLibrary.h"

namespace refhost {

namespace {

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(double v) {
    return static_cast<int>(std::lround(v));
}

// Each point becomes a pair [x, y], in unscaled record coordinates rather than pixels.
ordered_json PointsJson(const D_DOT* points, LONG count) {
    ordered_json out = ordered_json::array();
    for (LONG i = 0; i < count; ++i)
        out.push_back({points[i].x, points[i].y});
    return out;
}

// The log's entry of a drawing call. Its arguments are made only when the log keeps them: the
// host's own drawing (the page view, the dialogs' samples) pauses the log and draws a great deal.
template <class MakeArgs>
ordered_json& LogDrawing(const char* call, MakeArgs makeArgs) {
    // Both branches return an entry, so a caller can add "refused" to it without asking whether
    // the log is paused.
    CallLog& log = CallLog::instance();
    return log.paused() ? log.append(call) : log.append(call, makeArgs());
}

// Draws the polyline `pts` as dashes of `pattern` (pixels, on/off alternating), starting `phase`
// pixels into it.
void DrawDashed(HDC dc, const std::vector<POINT>& pts, const std::vector<double>& pattern, double phase) {
    double total = 0;
    for (double d : pattern)
        total += d;
    // A pattern without length would make the fmod below divide by zero and the drawing loop never
    // advance.
    if (total <= 0) {
        Polyline(dc, pts.data(), static_cast<int>(pts.size()));
        return;
    }
    size_t index = 0;
    double left = pattern[0];
    // Uses up the phase before drawing starts. With a pattern of 16 on, 8 off and a phase of 20,
    // the first 16 finish the dash and the other 4 go into the gap, so the line begins with the
    // remaining 4 pixels of gap.
    for (double skip = std::fmod(std::max(0.0, phase), total); skip > 0;) {
        double step = std::min(skip, left);
        skip -= step;
        left -= step;
        if (left <= 0) index = (index + 1) % pattern.size(), left = pattern[index];
    }
    // index and left live outside this loop, so a dash that is cut off by a vertex goes on round
    // the corner instead of starting afresh on each segment.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        double x0 = pts[i].x, y0 = pts[i].y;
        double dx = pts[i + 1].x - x0, dy = pts[i + 1].y - y0;
        double length = std::hypot(dx, dy), at = 0;
        // A segment of zero length never enters this loop, which also keeps the divisions by
        // length below valid.
        while (at < length) {
            double step = std::min(left, length - at);
            // Even entries are pen-down, odd ones gaps.
            if (index % 2 == 0) {
                MoveToEx(dc, Round(x0 + dx * at / length), Round(y0 + dy * at / length), nullptr);
                LineTo(dc, Round(x0 + dx * (at + step) / length), Round(y0 + dy * (at + step) / length));
            }
            at += step;
            left -= step;
            // The tolerance absorbs the rounding left by repeated subtraction; without it a dash
            // could leave a sliver too short to move the loop on.
            if (left <= 1e-9) index = (index + 1) % pattern.size(), left = pattern[index];
        }
    }
}

// Dashes are drawn one by one: a period shorter than a pixel looks solid anyway, and a line of
// more dash periods than a page could show (a tiny length coefficient, a huge coordinate) would
// take minutes. Both are drawn solid.
bool DashesWorthDrawing(const std::vector<POINT>& pts, const std::vector<double>& pattern) {
    constexpr double kMaxPeriods = 1 << 20;
    double period = 0, length = 0;
    for (double d : pattern)
        period += d;
    // Style 3 has a period of 1.8 mm, 7.2 pixels at 4 pixels per mm; with an xCoef of 1 that
    // shrinks to 0.72 and the line is drawn solid.
    if (!(period >= 1)) return false;  // NaN too
    // The coordinates are widened to double before subtracting, as the difference of two far-apart
    // LONG values could overflow.
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        length += std::hypot(double(pts[i + 1].x) - pts[i].x, double(pts[i + 1].y) - pts[i].y);
    return length / period <= kMaxPeriods;
}

}  // namespace

DisplayDevice::DisplayDevice(std::string name) : ComObject(std::move(name)) {
    // Lets GetBlock report the scale in use even before the first SetBlock.
    block_.pxPerMm = kPixelsPerMm;
}

std::vector<double> DisplayDevice::DashPattern(LONG lineStyle) {
    switch (lineStyle) {
        case 2:
            return {4.0, 2.0};
        case 3:
            return {0.6, 1.2};
        case 4:
            return {4.0, 1.2, 0.6, 1.2};
        case 5:
            return {4.0, 1.2, 0.6, 1.2, 0.6, 1.2};
        case 6:
            return {8.0, 2.0};
        default:
            // Higher numbers get a made-up but repeatable pattern: 7 gives 3 on, 2 off and 8 gives
            // 4 on, 3 off. The remainders by 5 and 3 repeat together after 15 numbers, so 22 looks
            // like 7 again.
            if (lineStyle >= 7) return {1.0 + lineStyle % 5, 1.0 + lineStyle % 3};
            return {};  // 0, 1 and unknown numbers: solid
    }
}

int DisplayDevice::HatchOf(LONG pattern) {
    if (pattern <= 0) return -1;
    static const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL,
                                  HS_BDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};
    // Pattern numbers start at 1 and wrap round the six GDI hatches, so 7 is horizontal again,
    // like 1.
    return hatches[(pattern - 1) % 6];
}

// SetBlock stores what it is given, so a zero or negative pxPerMm is replaced here, at the point
// of use, rather than collapsing the drawing to one point.
double DisplayDevice::lengthScale() const {
    return block_.pxPerMm > 0 ? block_.pxPerMm : kPixelsPerMm;
}

// At the default scale 2.5 mm becomes pixel 10. With DISPLAY_PIXEL_COORDS set the values are
// pixels already and are just rounded.
POINT DisplayDevice::toPixels(const D_DOT& p) const {
    double s = (block_.flags & DISPLAY_PIXEL_COORDS) ? 1.0 : lengthScale();
    return {Round(p.x * s), Round(p.y * s)};
}

// The device implements the parameter interface itself, so a block set through it is the one the
// draw methods read.
HRESULT DisplayDevice::GetParameters(IDisplayParameters** params) {
    CallLog::instance().append("GetParameters");
    return HandOut<IDisplayParameters>(this, params);
}

// The context is borrowed: it stays the caller's to release and must outlive the drawing up to
// EndDraw. A null one is refused and leaves an earlier context in place. The mode is logged but
// does not affect the drawing.
HRESULT DisplayDevice::BeginDraw(HDC dc, LONG mode) {
    ordered_json& entry = CallLog::instance().append("BeginDraw", {{"dc", dc != nullptr}, {"mode", mode}});
    if (dc == nullptr) {
        entry["refused"] = "no device context";
        return E_INVALIDARG;
    }
    dc_ = dc;
    return S_OK;
}

HRESULT DisplayDevice::EndDraw() {
    CallLog::instance().append("EndDraw");
    dc_ = nullptr;
    return S_OK;
}

// Sets the colour for DrawTextLine alone, since lines and areas bring colours in their own
// records. It lasts until the next call, across EndDraw too.
HRESULT DisplayDevice::SetDrawColour(double reserved, LONG color) {
    CallLog::instance().append("SetDrawColour", {{"reserved", reserved}, {"color", color}});
    textColor_ = color;
    return S_OK;
}

// Builds a font for this one call, draws the text with its origin at (x, y) and puts the context
// back as it was. Bits 1, 2 and 4 of the style mean bold, italic and underline, so 3 is bold
// italic. The angle is in degrees, counter-clockwise.
HRESULT DisplayDevice::DrawTextLine(double x, double y, double height, double width, const WCHAR* text,
                                    short font, short style, double angle, double spacing, LONG reserved) {
    // Guards against building a string from null; such a call is logged with an empty text and
    // then refused.
    std::u16string wide = text ? std::u16string(text) : std::u16string();
    ordered_json& entry = LogDrawing("DrawTextLine", [&] {
        return ordered_json{{"x", x},
                            {"y", y},
                            {"height", height},
                            {"width", width},
                            {"text", plat::Utf16ToUtf8(wide)},
                            {"font", font},
                            {"style", style},
                            {"angle", angle},
                            {"spacing", spacing},
                            {"reserved", reserved}};
    });
    if (dc_ == nullptr || text == nullptr) {
        entry["refused"] = dc_ ? "no text" : "not between BeginDraw and EndDraw";
        return E_FAIL;
    }
    // In pixel coordinates (the previews) a text's sizes are pixels too: the text page centres
    // its sample by moving it up half its height in pixels.
    double scale = (block_.flags & DISPLAY_PIXEL_COORDS) ? 1.0 : lengthScale();
    LOGFONTA lf{};
    // A negative height asks GDI for the character height without the internal leading: 5 mm at 4
    // pixels per mm gives -20. The minimum of 1 matters because 0 would mean GDI's default size.
    lf.lfHeight = -std::max(1, Round(height * scale));
    // GDI wants an average character width, taken here as half the given width: 5 mm at 4 pixels
    // per mm gives 10. Zero leaves the width to GDI, which keeps the face's own proportions.
    lf.lfWidth = width > 0 ? std::max(1, Round(width * scale * 0.5)) : 0;
    // GDI counts angles in tenths of a degree, so 30 degrees is 300.
    lf.lfEscapement = Round(angle * 10.0);
    lf.lfOrientation = lf.lfEscapement;
    lf.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (style & 2) ? 1 : 0;
    lf.lfUnderline = (style & 4) ? 1 : 0;
    std::optional<FontFace> face = FontOf(font);
    // Face 0 is in the library's table, so face holds a value from here on.
    if (!face) face = FontOf(0);
    lf.lfCharSet = face->chinese ? GB2312_CHARSET : ANSI_CHARSET;
    plat::CopyToField(lf.lfFaceName, sizeof(lf.lfFaceName), face->name);

    HFONT hfont = CreateFontIndirect(&lf);
    HGDIOBJ oldFont = SelectObject(dc_, hfont);
    // A colour number without a screen colour falls back to black, so the text still shows; lines
    // and fills are left out in that case.
    COLORREF oldColor = SetTextColor(dc_, ScreenColor(textColor_).value_or(RGB(0, 0, 0)));
    int oldMode = SetBkMode(dc_, TRANSPARENT);

    POINT at = toPixels({x, y});
    std::string gbk = plat::Utf16ToAnsi(wide);
    // Without extra spacing GDI can place the whole string in one call.
    if (spacing == 0) {
        TextOutA(dc_, at.x, at.y, gbk.c_str(), static_cast<int>(gbk.size()));
    } else {
        // Character by character, each advanced by its width and the spacing along the baseline.
        double a = angle * std::numbers::pi / 180.0, along = 0;
        for (size_t i = 0; i < gbk.size();) {
            // Steps by whole characters, as a Chinese one takes two bytes in GBK and would be
            // garbled if split.
            size_t len = plat::GbkCharLength(gbk, i);
            SIZE size{};
            // The extent is measured as if the text ran level, so cx is the advance along the
            // baseline at whatever angle.
            GetTextExtentPoint32A(dc_, gbk.c_str() + i, static_cast<int>(len), &size);
            // Pixel y grows downwards, hence the minus: at 90 degrees, an advance of 10 moves the
            // next character 10 pixels up.
            TextOutA(dc_, Round(at.x + along * std::cos(a)), Round(at.y - along * std::sin(a)),
                     gbk.c_str() + i, static_cast<int>(len));
            along += size.cx + spacing * scale;
            i += len;
        }
    }
    SetBkMode(dc_, oldMode);
    SetTextColor(dc_, oldColor);
    // GDI does not delete a font that is still selected, so the old one goes back first.
    SelectObject(dc_, oldFont);
    DeleteObject(hfont);
    return S_OK;
}

// points holds the rings end to end and counts the length of each: counts of 5 and 4 mean points 0
// to 4, then 5 to 8. Returns S_FALSE when no ring encloses anything.
HRESULT DisplayDevice::DrawArea(const D_DOT* points, const LONG* counts, LONG parts,
                                const PATTERN_INFOstruct* fill, LONG reserved) {
    LONG total = 0;
    bool countsOk = counts != nullptr && parts > 0;
    // Stops at the first negative count. The total is used only while countsOk holds, so a bad
    // list never decides how many points are read.
    for (LONG i = 0; countsOk && i < parts; ++i) {
        if (counts[i] < 0) countsOk = false;
        total += counts[i];
    }
    ordered_json& entry = LogDrawing("DrawArea", [&] {
        ordered_json args = {
            {"points", points && countsOk ? PointsJson(points, total) : ordered_json(nullptr)}};
        args["counts"] = ordered_json::array();
        for (LONG i = 0; counts && i < parts; ++i)
            args["counts"].push_back(counts[i]);
        args["fill"] = fill ? ToJson(*fill) : ordered_json(nullptr);
        args["reserved"] = reserved;
        return args;
    });
    if (dc_ == nullptr || points == nullptr || fill == nullptr || !countsOk) {
        entry["refused"] = dc_ ? "no points, counts or fill" : "not between BeginDraw and EndDraw";
        return E_FAIL;
    }

    // The rings combined with alternate filling: a ring inside another is a hole.
    HRGN area = nullptr;
    const D_DOT* ring = points;
    // The step moves ring on by the current count before i changes, and a skipped ring passes
    // through it too: with counts 5, 2, 4 the third ring still starts at point 7.
    for (LONG i = 0; i < parts; ring += counts[i], ++i) {
        if (counts[i] < 3) continue;
        std::vector<POINT> px;
        for (LONG k = 0; k < counts[i]; ++k)
            px.push_back(toPixels(ring[k]));
        HRGN part = CreatePolygonRgn(px.data(), static_cast<int>(px.size()), ALTERNATE);
        if (!area) {
            area = part;
        } else {
            // XOR drops what two rings share, so a ring within another cuts a hole and a third
            // inside that is filled again; rings lying apart are simply both kept. The result goes
            // into area, so part is ours to delete.
            CombineRgn(area, area, part, RGN_XOR);
            DeleteObject(part);
        }
    }
    if (!area) return S_FALSE;

    std::optional<COLORREF> fillColor = ScreenColor(fill->fillColor);
    // The solid fill comes first so that the hatch and the outline land on top of it.
    if (fill->fillMode == 0 && fillColor) {
        HBRUSH brush = CreateSolidBrush(*fillColor);
        FillRgn(dc_, area, brush);
        DeleteObject(brush);
    }
    std::optional<COLORREF> patColor = ScreenColor(fill->patColor);
    int hatch = HatchOf(fill->pattern);
    if (hatch >= 0 && patColor) {
        // Leaves the gaps between hatch lines unpainted, so the solid fill shows through.
        int oldMode = SetBkMode(dc_, TRANSPARENT);
        HBRUSH brush = CreateHatchBrush(hatch, *patColor);
        FillRgn(dc_, area, brush);
        DeleteObject(brush);
        SetBkMode(dc_, oldMode);
    }
    if (fill->outline && patColor) {
        HBRUSH brush = CreateSolidBrush(*patColor);
        // The pen width counts quarter millimetres: 2 gives 0.5 mm, 2 pixels at the default scale.
        // FrameRgn paints this border inside the area's edge, holes included.
        int w = std::max(1, Round(fill->penWidth * 0.25 * lengthScale()));
        FrameRgn(dc_, area, brush, w, w);
        DeleteObject(brush);
    }
    DeleteObject(area);
    return S_OK;
}

HRESULT DisplayDevice::DrawLine(const D_DOT* points, LONG count, const LINSTYLE_INFOstruct* line,
                                LONG reserved) {
    ordered_json& entry = LogDrawing("DrawLine", [&] {
        return ordered_json{
            {"points", points && count > 0 ? PointsJson(points, count) : ordered_json(nullptr)},
            {"line", line ? ToJson(*line) : ordered_json(nullptr)},
            {"reserved", reserved}};
    });
    if (dc_ == nullptr || points == nullptr || line == nullptr || count < 0) {
        entry["refused"] = dc_ ? "no points or line style" : "not between BeginDraw and EndDraw";
        return E_FAIL;
    }
    std::optional<COLORREF> color = ScreenColor(line->color);
    // Nothing to draw is not a failure: S_FALSE tells it apart from refused arguments.
    if (count < 2 || !color) return S_FALSE;

    std::vector<POINT> px;
    for (LONG i = 0; i < count; ++i)
        px.push_back(toPixels(points[i]));
    // Pen width, dashes and phase stay in millimetres even when the points are given in pixels.
    double scale = lengthScale();
    HPEN pen = CreatePen(PS_SOLID, std::max(1, Round(line->width * scale)), *color);
    HGDIOBJ oldPen = SelectObject(dc_, pen);
    // xCoef is in tenths: 25 stretches the dashes 2.5 times; zero or less leaves them unstretched.
    double coef = line->xCoef > 0 ? line->xCoef / 10.0 : 1.0;
    std::vector<double> pattern = DashPattern(line->lineStyle);
    // From millimetres to pixels: style 2 with xCoef 10 at 4 pixels per mm turns 4 on, 2 off into
    // 16 on, 8 off.
    for (double& d : pattern)
        d *= coef * scale;
    if (pattern.empty() || !DashesWorthDrawing(px, pattern))
        Polyline(dc_, px.data(), static_cast<int>(px.size()));
    else
        DrawDashed(dc_, px, pattern, line->patternPhase * scale);
    SelectObject(dc_, oldPen);
    DeleteObject(pen);
    return S_OK;
}

HRESULT DisplayDevice::GetBlock(DISPLAY_PARAMS* block) {
    CallLog::instance().append("GetBlock");
    if (block == nullptr) return E_POINTER;
    *block = block_;
    return S_OK;
}

// Accepts the block unchecked; lengthScale copes with an unusable pxPerMm.
HRESULT DisplayDevice::SetBlock(DISPLAY_PARAMS block) {
    WORD flags = block.flags;  // copies: the block is packed
    double pxPerMm = block.pxPerMm;
    CallLog::instance().append("SetBlock", {{"flags", flags}, {"pxPerMm", pxPerMm}});
    block_ = block;
    return S_OK;
}

// The window is just remembered for window(); drawing still goes to the context given to
// BeginDraw.
HRESULT DisplayDevice::AttachWindow(HWND window) {
    CallLog::instance().append("AttachWindow", {{"window", window != nullptr}});
    window_ = window;
    return S_OK;
}

}  // namespace refhost
