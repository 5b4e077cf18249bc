// The drawing items of a north-arrow template (drawing-template library). Coordinates are in the
// template's unit square: x and y from -0.5 to 0.5, origin at the centre, y growing upwards.
#pragma once

#include "host/HostApi.h"
#include "host/bodies/CRecordStore.h"

// Item kinds reported by CNArrowTmpl::GetItemType.
enum : signed char {
    NARROW_ITEM_TEXT = 1,
    NARROW_ITEM_ARC = 2,
    NARROW_ITEM_CIRCLE = 3,
    NARROW_ITEM_LINE = 4,
    NARROW_ITEM_POLYGON = 5,
};

class HOST_API CNArrowItem {
public:
    virtual ~CNArrowItem();
    virtual signed char GetType() const = 0;
    virtual CNArrowItem* Clone() const = 0;
    // Copies `other` into this item; false, and nothing changed, when it is of another kind.
    virtual bool CopyFrom(const CNArrowItem& other) = 0;

protected:
    CNArrowItem() = default;
    CNArrowItem(const CNArrowItem&) = default;
    CNArrowItem& operator=(const CNArrowItem&) = default;
};

// A text: its anchor, its size as shares of the drawing box, and the text.
class HOST_API CNArrowItem_Ch : public CNArrowItem {
public:
    CNArrowItem_Ch();
    ~CNArrowItem_Ch() override;
    signed char GetType() const override;
    CNArrowItem* Clone() const override;
    bool CopyFrom(const CNArrowItem& other) override;

    double m_x, m_y;      // anchor
    float m_heightRatio;  // share of the box height
    float m_widthRatio;   // share of the box width
    char m_text[64];      // GBK, NUL-terminated
};

// An arc of a circle; angles in degrees, anticlockwise from the x axis.
class HOST_API CNArrowItem_Arc : public CNArrowItem {
public:
    CNArrowItem_Arc();
    ~CNArrowItem_Arc() override;
    signed char GetType() const override;
    CNArrowItem* Clone() const override;
    bool CopyFrom(const CNArrowItem& other) override;

    double m_cx, m_cy;
    double m_radius;  // share of the box width
    double m_startAngle, m_endAngle;
};

class HOST_API CNArrowItem_Cir : public CNArrowItem {
public:
    CNArrowItem_Cir();
    ~CNArrowItem_Cir() override;
    signed char GetType() const override;
    CNArrowItem* Clone() const override;
    bool CopyFrom(const CNArrowItem& other) override;

    double m_cx, m_cy;
    double m_radius;  // share of the box width
    BYTE m_filled;    // 1 filled
};

// An open polyline. Its points are 16-byte records (D_DOT) in the point store: point i is read by
// seeking to i * 16 and reading one record.
class HOST_API CNArrowItem_Lin : public CNArrowItem {
public:
    CNArrowItem_Lin();
    ~CNArrowItem_Lin() override;
    signed char GetType() const override;
    CNArrowItem* Clone() const override;
    bool CopyFrom(const CNArrowItem& other) override;

    LONG m_pointNum;
    CRecordStore m_points;
};

// A polygon, filled or drawn as an open polyline; points as for a line item.
class HOST_API CNArrowItem_Poly : public CNArrowItem {
public:
    CNArrowItem_Poly();
    ~CNArrowItem_Poly() override;
    signed char GetType() const override;
    CNArrowItem* Clone() const override;
    bool CopyFrom(const CNArrowItem& other) override;

    BYTE m_filled;  // 1 filled
    LONG m_pointNum;
    CRecordStore m_points;
};

inline constexpr LONG NARROW_POINT_RECORD_SIZE = 16;
