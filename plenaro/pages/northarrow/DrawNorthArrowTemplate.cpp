#include "plenaro/pages/northarrow/DrawNorthArrowTemplate.h"

#include <cmath>
#include <cstring>
#include <new>
#include <numbers>
#include <vector>

namespace {

// Truncation toward zero, held to a range that keeps later pixel arithmetic in int; NaN gives 0.
// Template values come from documents and databases, so they are not trusted to be in range.
int Trunc(double v) {
    constexpr double kLimit = 1 << 30;
    if (!(v == v)) return 0;
    if (v > kLimit) return static_cast<int>(kLimit);
    if (v < -kLimit) return -static_cast<int>(kLimit);
    return static_cast<int>(v);
}

int Round(double v) {
    return Trunc(v + 0.5);
}

// Template units to turned pixel positions for one drawing box and angle.
class BoxMapping {
public:
    BoxMapping(const RECT& box, double angle)
        : left_(box.left),
          bottom_(box.bottom),
          width_(box.right - box.left),
          height_(box.bottom - box.top),
          cx_(box.left + width_ / 2.0),
          cy_(box.bottom - height_ / 2.0),
          cos_(std::cos(angle)),
          sin_(std::sin(angle)) {}

    double width() const { return width_; }
    double height() const { return height_; }

    // The turned pixel position of a template point, not rounded.
    void map(double x, double y, double* px, double* py) const {
        double dx = left_ + width_ * (x + 0.5) - cx_;
        double dy = bottom_ - height_ * (y + 0.5) - cy_;
        *px = cx_ + dx * cos_ + dy * sin_;
        *py = cy_ + dy * cos_ - dx * sin_;
    }
    POINT mapRounded(double x, double y) const {
        double px = 0, py = 0;
        map(x, y, &px, &py);
        return {Round(px), Round(py)};
    }

private:
    double left_, bottom_, width_, height_, cx_, cy_, cos_, sin_;
};

// Reads the points of a line or polygon item from its record store, all records in one read into
// `records`. Only records the store really holds are read, so a count larger than the store cannot
// reach past its end. False when the arrays cannot be allocated.
bool CopyPoints(CRecordStore& store, LONG count, const BoxMapping& map, std::vector<D_DOT>& records,
                std::vector<POINT>* out) {
    LONG held = store.GetLength() / NARROW_POINT_RECORD_SIZE;
    LONG n = count < held ? count : held;
    out->clear();
    if (n <= 0) return true;
    try {
        records.resize(static_cast<size_t>(n));
        out->reserve(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    static_assert(sizeof(D_DOT) == NARROW_POINT_RECORD_SIZE);
    if (store.Seek(0) < 0) return true;
    const LONG got = store.Read(records.data(), n * NARROW_POINT_RECORD_SIZE) / NARROW_POINT_RECORD_SIZE;
    for (LONG i = 0; i < got; ++i)
        out->push_back(map.mapRounded(records[static_cast<size_t>(i)].x, records[static_cast<size_t>(i)].y));
    return true;
}

void DrawOpenPolyline(CDC* dc, const std::vector<POINT>& points, COLORREF colour) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* oldPen = dc->SelectObject(&pen);
    dc->MoveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i)
        dc->LineTo(points[i]);
    dc->SelectObject(oldPen);
}

void DrawText(CDC* dc, const CNArrowItem_Ch& item, const BoxMapping& map, double angle, COLORREF colour) {
    POINT at = map.mapRounded(item.m_x, item.m_y);
    LOGFONTA lf{};
    ::GetObject(::GetCurrentObject(dc->GetSafeHdc(), OBJ_FONT), sizeof lf, &lf);  // the context's font
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfHeight = Trunc(map.height() * item.m_heightRatio);
    lf.lfWidth = Trunc(map.width() * item.m_widthRatio);
    lf.lfEscapement = Trunc(angle * 180.0 / std::numbers::pi * 10.0);
    std::memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
    std::strcpy(lf.lfFaceName, "宋体");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc->SelectObject(&font);
    dc->SetTextColor(colour);
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(at.x, at.y, item.m_text, static_cast<int>(strnlen(item.m_text, sizeof(item.m_text))));
    dc->SelectObject(oldFont);
}

void DrawCircle(CDC* dc, const CNArrowItem_Cir& item, const BoxMapping& map, COLORREF colour,
                COLORREF backColour) {
    double cx = 0, cy = 0;
    map.map(item.m_cx, item.m_cy, &cx, &cy);
    double r = map.width() * item.m_radius;
    int left = Trunc(cx - r + 0.5), top = Trunc(cy - r + 0.5);
    int right = Trunc(cx + r + 0.5), bottom = Trunc(cy + r + 0.5);
    if (item.m_filled == 1) {
        CRgn region;
        region.CreateEllipticRgn(left, top, right, bottom);
        CBrush brush(colour);
        dc->FillRgn(&region, &brush);
        return;
    }
    CPen pen(PS_SOLID, 1, colour);
    CBrush brush(backColour);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Ellipse(left, top, right, bottom);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
}

// What one drawing reuses from item to item: the fetched items and the point arrays, so that
// their storage is allocated once a drawing rather than once an item.
struct Scratch {
    CNArrowItem_Ch text;
    CNArrowItem_Cir circle;
    CNArrowItem_Lin line;
    CNArrowItem_Poly polygon;
    std::vector<D_DOT> records;
    std::vector<POINT> points;
};

// Draws item `index` of the template fetched into `item` by `draw`; an item the template cannot
// give is drawn empty, never as the one fetched before it.
template <class Item, class Draw>
void FetchAndDraw(const CNArrowTmpl& tmpl, short index, Item& item, Draw draw) {
    if (tmpl.GetItem(index, item) == 0) {
        draw(item);
        return;
    }
    Item empty;
    draw(empty);
}

void DrawPolygon(CDC* dc, CNArrowItem_Poly& item, const BoxMapping& map, COLORREF colour, Scratch& scratch) {
    std::vector<POINT>& points = scratch.points;
    if (item.m_pointNum <= 0 || !CopyPoints(item.m_points, item.m_pointNum, map, scratch.records, &points) ||
        points.empty())
        return;
    if (item.m_filled != 1) {
        DrawOpenPolyline(dc, points, colour);
        return;
    }
    // The last point repeats the first in stored polygons, so the region is made without it.
    CRgn region;
    region.CreatePolygonRgn(points.data(), static_cast<int>(points.size()) - 1, ALTERNATE);
    CBrush brush(colour & 0x00FFFFFF);
    if (region.GetSafeHandle()) dc->FillRgn(&region, &brush);
}

void DrawLine(CDC* dc, CNArrowItem_Lin& item, const BoxMapping& map, COLORREF colour, Scratch& scratch) {
    if (item.m_pointNum <= 0 ||
        !CopyPoints(item.m_points, item.m_pointNum, map, scratch.records, &scratch.points) ||
        scratch.points.empty())
        return;
    DrawOpenPolyline(dc, scratch.points, colour);
}

}  // namespace

bool NorthArrowDrawingBox(const RECT& rect, double ratio, RECT* box) {
    if (ratio < 0) return false;
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    RECT s = rect;  // the largest centred square
    if (h < w) {
        s.left += (w - h) / 2;
        s.right -= (w - h) / 2;
    } else if (h > w) {
        s.top += (h - w) / 2;
        s.bottom -= (h - w) / 2;
    }
    const int sw = s.right - s.left, sh = s.bottom - s.top;
    RECT d{};
    if (ratio > 1) {  // tall box
        d.top = s.top + (2 * h) / 20;
        d.bottom = s.bottom - (2 * h) / 20;
        double l = (sh - (4 * h) / 20) / ratio;
        d.left = Trunc((sw - l) * 0.5 + s.left);
        d.right = Trunc(l + d.left);
    } else if (ratio < 1) {  // wide box
        d.left = s.left + (2 * w) / 20;
        d.right = s.right - (2 * w) / 20;
        double m = (sw - (4 * w) / 20) * ratio;
        d.top = Trunc((sh - m) * 0.5 + s.top);
        d.bottom = Trunc(m + d.top);
    } else {  // the margins here come from the whole rectangle, not from the square
        d.left = Trunc(s.left + w * 3.5 / 20);
        d.right = Trunc(s.right - w * 3.5 / 20);
        d.top = Trunc(s.top + h * 3.5 / 20);
        d.bottom = Trunc(s.bottom - h * 3.5 / 20);
    }
    *box = d;
    return true;
}

bool DrawNorthArrowTemplate(CDC* surface, const CNArrowTmpl* tmpl, const RECT& previewRect, double ratio,
                            double angle, COLORREF colour, COLORREF backColour) {
    if (surface == nullptr || surface->GetSafeHdc() == nullptr || tmpl == nullptr) return false;
    RECT box{};
    if (!NorthArrowDrawingBox(previewRect, ratio, &box)) return true;
    const BoxMapping map(box, angle);

    Scratch scratch;
    const short count = tmpl->GetItemNum();
    for (short i = 0; i < count; ++i) {
        switch (tmpl->GetItemType(i)) {
            case NARROW_ITEM_TEXT:
                FetchAndDraw(*tmpl, i, scratch.text,
                             [&](CNArrowItem_Ch& text) { DrawText(surface, text, map, angle, colour); });
                break;
            case NARROW_ITEM_CIRCLE:
                FetchAndDraw(*tmpl, i, scratch.circle, [&](CNArrowItem_Cir& circle) {
                    DrawCircle(surface, circle, map, colour, backColour);
                });
                break;
            case NARROW_ITEM_LINE:
                FetchAndDraw(*tmpl, i, scratch.line,
                             [&](CNArrowItem_Lin& line) { DrawLine(surface, line, map, colour, scratch); });
                break;
            case NARROW_ITEM_POLYGON:
                FetchAndDraw(*tmpl, i, scratch.polygon, [&](CNArrowItem_Poly& polygon) {
                    DrawPolygon(surface, polygon, map, colour, scratch);
                });
                break;
            default:  // arcs and unknown kinds are passed over
                break;
        }
    }
    return true;
}
