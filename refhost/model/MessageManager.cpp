/*
 * Keeps the current document as a plain pointer, without owning it or counting a reference.
 */
#include "refhost/model/MessageManager.h"

#include "refhost/model/Document.h"

namespace refhost {

namespace {
Document* g_current = nullptr;
}

void SetCurrentDocument(Document* document) {
    g_current = document;
}
Document* CurrentDocument() {
    return g_current;
}

}  // namespace refhost

IUnknown* g_GetDocument() {
    refhost::Document* document = refhost::CurrentDocument();
    // as() adds no reference, so the caller must not release this one.
    return document ? static_cast<IUnknown*>(document->as<IGisDocument>()) : nullptr;
}
