/*
 * Fills a map frame from JSON and writes it back under the same names. Fields go straight into the
 * element in reading order, so a throw part way leaves the earlier ones set. The map items come
 * last, each through a reader of its own.
 */
#include "refhost/document/MapFrameCodec.h"

#include "refhost/document/CodecFields.h"

namespace refhost {

void ReadMapFrame(ObjectReader in, MapFrameElement& e) {
    std::string name = in.text("mapName");
    std::string gbk;
    // The GBK bytes are thrown away: the conversion only proves that the name fits GBK, while
    // UTF-16 is what gets stored.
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
        // "excluded" is read first because addItem picks the item's class by it, and the flag is
        // not set afterwards.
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

}  // namespace refhost
