/*
 * Loads a layout document from JSON text and writes one back. Loading parses the text, checks
 * format, version and page, then adds the elements one by one to a new Document; a refusal at any
 * of these steps becomes an error string, and the partly built document is discarded. Saving goes
 * the other way: it builds a JSON tree from the document, checks that each number is finite, lays
 * the tree out as text and passes it through a temporary file. Both directions share the format
 * name and version number.
 */
#include "refhost/document/LayoutDocument.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "refhost/document/ElementCodec.h"
#include "refhost/document/JsonReader.h"
#include "refhost/services/CallLog.h"

namespace refhost {

namespace {

constexpr const char* kFormat = "plenaro-layout";
// Reading accepts exactly this number, so raising it makes this host refuse the documents written
// before.
constexpr int kVersion = 1;

std::unique_ptr<Document> ReadDocument(const Json& root) {
    ObjectReader in(root, "");
    if (in.text("format") != kFormat)
        throw DocumentError("format", std::string("expected \"") + kFormat + "\"");
    // The range only keeps out absurd values. Version 2 passes it and gets the message about
    // versions, while -1 is refused as outside the range.
    if (in.integer("version", 0, 1 << 30) != kVersion)
        throw DocumentError("version", "this host reads version " + std::to_string(kVersion));
    ObjectReader page = in.object("page");
    double width = page.number("width"), height = page.number("height");
    if (width <= 0) throw DocumentError("page.width", "must be greater than 0");
    if (height <= 0) throw DocumentError("page.height", "must be greater than 0");
    page.finish();

    auto document = std::make_unique<Document>(width, height);
    const Json& elements = in.array("elements");
    // Maps each key to the index of the element that used it first. emplace does not replace an
    // entry, so if elements 0 and 2 both have key 5, the message for elements[2] can name
    // elements[0].
    std::map<LONG, size_t> keys;
    for (size_t i = 0; i < elements.size(); ++i) {
        std::string path = "elements[" + std::to_string(i) + "]";
        ReadElementResult r = ReadElement(elements[i], path);
        auto [it, fresh] = keys.emplace(r.element->key(), i);
        if (!fresh)
            throw DocumentError(path + ".key", std::to_string(r.element->key()) +
                                                   " is already the key of elements[" +
                                                   std::to_string(it->second) + "]");
        // This comes after the key test, as the move leaves r.element null.
        document->addElement(std::move(r.element), r.frame);
    }
    in.finish();
    return document;
}

// Finds a number JSON cannot hold, naming its place.
void CheckFinite(const Json& value, const std::string& path) {
    // The JSON library writes NaN and infinity as null, which the reader would refuse as a number.
    // The check therefore has to run before the text is made.
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        throw DocumentError(path, "not a finite number, which a document cannot hold");
    if (value.is_object())
        for (const auto& item : value.items())
            CheckFinite(item.value(), path.empty() ? item.key() : path + "." + item.key());
    if (value.is_array())
        for (size_t i = 0; i < value.size(); ++i)
            CheckFinite(value[i], path + "[" + std::to_string(i) + "]");
}

// True for arrays without an object at any depth: [[1, 2], [3, 4]] is flat, [1, {"a": 2}] is not.
// An empty array is flat as well.
bool IsFlat(const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& item : value)
        if (item.is_object() || (item.is_array() && !IsFlat(item))) return false;
    return true;
}

// Two-space indentation, with arrays of numbers (rectangles, points, point lists) kept on one
// line so that a document reads and diffs well. Scalars are written by the JSON library, which
// writes the shortest text that reads back to the same double.
void Pretty(const Json& value, int indent, std::string& out) {
    // The arguments ask for compact output with non-ASCII characters left as UTF-8. The replace
    // handler puts a substitute character for invalid UTF-8, where the default would throw.
    auto scalar = [](const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); };
    if (IsFlat(value)) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            // An array inside a flat one is flat too, so the recursion adds no line break.
            if (value[i].is_array())
                Pretty(value[i], indent, out);
            else
                out += scalar(value[i]);
        }
        out += ']';
    } else if (value.is_array() || value.is_object()) {
        bool object = value.is_object();
        if (value.empty()) {
            out += object ? "{}" : "[]";
            return;
        }
        out += object ? "{\n" : "[\n";
        size_t i = 0;
        // For an array, items() gives the index as key, so one loop serves both; the key is
        // written for objects only.
        for (const auto& item : value.items()) {
            out.append(static_cast<size_t>(indent + 2), ' ');
            if (object) out += scalar(Json(item.key())) + ": ";
            Pretty(item.value(), indent + 2, out);
            out += ++i < value.size() ? ",\n" : "\n";
        }
        out.append(static_cast<size_t>(indent), ' ');
        out += object ? '}' : ']';
    } else {
        out += scalar(value);
    }
}

}  // namespace

LoadResult LoadDocumentText(std::string_view text) {
    LoadResult result;
    Json root;
    try {
        root = ParseJsonText(text);
    } catch (const DocumentError& e) {
        result.error = e.what();
        return result;
    }
    CallLogPause quiet;  // loading is the host's own set-up, not calls to log
    try {
        result.document = ReadDocument(root);
    } catch (const DocumentError& e) {
        // The document is assigned only when ReadDocument returns, so after either exception it is
        // still null.
        result.error = e.what();
    } catch (const nlohmann::json::exception& e) {
        result.error = e.what();
    }
    return result;
}

LoadResult LoadDocumentFile(const std::string& path) {
    // Binary mode hands the bytes to the parser unchanged, without line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return {nullptr, path + ": cannot be read"};
    std::ostringstream text;
    // An empty file puts nothing into the stream. The text is then empty and is refused as bad
    // JSON.
    text << file.rdbuf();
    LoadResult r = LoadDocumentText(text.str());
    if (!r.error.empty()) r.error = path + ": " + r.error;
    return r;
}

std::string DocumentText(Document& document) {
    Json root = {{"format", kFormat},
                 {"version", kVersion},
                 {"page", {{"width", document.pageWidth()}, {"height", document.pageHeight()}}}};
    // Made an array explicitly so that a document without elements is written with [] and not
    // null, which loading would refuse.
    Json elements = Json::array();
    for (const auto& frame : document.frames())
        elements.push_back(WriteElement(*frame->element(), frame->state()));
    root["elements"] = std::move(elements);
    CheckFinite(root, "");
    std::string text;
    Pretty(root, 0, text);
    return text + "\n";
}

bool SaveDocumentFile(Document& document, const std::string& path, std::string* error) {
    std::string text;
    try {
        // The whole text is made before a file is opened, so a value that cannot be written leaves
        // the disk untouched.
        text = DocumentText(document);
    } catch (const DocumentError& e) {
        if (error) *error = path + ": not saved: " + e.what();
        return false;
    }
    std::string temp = path + ".tmp";
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing writes out what is still buffered and marks the stream if that fails, so the test
    // has to come after it. A file that could not be opened is caught by the same test.
    file.close();
    if (!file || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        if (error) *error = path + ": cannot be written";
        return false;
    }
    return true;
}

}  // namespace refhost
