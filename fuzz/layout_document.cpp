// The layout document loader: any text is either refused with a message or loaded; a loaded
// document saves, and its saved text loads again to the same text.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "refhost/document/LayoutDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    refhost::LoadResult loaded = refhost::LoadDocumentText({reinterpret_cast<const char*>(data), size});
    if (!loaded.document) {
        if (loaded.error.empty()) fuzz::Fail("a refused document without a message");
        return 0;
    }
    std::string saved = refhost::DocumentText(*loaded.document);
    refhost::LoadResult again = refhost::LoadDocumentText(saved);
    if (!again.document) fuzz::Fail(("a saved document is refused: " + again.error).c_str());
    if (refhost::DocumentText(*again.document) != saved)
        fuzz::Fail("a saved document reads back differently");
    return 0;
}
