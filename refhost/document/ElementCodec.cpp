#include "refhost/document/ElementCodec.h"

#include <cstring>
#include <limits>

#include "platform/win/Encoding.h"
#include "refhost/bodies/NArrowPoints.h"
#include "refhost/document/CodecFields.h"
#include "refhost/document/LegendCodec.h"
#include "refhost/elements/ExtentElement.h"
#include "refhost/elements/LegendElement.h"
#include "refhost/elements/LineElement.h"
#include "refhost/elements/MapFrameElement.h"
#include "refhost/elements/NorthArrowElement.h"
#include "refhost/elements/PictureElement.h"
#include "refhost/elements/ScaleBarElement.h"
#include "refhost/elements/TextElement.h"
#include "refhost/elements/WallpaperElement.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

Json RectJson(const D_RECT& r) {
    return Json::array({r.xmin, r.ymin, r.xmax, r.ymax});
}
Json PointsJson(const std::vector<D_DOT>& points) {
    Json out = Json::array();
    for (const D_DOT& p : points)
        out.push_back(PointJson(p));
    return out;
}
std::string Utf8(std::string_view gbk) {
    return plat::AnsiToUtf8(gbk);
}

// ---- frame ----------------------------------------------------------------------------------

FrameState ReadFrame(ObjectReader in) {
    FrameState f;
    f.rect = in.rect("rect");
    f.valid = in.boolean("valid") ? 1 : 0;
    f.showBorder = in.boolean("showBorder");
    f.showBackground = in.boolean("showBackground");
    f.borderLine = in.record<LINSTYLE_INFOstruct>("borderLine");
    f.background = in.record<PATTERN_INFOstruct>("background");
    in.finish();
    return f;
}

Json WriteFrame(const FrameState& f) {
    return {{"rect", RectJson(f.rect)},           {"valid", f.valid != 0},
            {"showBorder", f.showBorder},         {"showBackground", f.showBackground},
            {"borderLine", ToJson(f.borderLine)}, {"background", ToJson(f.background)}};
}

// ---- north arrow ----------------------------------------------------------------------------

std::unique_ptr<CNArrowItem> ReadArrowItem(ObjectReader in) {
    std::string type = in.text("type");
    std::unique_ptr<CNArrowItem> result;
    if (type == "text") {
        auto t = std::make_unique<CNArrowItem_Ch>();
        t->m_x = in.number("x");
        t->m_y = in.number("y");
        t->m_heightRatio = in.number32("heightRatio");
        t->m_widthRatio = in.number32("widthRatio");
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
    auto& p = dynamic_cast<const CNArrowItem_Poly&>(item);
    return {{"type", "polygon"},
            {"filled", p.m_filled != 0},
            {"points", PointsJson(ReadPoints(p.m_points, p.m_pointNum))}};
}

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
    if (items.size() > static_cast<size_t>(std::numeric_limits<short>::max()))
        throw DocumentError(tmpl.at("items"), "more items than a template can count");
    for (size_t i = 0; i < items.size(); ++i)
        t.AddItem(*ReadArrowItem(ObjectReader(items[i], Index(tmpl.at("items"), i))));
    tmpl.finish();
    in.finish();
}

// Items are read through the template's own copy operation, as callers see them.
Json WriteNorthArrow(NorthArrowElement& e) {
    CNArrowTmpl& t = e.arrowTemplate();
    Json items = Json::array();
    for (short i = 0; i < t.GetItemNum(); ++i) {
        std::unique_ptr<CNArrowItem> item;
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

// ---- scale bar ------------------------------------------------------------------------------

void ReadScaleBar(ObjectReader in, ScaleBarElement& e) {
    e.setOrigin(in.point("origin"));
    ObjectReader t = in.object("template");
    CScaleBarTmpl& tmpl = e.scaleBarTemplate();
    tmpl.m_tickCount = static_cast<short>(t.integer("tickCount", -32768, 32767));
    tmpl.m_subTickCount = static_cast<short>(t.integer("subTickCount", -32768, 32767));
    tmpl.m_tickHeight = t.number("tickHeight");
    tmpl.m_subTickHeight = t.number("subTickHeight");
    tmpl.m_tickLineFreq = static_cast<BYTE>(t.integer("tickLineFreq", 0, 255));
    tmpl.m_valueFreq = static_cast<BYTE>(t.integer("valueFreq", 0, 255));
    tmpl.m_barStyle = static_cast<BYTE>(t.integer("barStyle", 0, 255));
    tmpl.m_barHeight = t.number("barHeight");
    tmpl.m_showUnit = t.boolean("showUnit") ? 1 : 0;
    t.finish();
    ObjectReader b = in.object("body");
    CDrs_ScaleBar& body = e.body();
    body.m_unit = static_cast<BYTE>(b.integer("unit", 0, 255));
    body.m_unitDistance = b.number("unitDistance");
    body.m_tickLineColor = static_cast<LONG>(b.integer("tickLineColor", kLongMin, kLongMax));
    body.m_tickLineWidth = b.number("tickLineWidth");
    body.m_barFillColor = static_cast<LONG>(b.integer("barFillColor", kLongMin, kLongMax));
    body.m_barLineColor = static_cast<LONG>(b.integer("barLineColor", kLongMin, kLongMax));
    body.m_barLineWidth = b.number("barLineWidth");
    body.m_valueFont = static_cast<short>(b.integer("valueFont", -32768, 32767));
    body.m_valueFont2 = static_cast<short>(b.integer("valueFont2", -32768, 32767));
    body.m_valueToBar = b.number("valueToBar");
    body.m_valueHeight = b.number32("valueHeight");
    body.m_valueWidth = b.number32("valueWidth");
    body.m_valueColor = static_cast<LONG>(b.integer("valueColor", kLongMin, kLongMax));
    body.m_mapScale = b.number("mapScale");
    b.finish();
    in.finish();
}

Json WriteScaleBar(ScaleBarElement& e) {
    const CScaleBarTmpl& t = e.scaleBarTemplate();
    const CDrs_ScaleBar& b = e.body();
    return {{"origin", PointJson(e.origin())},
            {"template",
             {{"tickCount", t.m_tickCount},
              {"subTickCount", t.m_subTickCount},
              {"tickHeight", t.m_tickHeight},
              {"subTickHeight", t.m_subTickHeight},
              {"tickLineFreq", t.m_tickLineFreq},
              {"valueFreq", t.m_valueFreq},
              {"barStyle", t.m_barStyle},
              {"barHeight", t.m_barHeight},
              {"showUnit", t.m_showUnit != 0}}},
            {"body",
             {{"unit", b.m_unit},
              {"unitDistance", b.m_unitDistance},
              {"tickLineColor", b.m_tickLineColor},
              {"tickLineWidth", b.m_tickLineWidth},
              {"barFillColor", b.m_barFillColor},
              {"barLineColor", b.m_barLineColor},
              {"barLineWidth", b.m_barLineWidth},
              {"valueFont", b.m_valueFont},
              {"valueFont2", b.m_valueFont2},
              {"valueToBar", b.m_valueToBar},
              {"valueHeight", FloatForJson(b.m_valueHeight)},
              {"valueWidth", FloatForJson(b.m_valueWidth)},
              {"valueColor", b.m_valueColor},
              {"mapScale", b.m_mapScale}}}};
}

// ---- map frame ------------------------------------------------------------------------------

void ReadMapFrame(ObjectReader in, MapFrameElement& e) {
    std::string name = in.text("mapName");
    std::string gbk;
    if (!Utf8ToGbk(name, &gbk))
        throw DocumentError(in.at("mapName"), "text has characters that GBK cannot hold");
    e.mapName = plat::Utf8ToUtf16(name);
    e.setExtent(in.rect("extent"));
    e.dataRect = in.rect("dataRect");
    e.hasData = in.boolean("hasData");
    e.ratioFitAllowed = in.boolean("ratioFitAllowed");
    e.hasMapParameters = in.boolean("hasMapParameters");
    e.mapParameters = in.record<MAPPARAM_INFO>("mapParameters");
    const Json& items = in.array("items");
    for (size_t i = 0; i < items.size(); ++i) {
        ObjectReader it(items[i], Index(in.at("items"), i));
        MapItem& item = e.addItem(it.boolean("excluded"));
        item.name = it.text("name");
        item.dataRatio = it.number("dataRatio");
        item.params = it.record<MAPPARAM_INFO>("mapParameters");
        it.finish();
    }
    in.finish();
}

Json WriteMapFrame(MapFrameElement& e) {
    Json items = Json::array();
    for (const auto& item : e.items())
        items.push_back({{"name", item->name},
                         {"excluded", item->excluded()},
                         {"dataRatio", item->dataRatio},
                         {"mapParameters", ToJson(item->params)}});
    return {{"mapName", plat::Utf16ToUtf8(e.mapName)},  {"extent", RectJson(e.extent())},
            {"dataRect", RectJson(e.dataRect)},         {"hasData", e.hasData},
            {"ratioFitAllowed", e.ratioFitAllowed},     {"hasMapParameters", e.hasMapParameters},
            {"mapParameters", ToJson(e.mapParameters)}, {"items", std::move(items)}};
}

// ---- line, text, wallpaper, picture, others -------------------------------------------------

void ReadLine(ObjectReader in, LineElement& e) {
    e.wire().SetPoints(in.points("points"));
    LINSTYLE_INFOstruct style = in.record<LINSTYLE_INFOstruct>("style");
    e.wire().SetLinInfo(&style);
    in.finish();
}

Json WriteLine(LineElement& e) {
    return {{"points", PointsJson(e.wire().GetPoints())}, {"style", ToJson(e.wire().GetLinInfo())}};
}

void ReadText(ObjectReader in, TextElement& e) {
    CStringGraphy& t = e.text();
    t.SetTitle(in.gbk("title").c_str());
    D_DOT start = in.point("start");
    t.SetStartPos(start.x, start.y);
    TEXT_GENERAL_INFO info = in.record<TEXT_GENERAL_INFO>("info");
    t.SetTextInfo(&info);  // computes the data rectangle
    in.finish();
}

Json WriteText(TextElement& e) {
    CStringGraphy& t = e.text();
    D_DOT start;
    t.GetStartPos(&start.x, &start.y);
    return {{"title", Utf8(t.GetTitle())}, {"start", PointJson(start)}, {"info", ToJson(*t.GetTextInfo())}};
}

void ReadWallpaper(ObjectReader in, WallpaperElement& e) {
    e.wallpaper().SetRect(in.rect("rect"));
    PATTERN_INFOstruct fill = in.record<PATTERN_INFOstruct>("fill");
    e.wallpaper().SetRegInfo(&fill);
    in.finish();
}

Json WriteWallpaper(WallpaperElement& e) {
    return {{"rect", RectJson(e.wallpaper().GetRect())}, {"fill", ToJson(e.wallpaper().GetRegInfo())}};
}

void ReadPicture(ObjectReader in, PictureElement& e) {
    e.setFile(in.text("file"));
    e.setExtent(in.rect("extent"));
    in.finish();
}

void ReadExtent(ObjectReader in, ExtentElement& e) {
    e.setExtent(in.rect("extent"));
    in.finish();
}

}  // namespace

const char* BodyMember(LONG kind) {
    switch (kind) {
        case ELEMENT_LEGEND:
            return "legend";
        case ELEMENT_NORTHARROW:
            return "northArrow";
        case ELEMENT_SCALEBAR:
            return "scaleBar";
        case ELEMENT_CHART:
            return "chart";
        case ELEMENT_MAPFRAME:
            return "mapFrame";
        case ELEMENT_LINE:
            return "line";
        case ELEMENT_TITLE:
            return "text";
        case ELEMENT_WALLPAPER:
            return "wallpaper";
        case ELEMENT_PICTURE:
            return "picture";
        default:
            return "other";
    }
}

ReadElementResult ReadElement(const Json& value, const std::string& path) {
    ObjectReader in(value, path);
    LONG key = static_cast<LONG>(in.integer("key", kLongMin, kLongMax));
    LONG kind = static_cast<LONG>(in.integer("kind", kLongMin, kLongMax));
    std::string name = in.has("name") ? in.text("name") : std::string();
    bool borderVisible = in.boolean("borderVisible");
    ReadElementResult result;
    result.frame = ReadFrame(in.object("frame"));
    const char* member = BodyMember(kind);
    ObjectReader body = in.object(member);
    switch (kind) {
        case ELEMENT_LEGEND: {
            auto e = std::make_unique<LegendElement>(key, name);
            ReadLegend(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_NORTHARROW: {
            auto e = std::make_unique<NorthArrowElement>(key, name);
            ReadNorthArrow(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_SCALEBAR: {
            auto e = std::make_unique<ScaleBarElement>(key, name);
            ReadScaleBar(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_MAPFRAME: {
            auto e = std::make_unique<MapFrameElement>(key, name);
            ReadMapFrame(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_LINE: {
            auto e = std::make_unique<LineElement>(key, name);
            ReadLine(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_TITLE: {
            auto e = std::make_unique<TextElement>(key, name);
            ReadText(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_WALLPAPER: {
            auto e = std::make_unique<WallpaperElement>(key, name);
            ReadWallpaper(body, *e);
            result.element = std::move(e);
            break;
        }
        case ELEMENT_PICTURE: {
            auto e = std::make_unique<PictureElement>(key, name);
            ReadPicture(body, *e);
            result.element = std::move(e);
            break;
        }
        default: {  // the chart until its body exists, and kinds the host does not know
            auto e = std::make_unique<ExtentElement>(key, kind, name);
            ReadExtent(body, *e);
            result.element = std::move(e);
        }
    }
    result.element->setBorderVisible(borderVisible);
    in.finish();
    return result;
}

Json WriteElement(Element& element, const FrameState& frame) {
    Json out = {{"key", element.key()}, {"kind", element.kind()}};
    if (!element.name().empty()) out["name"] = element.name();
    out["borderVisible"] = element.borderVisible();
    out["frame"] = WriteFrame(frame);
    Json body;
    switch (element.kind()) {
        case ELEMENT_LEGEND:
            body = WriteLegend(static_cast<LegendElement&>(element));
            break;
        case ELEMENT_NORTHARROW:
            body = WriteNorthArrow(static_cast<NorthArrowElement&>(element));
            break;
        case ELEMENT_SCALEBAR:
            body = WriteScaleBar(static_cast<ScaleBarElement&>(element));
            break;
        case ELEMENT_MAPFRAME:
            body = WriteMapFrame(static_cast<MapFrameElement&>(element));
            break;
        case ELEMENT_LINE:
            body = WriteLine(static_cast<LineElement&>(element));
            break;
        case ELEMENT_TITLE:
            body = WriteText(static_cast<TextElement&>(element));
            break;
        case ELEMENT_WALLPAPER:
            body = WriteWallpaper(static_cast<WallpaperElement&>(element));
            break;
        case ELEMENT_PICTURE: {
            auto& p = static_cast<PictureElement&>(element);
            body = {{"file", p.file()}, {"extent", RectJson(p.extent())}};
            break;
        }
        default:
            body = {{"extent", RectJson(element.extent())}};
    }
    out[BodyMember(element.kind())] = std::move(body);
    return out;
}

}  // namespace refhost
