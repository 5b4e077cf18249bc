// The message manager's current document, which g_GetDocument gives.
#pragma once

namespace refhost {

class Document;

void SetCurrentDocument(Document* document);
Document* CurrentDocument();

}  // namespace refhost
