// The recording back end: every drawing call on a context that reports to a recorder is kept as a
// record (its name, its arguments, its points and text, and the state the call drew with), so
// tests can check what a page drew without looking at pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace plat {

struct RecordedPen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
    bool operator==(const RecordedPen&) const = default;
};

struct RecordedBrush {
    UINT style = BS_SOLID;
    COLORREF color = 0xFFFFFF;
    int hatch = 0;
    bool operator==(const RecordedBrush&) const = default;
};

// The state a call drew with. For calls that take a brush (FillRect, FillRgn, ...) `brush` is that
// brush; for object calls (CreatePen, DeleteObject, ...) the part of the object's kind holds the
// object's own values.
struct DrawState {
    RecordedPen pen;
    RecordedBrush brush;
    LOGFONTA font{};
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = OPAQUE;
    int polyFillMode = ALTERNATE;
    POINT viewportOrg{};
};

struct DrawRecord {
    // Which parts of `state` matter for the call (and appear in dump()).
    enum Part : unsigned { kPen = 1, kBrush = 2, kFont = 4, kTextColors = 8, kOrigin = 16, kFillMode = 32 };

    std::string op;      // the API name: "Rectangle", "TextOut", "CreatePen", ...
    std::string target;  // the context's name; empty for object calls
    std::vector<int> args;
    std::vector<POINT> points;  // polylines, polygons, polygon regions (logical coordinates)
    std::string text;           // drawn text, UTF-8
    std::string detail;         // region shape ("rect", "ellipse", "polygon", "combined"); blit source
    DrawState state;
    unsigned parts = 0;

    // One line: op, target, then the non-empty fields and the parts of the state that matter.
    std::string dump() const;
};

class DrawRecorder {
public:
    void add(DrawRecord record) { records_.push_back(std::move(record)); }
    const std::vector<DrawRecord>& records() const { return records_; }
    std::vector<DrawRecord> ofOp(std::string_view op) const;
    std::vector<DrawRecord> ofTarget(std::string_view target) const;
    size_t count(std::string_view op) const;
    void clear() { records_.clear(); }
    // Every record's dump(), one a line.
    std::string dump() const;

private:
    std::vector<DrawRecord> records_;
};

}  // namespace plat
