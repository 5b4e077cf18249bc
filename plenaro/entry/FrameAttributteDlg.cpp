// The entry: switches the resource handle to the library's own resources, builds the sheet and
// every page on its stack, adds the pages the element's kind calls for and the two common pages,
// runs the sheet, and on OK tells the viewport that the layout changed. The host keeps the three
// interfaces alive for the call; the entry adds and releases no reference on them.
#include "plenaro/entry/FrameAttributteDlg.h"

#include "platform/afx/Afx.h"
#include "platform/win/Encoding.h"
#include "plenaro/entry/ElementKindTable.h"
#include "plenaro/pages/PageKit.h"
#include "plenaro/pages/chart/CChartSheet.h"
#include "plenaro/pages/chart/CStatChartPage.h"
#include "plenaro/pages/common/CPosSizePage.h"
#include "plenaro/pages/common/CPropPageFrame.h"
#include "plenaro/pages/legend/CDlgLegendItemSet.h"
#include "plenaro/pages/legend/CDlgLegendSet.h"
#include "plenaro/pages/mapframe/CFrameAdvSet2.h"
#include "plenaro/pages/northarrow/CNarrowLocation.h"
#include "plenaro/pages/scalebar/CScaleBarPropertyOne.h"
#include "plenaro/pages/scalebar/CScaleBarPropertyTwo.h"
#include "plenaro/pages/style/CLinePage.h"
#include "plenaro/pages/style/CNotePage.h"
#include "plenaro/pages/style/CWallPaperPage.h"
#include "plenaro/resources/LibraryModule.h"
#include "plenaro/sheet/C3DTabPropertySheet.h"

namespace {

// Points the framework at the library's resources and puts the caller's handle back, on every path.
class LibraryResources {
public:
    LibraryResources() : saved_(AfxGetResourceHandle()) { AfxSetResourceHandle(plenaro::LibraryModule()); }
    ~LibraryResources() { restore(); }
    void restore() {
        if (active_) AfxSetResourceHandle(saved_);
        active_ = false;
    }

private:
    HINSTANCE saved_;
    bool active_ = true;
};

// The map frame's name in the ANSI code page; empty when the element has no map frame or no name.
CString MapFrameTitle(ICartoElement* element) {
    plenaro::HostRef<IMapFrameElement> map = plenaro::QueryHost<IMapFrameElement>(element);
    if (!map) return CString();
    WCHAR* name = nullptr;
    map->GetMapName(&name);
    if (!name) return CString();
    CString title(plat::Utf16ToAnsi(name).c_str());
    FreeHostString(name);
    return title;
}

LONG KindOf(ICartoElement* element) {
    LONG kind = 0;
    if (!element) return kind;
    element->GetKind(&kind);  // a kind that cannot be read stays 0, which no page claims
    return kind;
}

}  // namespace

void FrameAttributteDlg(IGisDocument* document, IFrameViewPort* viewport, ICartoElement* element) {
    LibraryResources resources;

    // Every page is built for every kind; a page whose kind interface the element does not answer
    // stays empty. The chart sheet comes before the chart page, which takes the chart from it.
    C3DTabPropertySheet sheet("属性", nullptr, 0);
    CChartSheet chartSheet("统计图属性", nullptr, element, 0);
    CScaleBarPropertyOne scaleBarOne(element);
    CScaleBarPropertyTwo scaleBarTwo(element);
    CNarrowLocation northArrow(document, viewport, element);
    CStatChartPage chartPage(document, viewport, element);
    CDlgLegendItemSet legendItems(element, viewport, document);
    CDlgLegendSet legendSet(element);
    CFrameAdvSet2 mapFrame(viewport, document, element);
    CNotePage note(document, viewport, element);
    CWallPaperPage wallpaper(element);
    CLinePage line(element);

    // A legend's group editor comes before its spacing page: it is applied first, and the spacing
    // page's header settings then go over the groups it rebuilt.
    LONG kind = KindOf(element);
    switch (kind) {
        case ELEMENT_LEGEND:
            sheet.AddPage(&legendItems);
            sheet.AddPage(&legendSet);
            break;
        case ELEMENT_NORTHARROW:
            sheet.AddPage(&northArrow);
            break;
        case ELEMENT_SCALEBAR:
            sheet.AddPage(&scaleBarOne);
            sheet.AddPage(&scaleBarTwo);
            break;
        case ELEMENT_CHART:
            chartSheet.AddPage(&chartPage);
            break;
        case ELEMENT_MAPFRAME:
            sheet.AddPage(&mapFrame);
            break;
        case ELEMENT_LINE:
            sheet.AddPage(&line);
            break;
        case ELEMENT_TITLE:
            sheet.AddPage(&note);
            break;
        case ELEMENT_WALLPAPER:
            sheet.AddPage(&wallpaper);
            break;
        default:
            break;
    }
    // The chart sheet keeps its own caption.
    if (kind == ELEMENT_MAPFRAME)
        sheet.SetTitle(MapFrameTitle(element));
    else if (const char* title = plenaro::SheetTitleOf(kind); title && kind != ELEMENT_CHART)
        sheet.SetTitle(title);

    C3DTabPropertySheet& shown = kind == ELEMENT_CHART ? chartSheet : sheet;
    CPosSizePage posSize(viewport);
    CPropPageFrame frame(viewport, element);
    shown.AddPage(&posSize);
    shown.AddPage(&frame);

    if (shown.DoModal() == IDOK && viewport) {
        viewport->SetModified(1);
        viewport->Refresh(0);
    }
    resources.restore();
}
