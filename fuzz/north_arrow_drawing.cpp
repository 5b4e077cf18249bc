// The north-arrow template drawing, from random items: texts, arcs, circles, lines and polygons
// (and kinds no template class makes) with any values, NaNs, infinities and huge numbers included,
// drawn into any rectangle with any ratio, angle and colours. The drawing returns true and gives
// back every pen, brush and font it made.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "host/Host.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Surface.h"
#include "plenaro/pages/northarrow/DrawNorthArrowTemplate.h"

namespace {

constexpr int kMaxItems = 24;
constexpr int kMaxPoints = 48;

// A kind the drawing must pass over.
class OtherItem : public CNArrowItem {
public:
    explicit OtherItem(signed char type) : type_(type) {}
    signed char GetType() const override { return type_; }
    CNArrowItem* Clone() const override { return new OtherItem(*this); }
    bool CopyFrom(const CNArrowItem& other) override { return other.GetType() == type_; }

private:
    signed char type_;
};

// Points as the drawing reads them: a count (which may disagree with the store) and 16-byte
// records.
template <class Item>
void TakePoints(fuzz::FuzzInput& in, Item& item) {
    int stored = in.within(0, kMaxPoints);
    for (int i = 0; i < stored; ++i) {
        D_DOT p{in.take<double>(), in.take<double>()};
        item.m_points.Write(&p, sizeof p);
    }
    item.m_pointNum = in.take<uint8_t>() % 4 == 0 ? in.take<LONG>() : stored;
}

std::unique_ptr<CNArrowItem> TakeItem(fuzz::FuzzInput& in) {
    switch (signed char kind = static_cast<signed char>(in.within(0, 7))) {
        case NARROW_ITEM_TEXT: {
            auto t = std::make_unique<CNArrowItem_Ch>();
            t->m_x = in.take<double>();
            t->m_y = in.take<double>();
            t->m_heightRatio = in.take<float>();
            t->m_widthRatio = in.take<float>();
            std::string text = in.text(sizeof t->m_text - 1);
            std::memset(t->m_text, 0, sizeof t->m_text);
            std::memcpy(t->m_text, text.data(), text.size());
            return t;
        }
        case NARROW_ITEM_ARC: {
            auto a = std::make_unique<CNArrowItem_Arc>();
            a->m_cx = in.take<double>();
            a->m_radius = in.take<double>();
            return a;
        }
        case NARROW_ITEM_CIRCLE: {
            auto c = std::make_unique<CNArrowItem_Cir>();
            c->m_cx = in.take<double>();
            c->m_cy = in.take<double>();
            c->m_radius = in.take<double>();
            c->m_filled = in.take<uint8_t>();
            return c;
        }
        case NARROW_ITEM_LINE: {
            auto l = std::make_unique<CNArrowItem_Lin>();
            TakePoints(in, *l);
            return l;
        }
        case NARROW_ITEM_POLYGON: {
            auto p = std::make_unique<CNArrowItem_Poly>();
            p->m_filled = in.take<uint8_t>();
            TakePoints(in, *p);
            return p;
        }
        default:
            return std::make_unique<OtherItem>(kind);
    }
}

}  // namespace

// Input: the rectangle (four 16-bit numbers), ratio and angle (doubles), two colours, the item
// count, then the items.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzInput in(data, size);
    RECT rect{in.take<int16_t>(), in.take<int16_t>(), in.take<int16_t>(), in.take<int16_t>()};
    double ratio = in.take<double>(), angle = in.take<double>();
    COLORREF colour = in.take<uint32_t>(), back = in.take<uint32_t>();
    CNArrowTmpl tmpl;
    int count = in.within(0, kMaxItems);
    for (int i = 0; i < count && !in.empty(); ++i)
        tmpl.AddItem(*TakeItem(in));

    static auto surface = std::make_shared<plat::Surface>(160, 160);
    size_t objects = plat::LiveGdiObjectCount();
    CDC dc;
    dc.Attach(plat::CreateSurfaceDC(surface, {}, {0, 0, 160, 160}, nullptr, "fuzz"));
    if (!DrawNorthArrowTemplate(&dc, &tmpl, rect, ratio, angle, colour, back))
        fuzz::Fail("the drawing refused a template");
    plat::DestroySurfaceDC(dc.Detach());
    if (plat::LiveGdiObjectCount() != objects) fuzz::Fail("the drawing kept a pen, brush or font");
    return 0;
}
