/*
 * Turns one layout element and its frame into a JSON object and back. Reading takes the common
 * members first, because the kind found there decides both which member holds the body and which
 * class is built; the codec of that kind then fills the new element in place. Writing switches on
 * the same kinds and puts the body under the name that BodyMember gives. The two switches and
 * BodyMember therefore have to agree: a kind added to one needs its case in the others. Nothing is
 * kept between calls.
 */
#include "refhost/document/ElementCodec.h"

#include "refhost/document/ChartCodec.h"
#include "refhost/document/CodecFields.h"
#include "refhost/document/LegendCodec.h"
#include "refhost/document/LineCodec.h"
#include "refhost/document/MapFrameCodec.h"
#include "refhost/document/NorthArrowCodec.h"
#include "refhost/document/PictureCodec.h"
#include "refhost/document/ScaleBarCodec.h"
#include "refhost/document/TextCodec.h"
#include "refhost/document/WallpaperCodec.h"
#include "refhost/elements/ExtentElement.h"

namespace refhost {

namespace {

// ---- frame ----------------------------------------------------------------------------------

FrameState ReadFrame(ObjectReader in) {
    FrameState f;
    f.rect = in.rect("rect");
    // The state holds a number where JSON holds true or false. WriteFrame writes any non-zero
    // value as true, so a 2 in memory comes back from a document as 1.
    f.valid = in.boolean("valid") ? 1 : 0;
    f.showBorder = in.boolean("showBorder");
    f.showBackground = in.boolean("showBackground");
    f.borderLine = in.record<LINSTYLE_INFOstruct>("borderLine");
    f.background = in.record<PATTERN_INFOstruct>("background");
    // This has to follow the last read, since it refuses each member whose name has not been asked
    // for by then.
    in.finish();
    return f;
}

// The names must match those in ReadFrame exactly: reading requires all six and refuses others, so
// a member renamed on one side alone makes saved documents unloadable.
Json WriteFrame(const FrameState& f) {
    return {{"rect", RectJson(f.rect)},           {"valid", f.valid != 0},
            {"showBorder", f.showBorder},         {"showBackground", f.showBackground},
            {"borderLine", ToJson(f.borderLine)}, {"background", ToJson(f.background)}};
}

// A body without a codec of its own carries just a rectangle. Its corners must be in order, and a
// further member is refused rather than dropped silently.
void ReadExtent(ObjectReader in, ExtentElement& e) {
    e.setExtent(in.rect("extent"));
    in.finish();
}

}  // namespace

// Reader and writer both take the name from here, so they cannot disagree. The results are string
// literals and stay valid for the whole run.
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

// Faults surface in reading order: common members, frame, body, then leftovers. Until the end the
// element is owned by a unique_ptr, so an exception from a codec frees the half-filled element.
ReadElementResult ReadElement(const Json& value, const std::string& path) {
    ObjectReader in(value, path);
    LONG key = static_cast<LONG>(in.integer("key", kLongMin, kLongMax));
    LONG kind = static_cast<LONG>(in.integer("kind", kLongMin, kLongMax));
    // The name is the one optional member. A missing one gives an empty name, and WriteElement
    // leaves empty names out, so such an element keeps its form through load and save.
    std::string name = in.has("name") ? in.text("name") : std::string();
    bool borderVisible = in.boolean("borderVisible");
    ReadElementResult result;
    result.frame = ReadFrame(in.object("frame"));
    const char* member = BodyMember(kind);
    // If the body stands under another kind's name, this fails as a missing member. Codecs such as
    // ReadLegend and ReadExtent take the reader by value and record the names they read in their
    // own copy, so they must call finish themselves; calling it on this copy would refuse every
    // member.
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
        case ELEMENT_CHART: {
            auto e = std::make_unique<ChartElement>(key, name);
            ReadChart(body, *e);
            result.element = std::move(e);
            break;
        }
        default: {  // kinds the host does not know
            // The other classes are built from key and name alone. This one also gets the kind
            // number, because the class does not imply it.
            auto e = std::make_unique<ExtentElement>(key, kind, name);
            ReadExtent(body, *e);
            result.element = std::move(e);
        }
    }
    // The switch fills the element in every case, the default included, so there is no null to
    // test for here.
    result.element->setBorderVisible(borderVisible);
    // Catches, among others, a second body: an element of kind chart that also has a "legend"
    // member is refused.
    in.finish();
    return result;
}

// The casts below are unchecked. They rely on kind() telling the true class, so an object that
// reports ELEMENT_LINE must be a LineElement.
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
        case ELEMENT_PICTURE:
            body = WritePicture(static_cast<PictureElement&>(element));
            break;
        case ELEMENT_CHART:
            body = WriteChart(static_cast<ChartElement&>(element));
            break;
        default:
            body = {{"extent", RectJson(element.extent())}};
    }
    out[BodyMember(element.kind())] = std::move(body);
    return out;
}

}  // namespace refhost
