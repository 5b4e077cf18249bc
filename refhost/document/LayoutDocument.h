// Layout documents as JSON files (the format is in docs/document-format.md). Loading checks the
// whole document before anything is used: a fault gives a message naming its place and no
// document. Saving writes every field by name, floats so that they read back to the same bits, so
// loading and saving an unchanged document gives the same records and the same text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "refhost/model/Document.h"

namespace refhost {

struct LoadResult {
    std::unique_ptr<Document> document;  // null when refused
    std::string error;                   // e.g. "elements[3].frame.rect: xmin 12 > xmax 5"
};

LoadResult LoadDocumentText(std::string_view text);
LoadResult LoadDocumentFile(const std::string& path);

// The document as JSON text; throws DocumentError naming the place of a value JSON cannot hold
// (a number that is not finite).
std::string DocumentText(Document& document);
// Writes the document through a temporary file, so a failed save leaves the old file whole.
bool SaveDocumentFile(Document& document, const std::string& path, std::string* error);

}  // namespace refhost
