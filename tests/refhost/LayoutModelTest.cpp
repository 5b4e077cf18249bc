// The layout model as the pages walk it: transform 2, the page and paper frames, enumerating
// frames and viewports, the current document, the map frame's name and the frame writes.
#include "HostFixture.h"

#include "host/Host.h"
#include "platform/win/Encoding.h"
#include "refhost/elements/Element.h"

namespace refhost::test {
namespace {

// Walks the layout model through its host interfaces, from the document to its views, page,
// frames, viewports and elements. Each test starts with sample(), which loads the layout, makes it
// current and marks the reference baseline. Interface pointers received through out parameters
// carry a reference that the test releases, and several tests end by checking the balance against
// that baseline. The last test compares the whole call log, which works because the fixture
// empties it before each test.
class LayoutModelTest : public HostFixture {};

TEST_F(LayoutModelTest, TransformTwoMapsPageMillimetresToViewPixelsYDown) {
    Document& doc = sample();
    ILayoutView* view = nullptr;
    doc.GetLayoutView(&view);
    ICoordTransform* transform = nullptr;
    view->GetTransform(2, &transform);
    ASSERT_NE(transform, nullptr);
    double x = 0, y = 0;
    transform->TransformPoint(0, 297, &x, &y);  // upper-left corner of the A3 page
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // Four pixels to the millimetre, with y measured down from the top edge at 297: (10, 20)
    // becomes (40, 1108).
    transform->TransformPoint(10, 20, &x, &y);
    EXPECT_DOUBLE_EQ(x, 40);
    EXPECT_DOUBLE_EQ(y, (297 - 20) * 4.0);
    transform->Release();

    // Starts as a non-null dummy, so the null check below proves that the refused call wrote to
    // it.
    ICoordTransform* other = reinterpret_cast<ICoordTransform*>(1);
    EXPECT_NE(view->GetTransform(1, &other), S_OK);
    EXPECT_EQ(other, nullptr);
    view->Release();
}

TEST_F(LayoutModelTest, PageAndPaperRectanglesAreThePage) {
    Document& doc = sample();
    ILayoutView* view = nullptr;
    doc.GetActiveLayoutView(&view);
    ILayoutPage* page = nullptr;
    view->GetPage(&page);
    IPageFrame* pageFrame = nullptr;
    page->GetPageFrame(&pageFrame);
    D_RECT r;
    pageFrame->GetPageRect(&r);
    EXPECT_EQ(r.xmax, 420);
    EXPECT_EQ(r.ymax, 297);
    ILayoutFrame* paper = nullptr;
    doc.GetPaperFrame(&paper);
    short valid = 0;
    D_RECT p;
    paper->GetFrameRect(&p, &valid);
    EXPECT_EQ(p.xmax, 420);
    EXPECT_EQ(valid, 1);
    page->UpdatePage();
    EXPECT_EQ(CallLog::instance().count("UpdatePage"), 1u);
    // The pointers have different interface types, so the list must name IUnknown* as their common
    // type.
    for (IUnknown* u : std::initializer_list<IUnknown*>{paper, pageFrame, page, view})
        u->Release();
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

TEST_F(LayoutModelTest, EnumFrameWalksThePageInOrderAndRestartsAtZero) {
    Document& doc = sample();
    auto keys = [&] {
        std::vector<LONG> out;
        ILayoutFrame* frame = nullptr;
        // 0 restarts the document's walk and 1 continues it. Each frame is released before the
        // next call replaces the pointer.
        for (doc.EnumFrame(0, &frame); frame; doc.EnumFrame(1, &frame)) {
            LONG key = 0;
            frame->GetKey(&key);
            out.push_back(key);
            frame->Release();
        }
        return out;
    };
    std::vector<LONG> first = keys();
    EXPECT_EQ(first.size(), doc.frames().size());
    EXPECT_EQ(first.front(), doc.frames().front()->key());
    // The first walk left the enumeration at its end, so a second one gives the same keys only if
    // 0 really rewinds it.
    EXPECT_EQ(keys(), first);
    EXPECT_TRUE(RefRegistry::instance().balance().balanced());
}

TEST_F(LayoutModelTest, ViewportsByIndexAndTheCurrentFrame) {
    Document& doc = sample();
    // The sample has one viewport, so this one gets index 1 and index 2 finds nothing.
    doc.addViewport();
    // Element 3 is the legend. Editing it makes its frame the current one of viewport 0, while the
    // added viewport still has none.
    ASSERT_TRUE(doc.editElement(3));
    ILayoutPage* page = nullptr;
    doc.layoutPage().QueryInterface(IID_ILayoutPage, reinterpret_cast<void**>(&page));
    IFrameViewPort* vp[3] = {};
    for (LONG i = 0; i < 3; ++i)
        page->GetViewPortAt(i, &vp[i]);
    EXPECT_NE(vp[0], nullptr);
    EXPECT_NE(vp[1], nullptr);
    EXPECT_EQ(vp[2], nullptr);
    ILayoutFrame* current = nullptr;
    vp[0]->GetCurrentFrame(&current);
    ASSERT_NE(current, nullptr);
    ICartoElement* element = nullptr;
    current->GetFramedElement(&element);
    LONG kind = 0;
    element->GetKind(&kind);
    EXPECT_EQ(kind, ELEMENT_LEGEND);
    ILayoutFrame* none = reinterpret_cast<ILayoutFrame*>(1);
    vp[1]->GetCurrentFrame(&none);
    EXPECT_EQ(none, nullptr);
    for (IUnknown* u : std::initializer_list<IUnknown*>{element, current, vp[0], vp[1], page})
        u->Release();
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

TEST_F(LayoutModelTest, CurrentDocumentIsGivenWithoutAReference) {
    Document& doc = sample();
    IUnknown* current = g_GetDocument();
    ASSERT_NE(current, nullptr);
    IGisDocument* gis = nullptr;
    current->QueryInterface(IID_IGisDocument, reinterpret_cast<void**>(&gis));
    EXPECT_EQ(gis, doc.as<IGisDocument>());
    gis->Release();
    // current was never released, so the balance holds only if g_GetDocument() adds no reference.
    // A caller that released the pointer would give back one it does not own.
    EXPECT_TRUE(RefRegistry::instance().balance().balanced());
    // Only the current-document setting is cleared here; document_ still owns the document.
    SetCurrentDocument(nullptr);
    EXPECT_EQ(g_GetDocument(), nullptr);
}

TEST_F(LayoutModelTest, MapNameIsAWideCopyTheCallerFrees) {
    Document& doc = sample();
    IMapFrameElement* map = nullptr;
    doc.elementByKey(2)->carto()->QueryInterface(IID_IMapFrameElement, reinterpret_cast<void**>(&map));
    WCHAR* name = nullptr;
    map->GetMapName(&name);
    ASSERT_NE(name, nullptr);
    // The wide name is converted to the narrow encoding first, because the literal is a narrow
    // string. It must be compared before FreeHostString() takes the block back.
    EXPECT_EQ(plat::Utf16ToAnsi(name), "某某县土地利用现状图");
    FreeHostString(name);
    map->Release();
}

// Frame writes and view notifications go to the call log; a rectangle that could not be drawn or
// saved is refused and the frame keeps its old one.
TEST_F(LayoutModelTest, FrameWritesAreLoggedAndBadRectanglesRefused) {
    Document& doc = sample();
    LayoutFrame& frame = *doc.frameByKey(5);
    // A copy, not a reference, so it keeps the old rectangle whatever the writes below do.
    D_RECT before = frame.state().rect;
    ILayoutFrame* f = frame.as<ILayoutFrame>();
    EXPECT_EQ(f->SetFrameRect(10, 10, 5, 20), E_INVALIDARG);
    // Comparisons with NaN are false, so a test for xmin > xmax alone would let this rectangle
    // through.
    EXPECT_EQ(f->SetFrameRect(10, 10, std::numeric_limits<double>::quiet_NaN(), 20), E_INVALIDARG);
    EXPECT_EQ(frame.state().rect.xmax, before.xmax);
    // The order is xmin, ymin, xmax, ymax, so the 4 arrives in ymax.
    EXPECT_EQ(f->SetFrameRect(1, 2, 3, 4), S_OK);
    EXPECT_EQ(frame.state().rect.ymax, 4);
    // Any non-zero value means shown: 5 is read back as TRUE, which is 1.
    f->SetShowBorder(5);
    BOOL shown = 0;
    f->GetShowBorder(&shown);
    EXPECT_EQ(shown, TRUE);
    doc.viewport().SetModified(1);
    doc.viewport().Refresh(0);
    // Refused writes are logged as well, hence three SetFrameRect entries in call order. Reading
    // with GetShowBorder() leaves no entry.
    EXPECT_EQ(CallLog::instance().calls(),
              (std::vector<std::string>{"SetFrameRect", "SetFrameRect", "SetFrameRect", "SetShowBorder",
                                        "SetModified", "Refresh"}));
    // Entry 0 is the write with xmin 10 and xmax 5, which carries its reason; entry 2 is the
    // accepted one and has no such field.
    const ordered_json& refused = CallLog::instance().entries()[0];
    EXPECT_EQ(refused["args"]["key"], 5);
    EXPECT_EQ(refused["refused"], "xmin 10 > xmax 5");
    EXPECT_FALSE(CallLog::instance().entries()[2].contains("refused"));
}

}  // namespace
}  // namespace refhost::test
