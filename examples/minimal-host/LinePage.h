// The host objects of the minimal host: a document with one layout page holding one line element
// in one frame, shown by one viewport. Each object counts its references, so the program can
// check at the end that the library gave back every reference it took.
#pragma once

#include "host/Host.h"

namespace minimal {

// IUnknown for an object answering `Interfaces`: QueryInterface gives any of them (and IUnknown)
// with a reference added. Objects live on the program's stack; Release never deletes.
template <class First, class... Rest>
class HostObject : public First, public Rest... {
public:
    HRESULT QueryInterface(const IID& iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (iid == IID_IUnknown) *out = static_cast<IUnknown*>(static_cast<First*>(this));
        if (iid == First::Iid) *out = static_cast<First*>(this);
        ((iid == Rest::Iid ? (*out = static_cast<Rest*>(this)) : nullptr), ...);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override { return --references_; }
    // References held by others: 0 when everything taken was given back.
    long references() const { return static_cast<long>(references_); }

private:
    ULONG references_ = 0;
};

// The element: kind 11 (a line) with its body, a CWireGraphy the line page edits.
class LineElement : public HostObject<ICartoElement, ILineElement> {
public:
    LineElement();
    HRESULT GetElementRect(D_RECT* rect) override;
    HRESULT GetKey(LONG* key) override;
    HRESULT GetKind(LONG* kind) override;
    HRESULT GetWireGraphy(CWireGraphy** body) override;
    const CWireGraphy& body() const { return body_; }

private:
    CWireGraphy body_;
};

// The frame that places the element on the page: its rectangle, border and background.
class LineFrame : public HostObject<ILayoutFrame> {
public:
    explicit LineFrame(LineElement& element) : element_(element) {}
    HRESULT GetKey(LONG* key) override;
    HRESULT GetFramedElement(ICartoElement** element) override;
    HRESULT GetFrameRect(D_RECT* rect, short* valid) override;
    HRESULT SetFrameRect(double xmin, double ymin, double xmax, double ymax) override;
    HRESULT GetShowBorder(BOOL* shown) override;
    HRESULT SetShowBorder(BOOL shown) override;
    HRESULT GetShowBackground(BOOL* shown) override;
    HRESULT SetShowBackground(BOOL shown) override;
    HRESULT GetBorderLine(LINSTYLE_INFOstruct* line) override;
    HRESULT SetBorderLine(const LINSTYLE_INFOstruct* line) override;
    HRESULT GetBackground(PATTERN_INFOstruct* fill) override;
    HRESULT SetBackground(const PATTERN_INFOstruct* fill) override;
    const D_RECT& rect() const { return rect_; }
    bool bordered() const { return border_; }

private:
    LineElement& element_;
    D_RECT rect_{20, 20, 120, 40};
    BOOL border_ = FALSE;
    BOOL background_ = FALSE;
    LINSTYLE_INFOstruct borderLine_{};
    PATTERN_INFOstruct backgroundFill_{};
};

// The viewport: points the library at the edited frame and hears that the layout changed. It has
// no view frame, so pages skip redrawing the view.
class LineViewport : public HostObject<IFrameViewPort> {
public:
    explicit LineViewport(LineFrame& frame) : frame_(frame) {}
    HRESULT GetViewFrame(IViewFrame** viewFrame) override;
    HRESULT Refresh(LONG mode) override;
    HRESULT GetCurrentFrame(ILayoutFrame** frame) override;
    HRESULT SetModified(LONG modified) override;
    bool modified() const { return modified_; }

private:
    LineFrame& frame_;
    bool modified_ = false;
};

// The document: it has no layout view, so the position page works without the paper's extent.
class LineDocument : public HostObject<IGisDocument> {
public:
    HRESULT GetLayoutView(ILayoutView** view) override;
    HRESULT GetActiveLayoutView(ILayoutView** view) override;
};

// The whole page, built once by the program.
struct LinePage {
    LineElement element;
    LineFrame frame{element};
    LineViewport viewport{frame};
    LineDocument document;
};

// The document g_GetDocument() answers while a sheet is open.
void SetCurrentDocument(LineDocument* document);

}  // namespace minimal
