/*
 * Answers the library's calls on one line element, its frame, viewport and document from plain
 * member values. The viewport leads to the frame and the frame to the element, each handed out
 * with a reference added. The line's style is edited in place through the body pointer, while
 * frame settings are copied in and out.
 */
#include "LinePage.h"

namespace minimal {

namespace {
constexpr LONG kKey = 1;

// An interface out-parameter: the object with a reference added, or null for "none".
template <class I>
HRESULT Give(I* object, I** out) {
    if (!out) return E_POINTER;
    *out = object;
    // Null is already stored here, so a caller that ignores the code still finds no object. Only a
    // real object gains a reference, which the caller must release.
    if (!object) return E_NOTIMPL;
    object->AddRef();
    return S_OK;
}

// The frame's switches and styles, kept as the frame page writes them.
template <class T>
HRESULT Read(const T& value, T* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}
// `member` is not checked: callers pass their own field, and setters taking a pointer test it
// first.
template <class T>
HRESULT Write(const T& value, T* member) {
    *member = value;
    return S_OK;
}
}  // namespace

LineElement::LineElement() {
    LINSTYLE_INFOstruct line{};
    line.width = 0.2f;
    // Colour numbers start at 1, which the host's colour library maps to black; 0 would be
    // refused.
    line.color = 1;
    line.lineStyle = 1;
    line.xCoef = 10;
    line.yCoef = 10;
    body_.SetLinInfo(&line);
}

// Stays 20, 20, 120, 40 after SetFrameRect, which changes only the frame's rectangle.
HRESULT LineElement::GetElementRect(D_RECT* rect) {
    if (!rect) return E_POINTER;
    *rect = D_RECT{20, 20, 120, 40};
    return S_OK;
}

HRESULT LineElement::GetKey(LONG* key) {
    if (!key) return E_POINTER;
    *key = kKey;
    return S_OK;
}

HRESULT LineElement::GetKind(LONG* kind) {
    if (!kind) return E_POINTER;
    *kind = ELEMENT_LINE;
    return S_OK;
}

// A body is not reference counted: it stays the element's.
HRESULT LineElement::GetWireGraphy(CWireGraphy** body) {
    if (!body) return E_POINTER;
    *body = &body_;
    return S_OK;
}

HRESULT LineFrame::GetKey(LONG* key) {
    // The frame shares its element's key, so both answer 1.
    return element_.GetKey(key);
}

HRESULT LineFrame::GetFramedElement(ICartoElement** element) {
    return Give<ICartoElement>(&element_, element);
}

HRESULT LineFrame::GetFrameRect(D_RECT* rect, short* valid) {
    if (!rect || !valid) return E_POINTER;
    *rect = rect_;
    *valid = 1;
    return S_OK;
}

HRESULT LineFrame::SetFrameRect(double xmin, double ymin, double xmax, double ymax) {
    rect_ = D_RECT{xmin, ymin, xmax, ymax};
    return S_OK;
}

HRESULT LineFrame::GetShowBorder(BOOL* shown) {
    return Read(border_, shown);
}
HRESULT LineFrame::SetShowBorder(BOOL shown) {
    return Write(shown, &border_);
}
HRESULT LineFrame::GetShowBackground(BOOL* shown) {
    return Read(background_, shown);
}
HRESULT LineFrame::SetShowBackground(BOOL shown) {
    return Write(shown, &background_);
}
HRESULT LineFrame::GetBorderLine(LINSTYLE_INFOstruct* line) {
    return Read(borderLine_, line);
}
HRESULT LineFrame::SetBorderLine(const LINSTYLE_INFOstruct* line) {
    return line ? Write(*line, &borderLine_) : E_POINTER;
}
HRESULT LineFrame::GetBackground(PATTERN_INFOstruct* fill) {
    return Read(backgroundFill_, fill);
}
HRESULT LineFrame::SetBackground(const PATTERN_INFOstruct* fill) {
    return fill ? Write(*fill, &backgroundFill_) : E_POINTER;
}

HRESULT LineViewport::GetViewFrame(IViewFrame** viewFrame) {
    return Give<IViewFrame>(nullptr, viewFrame);
}
HRESULT LineViewport::Refresh(LONG) {
    return S_OK;
}
HRESULT LineViewport::GetCurrentFrame(ILayoutFrame** frame) {
    return Give<ILayoutFrame>(&frame_, frame);
}
HRESULT LineViewport::SetModified(LONG modified) {
    // Any non-zero value, such as 2 or -1, becomes true, and 0 clears the flag. The comparison
    // also yields the bool that Write needs to deduce a single T.
    return Write(modified != 0, &modified_);
}

HRESULT LineDocument::GetLayoutView(ILayoutView** view) {
    return Give<ILayoutView>(nullptr, view);
}
HRESULT LineDocument::GetActiveLayoutView(ILayoutView** view) {
    return Give<ILayoutView>(nullptr, view);
}

}  // namespace minimal
