/*
 * Builds the document's object tree and answers the library's requests into it. Frames and
 * viewports sit behind unique_ptr, so references to them survive the growth of their vectors.
 * Outgoing interfaces pass through HandOut, which adds the reference the caller must release,
 * while lookups by key return plain pointers without one.
 */
#include "refhost/model/Document.h"

#include "refhost/elements/Element.h"
#include "refhost/model/MessageManager.h"

namespace refhost {

std::string KindName(LONG kind) {
    switch (kind) {
        case 1:
            return "legend";
        case 2:
            return "north arrow";
        case 3:
            return "scale bar";
        case 7:
            return "chart";
        case 10:
            return "map frame";
        case 11:
            return "line";
        case 12:
            return "title";
        case 13:
            return "wallpaper";
        case 14:
            return "picture";
        default:
            return "kind " + std::to_string(kind);
    }
}

// paper_ copies page_, so page_ must be declared, and thus initialised, before it. The page object
// and the view keep pointers to members of this document.
Document::Document(double pageWidth, double pageHeight)
    : ComObject("document"),
      page_{0, 0, pageWidth, pageHeight},
      layoutPage_("page", &page_, &viewports_),
      view_("layout view", &page_, &layoutPage_),
      paper_("paper frame", 0, nullptr, FrameState{page_, 1, false, false, {}, {}}) {
    addViewport();
}

Document::~Document() {
    // Otherwise g_GetDocument would go on using a destroyed document.
    if (CurrentDocument() == this) SetCurrentDocument(nullptr);
}

LayoutFrame& Document::addElement(std::unique_ptr<Element> element, const FrameState& frame) {
    // Key and kind are read before the element's ownership passes to the frame.
    LONG key = element->key();
    std::string name = "frame " + std::to_string(key) + " (" + KindName(element->kind()) + ")";
    frames_.push_back(std::make_unique<LayoutFrame>(std::move(name), key, std::move(element), frame));
    return *frames_.back();
}

LayoutFrame* Document::frameByKey(LONG key) const {
    // With duplicate keys the frame added first wins; addElement does not check for them.
    for (const auto& frame : frames_)
        if (frame->key() == key) return frame.get();
    return nullptr;
}

Element* Document::elementByKey(LONG key) const {
    LayoutFrame* frame = frameByKey(key);
    return frame ? frame->element() : nullptr;
}

ViewPort& Document::addViewport() {
    viewports_.push_back(std::make_unique<ViewPort>("viewport " + std::to_string(viewports_.size())));
    return *viewports_.back();
}

bool Document::editElement(LONG key) {
    LayoutFrame* frame = frameByKey(key);
    // An unknown key passes null here, so the call then points the viewport at no frame and
    // returns false.
    viewport().setCurrentFrame(frame);
    return frame != nullptr;
}

HRESULT Document::GetLayoutView(ILayoutView** view) {
    // When the view is switched off, HandOut gets no object and gives S_FALSE with a null pointer.
    return HandOut<ILayoutView>(layoutViewAvailable_ ? &view_ : nullptr, view);
}

HRESULT Document::GetActiveLayoutView(ILayoutView** view) {
    return GetLayoutView(view);
}

HRESULT Document::GetPaperFrame(ILayoutFrame** frame) {
    return HandOut<ILayoutFrame>(&paper_, frame);
}

HRESULT Document::EnumFrame(LONG next, ILayoutFrame** frame) {
    // Zero restarts the walk and any other value continues it. The position belongs to the
    // document, so two interleaved walks would disturb each other.
    if (next == 0) enumNext_ = 0;
    LayoutFrame* found = enumNext_ < frames_.size() ? frames_[enumNext_].get() : nullptr;
    if (found) ++enumNext_;
    return HandOut<ILayoutFrame>(found, frame);
}

}  // namespace refhost
