/*
 * Draws a north-arrow template by walking its items in index order, so later items cover earlier
 * ones. DrawNArrowTemplate sets up a UnitSquare and the shared pen and empty brush, then DrawItem
 * reads each item by its type and maps its coordinates to pixels through that square. Items that
 * need a brush or font of their own select it and put the old one back, so the next item finds the
 * shared setup again.
 */
#include "refhost/dialogs/NArrowDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/win/Encoding.h"
#include "refhost/bodies/NArrowPoints.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

// The template's unit square (-0.5 to 0.5, y up) on a square of `size` pixels at `origin`,
// turned anticlockwise by `angle` degrees about it.
struct UnitSquare {
    POINT origin;  // the centre
    int size;
    double angle = 0;
    POINT at(double x, double y) const {
        // The turn is done with y up and the flip to screen coordinates comes last, which keeps it
        // anticlockwise on screen. With size 100 and angle 90, the point (0.5, 0) becomes (0, 0.5)
        // and lands 50 pixels above the origin.
        double a = angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        double tx = x * c - y * s, ty = x * s + y * c;
        return {origin.x + static_cast<LONG>(std::lround(tx * size)),
                origin.y - static_cast<LONG>(std::lround(ty * size))};
    }
    int length(double share) const { return static_cast<int>(std::lround(share * size)); }
};

std::vector<POINT> Pixels(const UnitSquare& u, const std::vector<D_DOT>& points) {
    std::vector<POINT> out;
    for (const D_DOT& p : points)
        out.push_back(u.at(p.x, p.y));
    return out;
}

void DrawText(CDC& dc, const UnitSquare& u, const CNArrowItem_Ch& item, COLORREF color) {
    LOGFONTA lf{};
    // A negative height asks GDI for the character height without internal leading. Zero would
    // mean a default size, hence the minimum of 1.
    lf.lfHeight = -std::max(1, u.length(item.m_heightRatio));
    lf.lfCharSet = GB2312_CHARSET;
    // GDI counts these angles in tenths of a degree, anticlockwise, so the text turns with the
    // square.
    lf.lfEscapement = lf.lfOrientation = static_cast<LONG>(std::lround(u.angle * 10));
    plat::CopyToField(lf.lfFaceName, sizeof(lf.lfFaceName), "宋体");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    POINT p = u.at(item.m_x, item.m_y);
    std::string_view text = FieldText(item.m_text, sizeof(item.m_text));
    dc.TextOut(p.x, p.y, text.data(), static_cast<int>(text.size()));
    // The font must leave the context before the local CFont is destroyed.
    dc.SelectObject(old);
}

void DrawArc(CDC& dc, const UnitSquare& u, const CNArrowItem_Arc& item) {
    double from = item.m_startAngle, to = item.m_endAngle;
    // An arc may run across 0 degrees: 350 to 10 becomes 350 to 370, a sweep of 20 degrees instead
    // of one backwards through 340.
    if (to < from) to += 360;
    std::vector<POINT> points;
    // 33 points make 32 chords with both ends included; for 0 to 90 degrees, i = 16 falls on 45.
    for (int i = 0; i <= 32; ++i) {
        double a = (from + (to - from) * i / 32) * std::numbers::pi / 180;
        points.push_back(
            u.at(item.m_cx + item.m_radius * std::cos(a), item.m_cy + item.m_radius * std::sin(a)));
    }
    dc.Polyline(points.data(), static_cast<int>(points.size()));
}

void DrawItem(CDC& dc, const UnitSquare& u, const CNArrowTmpl& tmpl, short index, COLORREF color) {
    switch (tmpl.GetItemType(index)) {
        case NARROW_ITEM_TEXT: {
            CNArrowItem_Ch item;
            if (tmpl.GetItem(index, item) == 0) DrawText(dc, u, item, color);
            break;
        }
        case NARROW_ITEM_ARC: {
            CNArrowItem_Arc item;
            if (tmpl.GetItem(index, item) == 0) DrawArc(dc, u, item);
            break;
        }
        case NARROW_ITEM_CIRCLE: {
            CNArrowItem_Cir item;
            if (tmpl.GetItem(index, item) != 0) break;
            POINT c = u.at(item.m_cx, item.m_cy);
            int r = u.length(item.m_radius);
            CBrush fill(color);
            CGdiObject* old = item.m_filled ? dc.SelectObject(&fill) : dc.SelectStockObject(NULL_BRUSH);
            // Ellipse leaves out the right and bottom edges of its box, so the extra pixel keeps
            // the circle symmetrical about its centre, 2r + 1 pixels wide.
            dc.Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
            dc.SelectObject(old);
            break;
        }
        case NARROW_ITEM_LINE: {
            CNArrowItem_Lin item;
            if (tmpl.GetItem(index, item) != 0) break;
            std::vector<POINT> points = Pixels(u, ReadPoints(item.m_points, item.m_pointNum));
            if (points.size() >= 2) dc.Polyline(points.data(), static_cast<int>(points.size()));
            break;
        }
        case NARROW_ITEM_POLYGON: {
            CNArrowItem_Poly item;
            if (tmpl.GetItem(index, item) != 0) break;
            std::vector<POINT> points = Pixels(u, ReadPoints(item.m_points, item.m_pointNum));
            if (points.size() < 2) break;
            if (!item.m_filled) {
                dc.Polyline(points.data(), static_cast<int>(points.size()));
                break;
            }
            CBrush fill(color);
            CBrush* old = dc.SelectObject(&fill);
            dc.Polygon(points.data(), static_cast<int>(points.size()));
            dc.SelectObject(old);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void DrawNArrowTemplate(CDC& dc, const CRect& box, const CNArrowTmpl& tmpl, COLORREF color, double angle) {
    // The smaller side sets the scale: a box of 120 by 80 gives a centred square of 80 pixels.
    UnitSquare u{box.CenterPoint(), std::min(box.Width(), box.Height()), angle};
    CPen pen(PS_SOLID, 1, color);
    CPen* oldPen = dc.SelectObject(&pen);
    // Without a fill by default, circles and other closed shapes stay hollow unless the item asks
    // for one.
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    for (short i = 0; i < tmpl.GetItemNum(); ++i)
        DrawItem(dc, u, tmpl, i, color);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

}  // namespace refhost
