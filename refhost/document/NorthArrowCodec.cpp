/*
 * Converts a north arrow's box, style and template between JSON and the element. On reading, the
 * "type" text of an item picks the class to build, and the finished item is handed to the
 * template. On writing, the template's type code picks an empty object, GetItem fills it, and its
 * runtime class then decides the field names. A new kind of item therefore has to be added to both
 * type chains and to the switch.
 */
#include "refhost/document/NorthArrowCodec.h"

#include <limits>
#include <memory>

#include "refhost/bodies/NArrowPoints.h"
#include "refhost/document/CodecFields.h"

namespace refhost {

namespace {

// Reads "type" first because it decides which other fields are asked for; an unknown type throws
// before the item reaches the template.
std::unique_ptr<CNArrowItem> ReadArrowItem(ObjectReader in) {
    std::string type = in.text("type");
    std::unique_ptr<CNArrowItem> result;
    if (type == "text") {
        auto t = std::make_unique<CNArrowItem_Ch>();
        t->m_x = in.number("x");
        t->m_y = in.number("y");
        t->m_heightRatio = in.number32("heightRatio");
        t->m_widthRatio = in.number32("widthRatio");
        // sizeof yields the buffer's size only as long as m_text is an array member; for a pointer
        // it would be the pointer's size.
        in.gbkField("text", t->m_text, sizeof(t->m_text));
        result = std::move(t);
    } else if (type == "arc") {
        auto a = std::make_unique<CNArrowItem_Arc>();
        a->m_cx = in.number("cx");
        a->m_cy = in.number("cy");
        a->m_radius = in.number("radius");
        a->m_startAngle = in.number("startAngle");
        a->m_endAngle = in.number("endAngle");
        result = std::move(a);
    } else if (type == "circle") {
        auto c = std::make_unique<CNArrowItem_Cir>();
        c->m_cx = in.number("cx");
        c->m_cy = in.number("cy");
        c->m_radius = in.number("radius");
        c->m_filled = in.boolean("filled") ? 1 : 0;
        result = std::move(c);
    } else if (type == "line") {
        auto l = std::make_unique<CNArrowItem_Lin>();
        WritePoints(l->m_points, l->m_pointNum, in.points("points"));
        result = std::move(l);
    } else if (type == "polygon") {
        auto p = std::make_unique<CNArrowItem_Poly>();
        p->m_filled = in.boolean("filled") ? 1 : 0;
        WritePoints(p->m_points, p->m_pointNum, in.points("points"));
        result = std::move(p);
    } else {
        throw DocumentError(in.at("type"), "\"" + type + "\" is not text, arc, circle, line or polygon");
    }
    in.finish();
    return result;
}

// Tries the classes in turn by pointer cast, which gives null on a mismatch. The two ratios go
// through FloatForJson, the counterpart of number32 on the reading side.
Json WriteArrowItem(const CNArrowItem& item) {
    if (auto* t = dynamic_cast<const CNArrowItem_Ch*>(&item))
        return {{"type", "text"},
                {"x", t->m_x},
                {"y", t->m_y},
                {"heightRatio", FloatForJson(t->m_heightRatio)},
                {"widthRatio", FloatForJson(t->m_widthRatio)},
                {"text", FieldUtf8(t->m_text)}};
    if (auto* a = dynamic_cast<const CNArrowItem_Arc*>(&item))
        return {{"type", "arc"},
                {"cx", a->m_cx},
                {"cy", a->m_cy},
                {"radius", a->m_radius},
                {"startAngle", a->m_startAngle},
                {"endAngle", a->m_endAngle}};
    if (auto* c = dynamic_cast<const CNArrowItem_Cir*>(&item))
        return {{"type", "circle"},
                {"cx", c->m_cx},
                {"cy", c->m_cy},
                {"radius", c->m_radius},
                {"filled", c->m_filled != 0}};
    if (auto* l = dynamic_cast<const CNArrowItem_Lin*>(&item))
        return {{"type", "line"}, {"points", PointsJson(ReadPoints(l->m_points, l->m_pointNum))}};
    // This is the last candidate, so the cast is to a reference: an item of a further class throws
    // std::bad_cast instead of being written as a polygon.
    auto& p = dynamic_cast<const CNArrowItem_Poly&>(item);
    return {{"type", "polygon"},
            {"filled", p.m_filled != 0},
            {"points", PointsJson(ReadPoints(p.m_points, p.m_pointNum))}};
}

}  // namespace

void ReadNorthArrow(ObjectReader in, NorthArrowElement& e) {
    e.setBox(in.rect("box"));
    ObjectReader style = in.object("style");
    e.style().color = static_cast<LONG>(style.integer("color", kLongMin, kLongMax));
    e.style().angle = style.number32("angle");
    style.finish();
    ObjectReader tmpl = in.object("template");
    CNArrowTmpl& t = e.arrowTemplate();
    t.m_styleNo = static_cast<LONG>(tmpl.integer("styleNo", kLongMin, kLongMax));
    tmpl.gbkField("name", t.m_name, sizeof(t.m_name));
    const Json& items = tmpl.array("items");
    // The items are counted in a short, so 32767 of them pass and 32768 throw before the first is
    // added.
    if (items.size() > static_cast<size_t>(std::numeric_limits<short>::max()))
        throw DocumentError(tmpl.at("items"), "more items than a template can count");
    // The item built here is destroyed at the end of the statement, so AddItem must not hold on to
    // it.
    for (size_t i = 0; i < items.size(); ++i)
        t.AddItem(*ReadArrowItem(ObjectReader(items[i], Index(tmpl.at("items"), i))));
    tmpl.finish();
    in.finish();
}

// Items are read through the template's own copy operation, as callers see them.
Json WriteNorthArrow(NorthArrowElement& e) {
    CNArrowTmpl& t = e.arrowTemplate();
    Json items = Json::array();
    // The index is a short like the limit in ReadNorthArrow: with 32767 items it stops at 32767
    // without overflowing.
    for (short i = 0; i < t.GetItemNum(); ++i) {
        std::unique_ptr<CNArrowItem> item;
        // GetItem fills an object the caller supplies, so one of the matching class has to exist
        // first; a type code with no case of its own is taken as a polygon.
        switch (t.GetItemType(i)) {
            case NARROW_ITEM_TEXT:
                item = std::make_unique<CNArrowItem_Ch>();
                break;
            case NARROW_ITEM_ARC:
                item = std::make_unique<CNArrowItem_Arc>();
                break;
            case NARROW_ITEM_CIRCLE:
                item = std::make_unique<CNArrowItem_Cir>();
                break;
            case NARROW_ITEM_LINE:
                item = std::make_unique<CNArrowItem_Lin>();
                break;
            default:
                item = std::make_unique<CNArrowItem_Poly>();
                break;
        }
        t.GetItem(i, *item);
        items.push_back(WriteArrowItem(*item));
    }
    return {
        {"box", RectJson(e.box())},
        {"style", {{"color", e.style().color}, {"angle", FloatForJson(e.style().angle)}}},
        {"template", {{"styleNo", t.m_styleNo}, {"name", FieldUtf8(t.m_name)}, {"items", std::move(items)}}}};
}

}  // namespace refhost
