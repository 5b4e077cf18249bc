// The host's interface and class identifiers: no two alike, so that a QueryInterface can never
// hand out one interface for another. (The packed records' sizes and field offsets are checked
// where they are declared, by static_assert.)
#include <gtest/gtest.h>

#include "host/Host.h"

namespace {

TEST(InterfaceIds, AreDistinct) {
    const IID ids[] = {IID_IUnknown,           IID_IFrameViewPort,      IID_ILayoutFrame,
                       IID_IViewFrame,         IID_IGisDocument,        IID_IDocumentPage,
                       IID_ILayoutView,        IID_ILayoutPage,         IID_IPageFrame,
                       IID_ICoordTransform,    IID_IViewPortOutput,     IID_ICartoElement,
                       IID_ILineElement,       IID_ITextElement,        IID_IWallpaperElement,
                       IID_INorthArrowElement, IID_IScaleBarElement,    IID_ILegendElement,
                       IID_IChartElement,      IID_IElementFrame,       IID_IMapFrameElement,
                       IID_IMapItem,           IID_IExcludedMapItem,    IID_IDisplayDevice,
                       IID_IDisplayParameters, IID_IDisplayDeviceSetup, CLSID_DisplayDevice};
    for (size_t i = 0; i < std::size(ids); ++i)
        for (size_t j = i + 1; j < std::size(ids); ++j)
            EXPECT_FALSE(ids[i] == ids[j]) << i << " and " << j;
}

}  // namespace
