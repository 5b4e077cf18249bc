// Reference counting of host objects and the report of references the caller did not balance.
#include "HostFixture.h"

#include "host/Host.h"
#include "refhost/elements/Element.h"

namespace refhost::test {
namespace {

class RefCountTest : public HostFixture {};

// The query, the layout view and the transform each hand out a reference that is released below.
// The pointers from carto() and as() are used without a Release, as they add nothing to the
// balance.
TEST_F(RefCountTest, BalancedUseLeavesNothingToReport) {
    Document& doc = sample();
    ICartoElement* element = doc.elementByKey(3)->carto();
    ILegendElement* legend = nullptr;
    ASSERT_EQ(element->QueryInterface(IID_ILegendElement, reinterpret_cast<void**>(&legend)), S_OK);
    ILayoutView* view = nullptr;
    doc.as<IGisDocument>()->GetLayoutView(&view);
    ICoordTransform* transform = nullptr;
    view->GetTransform(2, &transform);
    transform->Release();
    view->Release();
    legend->Release();
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
}

TEST_F(RefCountTest, ReferencesNotGivenBackAreReportedByObject) {
    Document& doc = sample();
    IFrameViewPort* viewport = doc.viewport().as<IFrameViewPort>();
    IViewFrame* viewFrame = nullptr;
    viewport->GetViewFrame(&viewFrame);
    ILayoutView* view = nullptr;
    doc.as<IGisDocument>()->GetLayoutView(&view);
    // This pair cancels itself out, so the view stays at the one reference from GetLayoutView, and
    // the report says 1, not 2.
    view->AddRef();
    view->Release();

    RefBalance balance = RefRegistry::instance().balance();
    ASSERT_EQ(balance.entries.size(), 2u) << balance.report();
    // The entries do not follow the order of taking: the view frame was fetched first but is
    // listed second.
    EXPECT_EQ(balance.entries[0].object, "layout view");
    EXPECT_EQ(balance.entries[1].object, "viewport 0 view frame");
    EXPECT_NE(balance.report().find("layout view: 1 reference(s) not given back"), std::string::npos)
        << balance.report();
    viewFrame->Release();
    view->Release();
    EXPECT_TRUE(RefRegistry::instance().balance().balanced());
}

// A release too many must not free what the host still uses; it is reported instead.
TEST_F(RefCountTest, OverReleaseIsReportedAndHarmless) {
    Document& doc = sample();
    ICartoElement* element = doc.elementByKey(5)->carto();
    // No reference was taken on this element, so the count returned is 0. The GetKind call that
    // follows proves that the object is still alive.
    EXPECT_EQ(element->Release(), 0u);
    LONG kind = 0;
    element->GetKind(&kind);
    EXPECT_EQ(kind, ELEMENT_SCALEBAR);
    RefBalance balance = RefRegistry::instance().balance();
    ASSERT_EQ(balance.entries.size(), 1u);
    EXPECT_EQ(balance.entries[0].object, "element 5 (scale bar)");
    EXPECT_EQ(balance.entries[0].overReleases, 1);
    EXPECT_NE(balance.report().find("1 release(s) of references never taken"), std::string::npos);
}

TEST_F(RefCountTest, ObjectDestroyedWhileHeldIsReported) {
    auto doc = std::make_unique<Document>(100, 100);
    // Marked after the document is built and before the view is fetched, so the single entry below
    // comes from this test's own reference.
    RefRegistry::instance().markBaseline();
    ILayoutView* view = nullptr;
    doc->GetLayoutView(&view);
    // The view goes with its document although a reference is out, so the pointer must not be used
    // from here on. The registry can still name the object.
    doc.reset();
    RefBalance balance = RefRegistry::instance().balance();
    ASSERT_EQ(balance.entries.size(), 1u) << balance.report();
    EXPECT_TRUE(balance.entries[0].destroyed);
    EXPECT_EQ(balance.entries[0].object, "layout view");
}

TEST_F(RefCountTest, CreatedDeviceLivesUntilReleasedAndCollected) {
    IDisplayDevice* device = nullptr;
    ASSERT_EQ(HostCreateInstance(CLSID_DisplayDevice, IID_IDisplayDevice, reinterpret_cast<void**>(&device)),
              S_OK);
    IDisplayParameters* params = nullptr;
    device->GetParameters(&params);
    // Nothing can be collected while the device and its parameters are held. Once both are
    // released the balance is even, but the device stays until the next collect, which returns 1.
    EXPECT_EQ(RefRegistry::instance().collect(), 0u);
    EXPECT_FALSE(RefRegistry::instance().balance().balanced());
    params->Release();
    device->Release();
    EXPECT_TRUE(RefRegistry::instance().balance().balanced()) << RefRegistry::instance().balance().report();
    EXPECT_EQ(RefRegistry::instance().collect(), 1u);
}

}  // namespace
}  // namespace refhost::test
