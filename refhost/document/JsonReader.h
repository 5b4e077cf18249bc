// Reading one JSON object of a layout document with checks that name the place of every fault:
// required members, their types and ranges, texts that must fit GBK fields, ordered rectangles,
// and no members the format does not know.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostApi.h"
#include "refhost/document/DocumentError.h"
#include "refhost/records/RecordFields.h"

namespace refhost {

// The deepest nesting of arrays and objects a document may have; a layout needs fewer than ten.
inline constexpr int kMaxJsonDepth = 64;

// Parses JSON text. Throws DocumentError for bad JSON ("bad JSON: parse error at line 3, column
// 11: ..."), for a number too large for a double and for nesting deeper than kMaxJsonDepth, the
// last two naming the place ("elements[1].mapFrame.dataRect[0]: ..."). Never recurses, so no
// text can exhaust the stack.
Json ParseJsonText(std::string_view text);

class ObjectReader {
public:
    ObjectReader(const Json& value, std::string path);

    const std::string& path() const { return path_; }
    std::string at(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

    bool has(const char* key) const { return value_.contains(key); }
    const Json& get(const char* key);  // required
    long long integer(const char* key, long long min, long long max);
    double number(const char* key);  // finite
    float number32(const char* key);
    bool boolean(const char* key);
    std::string text(const char* key);                         // UTF-8
    std::string gbk(const char* key);                          // converted to GBK, any length
    void gbkField(const char* key, char* field, size_t size);  // at most size - 1 bytes
    D_RECT rect(const char* key);                              // [xmin, ymin, xmax, ymax], ordered
    D_DOT point(const char* key);                              // [x, y]
    std::vector<D_DOT> points(const char* key);                // [[x, y], ...]
    const Json& array(const char* key);
    ObjectReader object(const char* key);
    template <class R>
    R record(const char* key) {
        return FromJson<R>(get(key), at(key));
    }
    // Refuses members that were not read.
    void finish() const;

private:
    const Json& value_;
    std::string path_;
    std::set<std::string> used_;
};

D_DOT PointAt(const Json& value, const std::string& path);
// Refuses a rectangle whose corners are out of order, naming `path`.
void CheckRect(const D_RECT& rect, const std::string& path);

}  // namespace refhost
