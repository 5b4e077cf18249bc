/*
 * Turns recorded drawing calls into text and picks them out by op or target. A record prints its
 * op and target first, then the fields that are filled in and the state parts flagged in `parts`,
 * in a fixed order, so dumps can be compared as strings. The recorder's queries and its dump walk
 * the records in the order they were added.
 */
#include "platform/gdi/DrawRecorder.h"

#include <cstring>
#include <sstream>

#include "platform/win/Encoding.h"

namespace plat {

namespace {

std::string Color(COLORREF c) {
    return "RGB(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

const char* PenStyle(int style) {
    static const char* const names[] = {"SOLID",      "DASH", "DOT",        "DASHDOT",
                                        "DASHDOTDOT", "NULL", "INSIDEFRAME"};
    // The names are indexed by the style value, so the table must keep the order of the PS_
    // constants up to PS_INSIDEFRAME.
    return style >= 0 && style <= PS_INSIDEFRAME ? names[style] : "?";
}

const char* BrushStyle(UINT style) {
    switch (style) {
        case BS_SOLID:
            return "SOLID";
        case BS_NULL:
            return "NULL";
        case BS_HATCHED:
            return "HATCHED";
        default:
            return "?";
    }
}

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // A line feed becomes a backslash and an n, so that drawn text cannot split a record's
        // line.
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string DrawRecord::dump() const {
    std::ostringstream o;
    // An empty target prints as "-", keeping the second column filled: Rectangle on "page" with
    // four arguments gives `Rectangle page args=(1,2,3,4)`.
    o << op << ' ' << (target.empty() ? "-" : target);
    if (!args.empty()) {
        o << " args=(";
        for (size_t i = 0; i < args.size(); ++i)
            o << (i ? "," : "") << args[i];
        o << ')';
    }
    if (!points.empty()) {
        o << " points=[";
        for (size_t i = 0; i < points.size(); ++i)
            o << (i ? " " : "") << points[i].x << ',' << points[i].y;
        o << ']';
    }
    if (!text.empty()) o << " text=" << Quoted(text);
    if (!detail.empty()) o << " detail=" << detail;
    if (parts & kPen)
        o << " pen=(" << PenStyle(state.pen.style) << ',' << state.pen.width << ',' << Color(state.pen.color)
          << ')';
    if (parts & kBrush) {
        o << " brush=(" << BrushStyle(state.brush.style) << ',' << Color(state.brush.color);
        if (state.brush.style == BS_HATCHED) o << ",hatch " << state.brush.hatch;
        o << ')';
    }
    if (parts & kFont) {
        // A face name may fill all LF_FACESIZE bytes with no terminator, hence the bounded length.
        const LOGFONTA& f = state.font;
        o << " font=(" << f.lfHeight << ',' << f.lfWidth << ',' << f.lfEscapement << ',' << f.lfWeight << ','
          << (f.lfItalic ? "italic" : "upright") << ',' << (f.lfUnderline ? "underline" : "plain")
          << ",charset " << int(f.lfCharSet) << ','
          << Quoted(AnsiToUtf8({f.lfFaceName, strnlen(f.lfFaceName, LF_FACESIZE)})) << ')';
    }
    if (parts & kTextColors)
        o << " textColor=" << Color(state.textColor) << " bkColor=" << Color(state.bkColor)
          << " bkMode=" << (state.bkMode == TRANSPARENT ? "TRANSPARENT" : "OPAQUE");
    if (parts & kFillMode) o << " fill=" << (state.polyFillMode == WINDING ? "WINDING" : "ALTERNATE");
    // An origin of (0, 0) is left out even when kOrigin is set.
    if ((parts & kOrigin) && (state.viewportOrg.x || state.viewportOrg.y))
        o << " org=(" << state.viewportOrg.x << ',' << state.viewportOrg.y << ')';
    return o.str();
}

// Returns copies, which stay valid after clear() or further add() calls.
std::vector<DrawRecord> DrawRecorder::ofOp(std::string_view op) const {
    std::vector<DrawRecord> out;
    for (const auto& r : records_)
        if (r.op == op) out.push_back(r);
    return out;
}

std::vector<DrawRecord> DrawRecorder::ofTarget(std::string_view target) const {
    std::vector<DrawRecord> out;
    for (const auto& r : records_)
        if (r.target == target) out.push_back(r);
    return out;
}

size_t DrawRecorder::count(std::string_view op) const {
    size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& r : records_)
        n += r.op == op;
    return n;
}

// Each line ends in a line feed, the last included; no records give an empty string.
std::string DrawRecorder::dump() const {
    std::string out;
    for (const auto& r : records_)
        out += r.dump() + '\n';
    return out;
}

}  // namespace plat
