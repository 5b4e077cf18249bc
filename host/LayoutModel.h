// The host's layout model as the library sees it: the viewport that shows the layout page, the
// frames that place elements on the page, the view, the document, its layout view, the page
// object and the transform from page millimetres to view coordinates. Operations are listed in
// their order within each interface. Out-parameters are filled by the callee; an interface
// out-parameter set to null means "none".
#pragma once

#include "host/HostApi.h"
#include "host/records/StyleRecords.h"

struct ICartoElement;
struct ILayoutFrame;
struct IViewFrame;
struct ILayoutView;
struct ILayoutPage;
struct IPageFrame;
struct ICoordTransform;

// The viewport that shows the layout page; also answers IViewPortOutput.
struct HOST_API IFrameViewPort : IUnknown {
    static constexpr IID Iid = HostIid(1);
    virtual HRESULT GetViewFrame(IViewFrame** viewFrame) = 0;
    virtual HRESULT Refresh(LONG mode) = 0;
    virtual HRESULT GetCurrentFrame(ILayoutFrame** frame) = 0;  // the frame of the edited element
    virtual HRESULT SetModified(LONG modified) = 0;
};

// A frame placed on the layout page, holding one element.
struct HOST_API ILayoutFrame : IUnknown {
    static constexpr IID Iid = HostIid(2);
    virtual HRESULT GetKey(LONG* key) = 0;  // the key of the element it holds
    virtual HRESULT GetFramedElement(ICartoElement** element) = 0;
    // *valid is non-zero when the rectangle is valid.
    virtual HRESULT GetFrameRect(D_RECT* rect, short* valid) = 0;
    virtual HRESULT SetFrameRect(double xmin, double ymin, double xmax, double ymax) = 0;
    virtual HRESULT GetShowBorder(BOOL* shown) = 0;
    virtual HRESULT SetShowBorder(BOOL shown) = 0;
    virtual HRESULT GetShowBackground(BOOL* shown) = 0;
    virtual HRESULT SetShowBackground(BOOL shown) = 0;
    virtual HRESULT GetBorderLine(LINSTYLE_INFOstruct* line) = 0;
    virtual HRESULT SetBorderLine(const LINSTYLE_INFOstruct* line) = 0;
    virtual HRESULT GetBackground(PATTERN_INFOstruct* fill) = 0;
    virtual HRESULT SetBackground(const PATTERN_INFOstruct* fill) = 0;
};

// The view window of a viewport.
struct HOST_API IViewFrame : IUnknown {
    static constexpr IID Iid = HostIid(3);
    // Redraws `rect` (view coordinates); `flag` points to a 16-bit flag, read only.
    virtual HRESULT SetViewRect(const D_RECT* rect, const short* flag) = 0;
};

// The document; the same object answers IDocumentPage.
struct HOST_API IGisDocument : IUnknown {
    static constexpr IID Iid = HostIid(4);
    virtual HRESULT GetLayoutView(ILayoutView** view) = 0;
    virtual HRESULT GetActiveLayoutView(ILayoutView** view) = 0;
};

struct HOST_API IDocumentPage : IUnknown {
    static constexpr IID Iid = HostIid(5);
    // A frame whose GetFrameRect gives the paper rectangle.
    virtual HRESULT GetPaperFrame(ILayoutFrame** frame) = 0;
    // next 0: the first frame of the page; 1: the one after the last given. Null at the end.
    virtual HRESULT EnumFrame(LONG next, ILayoutFrame** frame) = 0;
};

struct HOST_API ILayoutView : IUnknown {
    static constexpr IID Iid = HostIid(6);
    // Transform 2 maps page millimetres to view coordinates; other numbers give none.
    virtual HRESULT GetTransform(LONG number, ICoordTransform** transform) = 0;
    virtual HRESULT GetPage(ILayoutPage** page) = 0;
};

// The page object of a layout view.
struct HOST_API ILayoutPage : IUnknown {
    static constexpr IID Iid = HostIid(7);
    virtual HRESULT UpdatePage() = 0;
    virtual HRESULT GetPageFrame(IPageFrame** frame) = 0;
    // index 0, 1, ...: the viewports that show the page; null past the last.
    virtual HRESULT GetViewPortAt(LONG index, IFrameViewPort** viewport) = 0;
};

// The frame of the page object.
struct HOST_API IPageFrame : IUnknown {
    static constexpr IID Iid = HostIid(8);
    virtual HRESULT GetPageRect(D_RECT* rect) = 0;
};

struct HOST_API ICoordTransform : IUnknown {
    static constexpr IID Iid = HostIid(9);
    virtual HRESULT TransformPoint(double x, double y, double* outX, double* outY) = 0;
};

// Asked of a viewport: whether the map frame is printed at 1:1.
struct HOST_API IViewPortOutput : IUnknown {
    static constexpr IID Iid = HostIid(10);
    virtual HRESULT SetOneToOneOutput(LONG oneToOne) = 0;
};

inline constexpr IID IID_IFrameViewPort = IFrameViewPort::Iid;
inline constexpr IID IID_ILayoutFrame = ILayoutFrame::Iid;
inline constexpr IID IID_IViewFrame = IViewFrame::Iid;
inline constexpr IID IID_IGisDocument = IGisDocument::Iid;
inline constexpr IID IID_IDocumentPage = IDocumentPage::Iid;
inline constexpr IID IID_ILayoutView = ILayoutView::Iid;
inline constexpr IID IID_ILayoutPage = ILayoutPage::Iid;
inline constexpr IID IID_IPageFrame = IPageFrame::Iid;
inline constexpr IID IID_ICoordTransform = ICoordTransform::Iid;
inline constexpr IID IID_IViewPortOutput = IViewPortOutput::Iid;

// The message manager's current document. No reference is added: do not release it; ask it for
// IGisDocument or IDocumentPage (those references are released as usual). Null when none.
HOST_API IUnknown* g_GetDocument();
