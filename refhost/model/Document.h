// A layout document: the page, the paper frame, the frames with their elements in page order, the
// layout view with its page object, and the viewports that show the page. The document owns every
// object of its model; the library reaches them only through interfaces.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/LayoutModel.h"
#include "refhost/model/ComObject.h"
#include "refhost/model/LayoutFrame.h"
#include "refhost/model/LayoutPage.h"
#include "refhost/model/LayoutView.h"
#include "refhost/model/ViewPort.h"

namespace refhost {

class Element;

class Document final : public ComObject<IGisDocument, IDocumentPage> {
public:
    // A page of width x height millimetres, with one viewport.
    Document(double pageWidth, double pageHeight);
    ~Document() override;

    double pageWidth() const { return page_.xmax - page_.xmin; }
    double pageHeight() const { return page_.ymax - page_.ymin; }
    const D_RECT& pageRect() const { return page_; }

    // Places `element` on the page in a new frame, after the others.
    LayoutFrame& addElement(std::unique_ptr<Element> element, const FrameState& frame);
    const std::vector<std::unique_ptr<LayoutFrame>>& frames() const { return frames_; }
    LayoutFrame* frameByKey(LONG key) const;
    Element* elementByKey(LONG key) const;

    ViewPort& viewport(size_t index = 0) { return *viewports_.at(index); }
    size_t viewportCount() const { return viewports_.size(); }
    ViewPort& addViewport();
    // Points the first viewport at the frame of `key`'s element (the element being edited).
    bool editElement(LONG key);

    LayoutView& layoutView() { return view_; }
    LayoutPage& layoutPage() { return layoutPage_; }
    LayoutFrame& paperFrame() { return paper_; }
    // A host whose document gives no layout view, for callers that must cope with none.
    void setLayoutViewAvailable(bool available) { layoutViewAvailable_ = available; }

    HRESULT GetLayoutView(ILayoutView** view) override;
    HRESULT GetActiveLayoutView(ILayoutView** view) override;
    HRESULT GetPaperFrame(ILayoutFrame** frame) override;
    HRESULT EnumFrame(LONG next, ILayoutFrame** frame) override;

private:
    D_RECT page_;
    std::vector<std::unique_ptr<ViewPort>> viewports_;
    LayoutPage layoutPage_;
    LayoutView view_;
    LayoutFrame paper_;
    std::vector<std::unique_ptr<LayoutFrame>> frames_;
    size_t enumNext_ = 0;
    bool layoutViewAvailable_ = true;
};

// "legend", "north arrow", ... or "kind N".
std::string KindName(LONG kind);

}  // namespace refhost
