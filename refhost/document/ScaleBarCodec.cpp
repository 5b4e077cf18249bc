/*
 * Maps a scale bar's origin, template and body to JSON and back. Values go straight into the two
 * objects the element hands out, the template before the body, so a throw part way leaves the
 * earlier values in place. Integers are read with the bounds of the member that takes them. Reader
 * and writer must keep the same names and nesting.
 */
#include "refhost/document/ScaleBarCodec.h"

#include "refhost/document/CodecFields.h"

namespace refhost {

void ReadScaleBar(ObjectReader in, ScaleBarElement& e) {
    e.setOrigin(in.point("origin"));
    ObjectReader t = in.object("template");
    CScaleBarTmpl& tmpl = e.scaleBarTemplate();
    // The bounds are those of a short; without them the cast would turn 40000 into -25536.
    tmpl.m_tickCount = static_cast<short>(t.integer("tickCount", -32768, 32767));
    tmpl.m_subTickCount = static_cast<short>(t.integer("subTickCount", -32768, 32767));
    tmpl.m_tickHeight = t.number("tickHeight");
    tmpl.m_subTickHeight = t.number("subTickHeight");
    // A BYTE holds 0 to 255, and the cast alone would turn 300 into 44.
    tmpl.m_tickLineFreq = static_cast<BYTE>(t.integer("tickLineFreq", 0, 255));
    tmpl.m_valueFreq = static_cast<BYTE>(t.integer("valueFreq", 0, 255));
    tmpl.m_barStyle = static_cast<BYTE>(t.integer("barStyle", 0, 255));
    tmpl.m_barHeight = t.number("barHeight");
    // Stored as 1 or 0, while the writer takes any nonzero value as true, so a 2 set elsewhere
    // comes back as 1 after a round trip.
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
    // number32 here pairs with FloatForJson in WriteScaleBar; the fields read with number are
    // written as they are.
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
    // The braces nest as the reader opens its objects: "template" and "body" each become an object
    // of their own.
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

}  // namespace refhost
