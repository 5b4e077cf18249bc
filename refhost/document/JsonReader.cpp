/*
 * Parses JSON text into a value and reads typed members out of its objects, refusing faults with a
 * DocumentError that carries their place. While parsing, a builder receives the parser's events
 * and keeps a stack of the open containers, from which it can work out the current path.
 * Afterwards an ObjectReader wraps one object: its typed reads all go through get, which notes the
 * member's name, and finish compares the object's members with those notes. Readers refer to the
 * parsed tree without copying it, so the tree must outlive them.
 */
#include "refhost/document/JsonReader.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "refhost/model/LayoutFrame.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

// The parser's own messages, without their "[json.exception.parse_error.101] " prefix.
std::string ParseMessage(const std::string& what) {
    // The prefix is cut only when the text starts with it and the closing "] " is found; otherwise
    // the whole text is kept. The +2 steps over the bracket and the space.
    size_t close = what.find("] ");
    return "bad JSON: " + (what.rfind("[json.exception", 0) == 0 && close != std::string::npos
                               ? what.substr(close + 2)
                               : what);
}

// A key as the message shows it: control characters as JSON writes them, so that a NUL does not
// end the message and a line end does not break it.
std::string Printable(const std::string& key) {
    std::string out;
    for (char c : key) {
        // Without the cast, bytes of UTF-8 text from 0x80 up would be negative where char is
        // signed, and would be escaped as if they were control characters.
        if (static_cast<unsigned char>(c) >= 0x20) {
            out += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
        out += escaped;
    }
    return out;
}

// Builds the value while the parser reads the text, knowing at each step where in the document it
// is, so that a number out of range or nesting too deep is refused with its place.
class JsonBuilder {
public:
    // The public methods below are the callbacks of the JSON library's SAX interface, so their
    // names and parameters are fixed. Returning true lets the parser go on; faults leave as
    // exceptions instead.
    explicit JsonBuilder(Json& root) : root_(root) {}

    // The value callbacks return the address that add gives. It is never null, so it converts to
    // true.
    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }
    bool string(Json::string_t& value) { return add(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }  // JSON text has none
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(Json::string_t& name) {
        Level& level = levels_.back();
        level.key = name;
        // This creates the member as null at once, or finds it if the name came before. A repeated
        // name therefore keeps its last value: {"a":1,"a":2} gives 2.
        member_ = &(*level.value)[name];
        return true;
    }
    bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
        // An overflowing number such as 1e999 arrives through this same callback and is told apart
        // by its id. It gets a path, while the other messages already hold line and column and so
        // are thrown with an empty one.
        if (e.id == kNumberOverflow)
            throw DocumentError(where(), "number " + token + " is too large for a double");
        throw DocumentError("", ParseMessage(e.what()));
    }

private:
    static constexpr int kNumberOverflow = 406;  // the parser's out_of_range.406
    struct Level {
        Json* value;
        std::string key;  // objects: the member being read
    };

    // Stores a value in one of three places: the root when nothing is open, the slot chosen by the
    // last key in an object, or the end of an array. The returned address is what open puts on the
    // stack.
    Json* add(Json value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *levels_.back().value;
        if (!parent.is_array()) {
            *member_ = std::move(value);
            return member_;
        }
        parent.push_back(std::move(value));
        return &parent.back();
    }
    bool open(Json container) {
        // Tested before the push, so 64 open containers are accepted and the 65th is refused.
        if (levels_.size() >= static_cast<size_t>(kMaxJsonDepth))
            throw DocumentError(where(), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // The container is attached to its parent first, then pushed. Its address stays good while
        // it is open, because the parent gets no new entry until it is closed.
        levels_.push_back({add(std::move(container)), {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
    // The place of the value being read: "elements[1].mapFrame.dataRect[0]".
    std::string where() const {
        std::string path;
        for (size_t i = 0; i < levels_.size(); ++i) {
            const Level& level = levels_[i];
            if (level.value->is_array()) {
                // In the innermost array the value being read is not yet stored, so the size is
                // its index. In an outer array the open child is already stored, hence one less:
                // with two elements begun and an empty dataRect this gives elements[1] and
                // dataRect[0].
                size_t index = level.value->size() - (i + 1 < levels_.size() ? 1 : 0);
                path += "[" + std::to_string(index) + "]";
            } else {
                path += (path.empty() ? "" : ".") + Printable(level.key);
            }
        }
        return path;
    }

    Json& root_;
    std::vector<Level> levels_;  // the open arrays and objects, outermost first
    Json* member_ = nullptr;     // where the next value of the innermost object goes
};

double FiniteNumber(const Json& v, const std::string& path) {
    // Integers count as numbers too, so 12 and 12.0 read alike.
    if (!v.is_number()) throw DocumentError(path, "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw DocumentError(path, "not a finite number");
    return d;
}

}  // namespace

Json ParseJsonText(std::string_view text) {
    Json root;
    JsonBuilder builder(root);
    // The result needs no test, since the builder throws on a parse error.
    Json::sax_parse(text.begin(), text.end(), &builder);
    return root;
}

ObjectReader::ObjectReader(const Json& value, std::string path) : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) throw DocumentError(path_, "expected an object");
}

const Json& ObjectReader::get(const char* key) {
    auto it = value_.find(key);
    if (it == value_.end()) throw DocumentError(path_, std::string("missing member \"") + key + "\"");
    // Noted only once found. has() leaves no note, so an optional member that is tested but never
    // read is still refused by finish.
    used_.insert(key);
    return *it;
}

long long ObjectReader::integer(const char* key, long long min, long long max) {
    const Json& v = get(key);
    // Goes by how the number is written: 3.0 is refused although its value is whole.
    if (!v.is_number_integer()) throw DocumentError(at(key), "expected an integer");
    // Large unsigned values must be caught before the signed read below: 18446744073709551615
    // would turn into -1 there and could pass a range that includes -1. The cast requires that max
    // is not negative.
    if (v.is_number_unsigned() && v.get<unsigned long long>() > static_cast<unsigned long long>(max))
        throw DocumentError(at(key), std::to_string(v.get<unsigned long long>()) + " is outside " +
                                         std::to_string(min) + " to " + std::to_string(max));
    long long n = v.get<long long>();
    if (n < min || n > max)
        throw DocumentError(
            at(key), std::to_string(n) + " is outside " + std::to_string(min) + " to " + std::to_string(max));
    return n;
}

double ObjectReader::number(const char* key) {
    return FiniteNumber(get(key), at(key));
}

float ObjectReader::number32(const char* key) {
    double d = number(key);
    // Checked before the cast, because converting a double beyond the range of float is undefined
    // in C++.
    if (std::fabs(d) >= kFloatLimit) throw DocumentError(at(key), "too large for a 32-bit float");
    return static_cast<float>(d);
}

bool ObjectReader::boolean(const char* key) {
    const Json& v = get(key);
    if (!v.is_boolean()) throw DocumentError(at(key), "expected true or false");
    return v.get<bool>();
}

std::string ObjectReader::text(const char* key) {
    const Json& v = get(key);
    if (!v.is_string()) throw DocumentError(at(key), "expected a text");
    return v.get<std::string>();
}

std::string ObjectReader::gbk(const char* key) {
    std::string out;
    if (!Utf8ToGbk(text(key), &out)) throw DocumentError(at(key), "text has characters that GBK cannot hold");
    return out;
}

void ObjectReader::gbkField(const char* key, char* field, size_t size) {
    std::string g = gbk(key);
    // The limit counts GBK bytes and keeps one for the terminator: a 32-byte field holds 31 bytes,
    // for example fifteen two-byte characters and one ASCII letter.
    if (g.size() + 1 > size)
        throw DocumentError(at(key), "text of " + std::to_string(g.size()) + " bytes does not fit the " +
                                         std::to_string(size) + "-byte field");
    // Clearing the whole field leaves no old bytes behind the text and puts the terminator in
    // place.
    std::fill(field, field + size, '\0');
    std::copy(g.begin(), g.end(), field);
}

D_RECT ObjectReader::rect(const char* key) {
    const Json& v = get(key);
    std::string where = at(key);
    if (!v.is_array() || v.size() != 4) throw DocumentError(where, "expected [xmin, ymin, xmax, ymax]");
    D_RECT r{FiniteNumber(v[0], where + "[0]"), FiniteNumber(v[1], where + "[1]"),
             FiniteNumber(v[2], where + "[2]"), FiniteNumber(v[3], where + "[3]")};
    CheckRect(r, where);
    return r;
}

D_DOT PointAt(const Json& v, const std::string& path) {
    if (!v.is_array() || v.size() != 2) throw DocumentError(path, "expected [x, y]");
    return {FiniteNumber(v[0], path + "[0]"), FiniteNumber(v[1], path + "[1]")};
}

void CheckRect(const D_RECT& rect, const std::string& path) {
    std::string problem = RectProblem(rect);
    if (!problem.empty()) throw DocumentError(path, problem);
}

D_DOT ObjectReader::point(const char* key) {
    return PointAt(get(key), at(key));
}

std::vector<D_DOT> ObjectReader::points(const char* key) {
    const Json& list = array(key);
    std::vector<D_DOT> out;
    // An empty array gives no points. A bad y in the third point is reported at "[2][1]" after the
    // member's name.
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(PointAt(list[i], at(key) + "[" + std::to_string(i) + "]"));
    return out;
}

const Json& ObjectReader::array(const char* key) {
    const Json& v = get(key);
    if (!v.is_array()) throw DocumentError(at(key), "expected an array");
    return v;
}

ObjectReader ObjectReader::object(const char* key) {
    // The new reader keeps its own notes, so the caller has to finish it separately; the parent's
    // finish only sees that this member was read.
    return ObjectReader(get(key), at(key));
}

void ObjectReader::finish() const {
    for (const auto& item : value_.items())
        if (!used_.count(item.key())) throw DocumentError(path_, "unknown member \"" + item.key() + "\"");
}

}  // namespace refhost
