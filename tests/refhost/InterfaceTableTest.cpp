// Which interfaces each host object answers: an element answers the common ones and those of its
// own kind, never another kind's.
#include "HostFixture.h"

#include <map>
#include <set>

#include "host/Host.h"
#include "refhost/elements/Element.h"

namespace refhost::test {
namespace {

// Compares what the host objects answer with fixed expectations. The element test gathers elements
// from the sample layout and from a small document built in the test, asks each for the interfaces
// listed below and looks up the wanted answer by kind. The other tests query the document, its
// viewport and the map items directly. sample() marks the reference baseline, so each reference a
// query hands out must be released before the balance check that closes the test.
struct Named {
    const char* name;
    IID iid;
};
// IMapItem, IExcludedMapItem, ILayoutFrame, IFrameViewPort and IGisDocument stand in no row of
// kExpected, so every element has to refuse them. The name links an entry to those rows, so both
// spellings must agree.
const Named kKindInterfaces[] = {
    {"ILineElement", IID_ILineElement},
    {"ITextElement", IID_ITextElement},
    {"IWallpaperElement", IID_IWallpaperElement},
    {"INorthArrowElement", IID_INorthArrowElement},
    {"IScaleBarElement", IID_IScaleBarElement},
    {"ILegendElement", IID_ILegendElement},
    {"IChartElement", IID_IChartElement},
    {"IMapFrameElement", IID_IMapFrameElement},
    {"IMapItem", IID_IMapItem},
    {"IExcludedMapItem", IID_IExcludedMapItem},
    {"ILayoutFrame", IID_ILayoutFrame},
    {"IFrameViewPort", IID_IFrameViewPort},
    {"IGisDocument", IID_IGisDocument},
};

// kind -> the kind interfaces it answers (besides ICartoElement and IElementFrame).
const std::map<LONG, std::set<std::string>> kExpected = {
    {ELEMENT_LEGEND, {"ILegendElement"}},
    {ELEMENT_NORTHARROW, {"INorthArrowElement"}},
    {ELEMENT_SCALEBAR, {"IScaleBarElement"}},
    {ELEMENT_CHART, {"IChartElement"}},
    {ELEMENT_MAPFRAME, {"IMapFrameElement"}},
    {ELEMENT_LINE, {"ILineElement"}},
    {ELEMENT_TITLE, {"ITextElement"}},
    {ELEMENT_WALLPAPER, {"IWallpaperElement"}},
    {ELEMENT_PICTURE, {}},
    {99, {}},
};

class InterfaceTableTest : public HostFixture {};

const char* kEveryKind = R"({"format": "plenaro-layout", "version": 1, "page": {"width": 100, "height": 100},
  "elements": [
    {"key": 99, "kind": 99, "borderVisible": false, "frame": FRAME, "other": {"extent": [0, 0, 10, 10]}}]})";

TEST_F(InterfaceTableTest, EachKindAnswersItsOwnInterfacesOnly) {
    Document& doc = sample();
    std::string text = kEveryKind;
    std::string frame =
        R"({"rect": [0, 0, 10, 10], "valid": true, "showBorder": false, "showBackground": false,
      "borderLine": {"lineClass": 0, "lineStyle": 1, "capStyle": 0, "width": 0.2, "auxWidth": 0, "auxColor": 0,
        "color": 1, "auxOffset": 0, "patternPhase": 0, "joinStyle": 0, "transparency": 0, "xCoef": 10, "yCoef": 10},
      "background": {"fillMode": 0, "pattern": 0, "fillColor": 2, "overprint": 0, "gradientColor": 0,
        "transparency": 0, "patHeight": 0, "patWidth": 0, "patAngle": 0, "patColor": 0, "penWidth": 1, "outline": 0}})";
    // The search is case-sensitive, so the lower-case key stays and only the placeholder is
    // replaced. The loop ends when none is left, so the inserted text must not contain the
    // placeholder itself.
    for (size_t at; (at = text.find("FRAME")) != std::string::npos;)
        text.replace(at, 5, frame);
    LoadResult others = LoadDocumentText(text);
    ASSERT_EQ(others.error, "");

    // Raw pointers into both documents: doc and others have to outlive the loop that uses them.
    std::vector<Element*> elements;
    for (const auto& f : doc.frames())
        elements.push_back(f->element());
    for (const auto& f : others.document->frames())
        elements.push_back(f->element());

    std::set<LONG> seen;
    for (Element* e : elements) {
        seen.insert(e->kind());
        SCOPED_TRACE(KindName(e->kind()));
        EXPECT_TRUE(e->answers(IID_ICartoElement));
        EXPECT_TRUE(e->answers(IID_IElementFrame));
        EXPECT_TRUE(e->answers(IID_IUnknown));
        // For a legend, ILegendElement gives count 1 and must be answered, while ITextElement
        // gives 0 and must be refused. at() throws for a kind without a row, so a new kind cannot
        // pass unnoticed.
        for (const Named& n : kKindInterfaces)
            EXPECT_EQ(e->answers(n.iid), kExpected.at(e->kind()).count(n.name) == 1) << n.name;
    }
    // at() let through only kinds that have a row, so equal sizes mean that no row went untried.
    EXPECT_EQ(seen.size(), kExpected.size());
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

TEST_F(InterfaceTableTest, ModelObjectsAnswerTheirInterfaces) {
    Document& doc = sample();
    void* p = nullptr;
    EXPECT_EQ(doc.QueryInterface(IID_IDocumentPage, &p), S_OK);
    static_cast<IDocumentPage*>(p)->Release();
    EXPECT_EQ(doc.QueryInterface(IID_IFrameViewPort, &p), E_NOINTERFACE);
    // p still held the page pointer released above, so null shows that the failed query overwrote
    // it.
    EXPECT_EQ(p, nullptr);
    IFrameViewPort* viewport = doc.viewport().as<IFrameViewPort>();
    EXPECT_EQ(viewport->QueryInterface(IID_IViewPortOutput, &p), S_OK);
    static_cast<IViewPortOutput*>(p)->Release();
    EXPECT_EQ(viewport->QueryInterface(IID_IFrameViewPort, &p), S_OK);
    EXPECT_EQ(p, viewport);
    // Gives back the reference of the last query, where p equals viewport; the pointer from as()
    // needs no Release of its own.
    viewport->Release();
    // Every interface of an object leads to the same IUnknown.
    void* a = nullptr;
    void* b = nullptr;
    doc.as<IGisDocument>()->QueryInterface(IID_IUnknown, &a);
    doc.as<IDocumentPage>()->QueryInterface(IID_IUnknown, &b);
    EXPECT_EQ(a, b);
    // a and b are the same pointer but came from two queries, so two references are due back.
    static_cast<IUnknown*>(a)->Release();
    static_cast<IUnknown*>(b)->Release();
    EXPECT_EQ(viewport->QueryInterface(IID_IViewPortOutput, nullptr), E_POINTER);
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

TEST_F(InterfaceTableTest, ExcludedMapItemsAreMarked) {
    Document& doc = sample();
    IMapFrameElement* map = nullptr;
    doc.elementByKey(2)->carto()->QueryInterface(IID_IMapFrameElement, reinterpret_cast<void**>(&map));
    ASSERT_NE(map, nullptr);
    std::vector<bool> excluded;
    IMapItem* item = nullptr;
    // 0 starts the walk, 1 steps on, and a null item ends it. The item is released in the body,
    // before the next call overwrites the pointer.
    for (map->EnumMapItem(0, &item); item; map->EnumMapItem(1, &item)) {
        void* marker = nullptr;
        excluded.push_back(item->QueryInterface(IID_IExcludedMapItem, &marker) == S_OK);
        if (marker) static_cast<IUnknown*>(marker)->Release();
        item->Release();
    }
    map->Release();
    EXPECT_EQ(excluded, (std::vector<bool>{true, false}));  // the inset map comes first
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

}  // namespace
}  // namespace refhost::test
