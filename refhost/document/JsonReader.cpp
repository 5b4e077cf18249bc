#include "refhost/document/JsonReader.h"

#include <cmath>
#include <limits>

#include "refhost/model/LayoutFrame.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

double FiniteNumber(const Json& v, const std::string& path) {
    if (!v.is_number()) throw DocumentError(path, "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw DocumentError(path, "not a finite number");
    return d;
}

}  // namespace

ObjectReader::ObjectReader(const Json& value, std::string path) : value_(value), path_(std::move(path)) {
    if (!value_.is_object()) throw DocumentError(path_, "expected an object");
}

const Json& ObjectReader::get(const char* key) {
    auto it = value_.find(key);
    if (it == value_.end()) throw DocumentError(path_, std::string("missing member \"") + key + "\"");
    used_.insert(key);
    return *it;
}

long long ObjectReader::integer(const char* key, long long min, long long max) {
    const Json& v = get(key);
    if (!v.is_number_integer()) throw DocumentError(at(key), "expected an integer");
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
    if (g.size() + 1 > size)
        throw DocumentError(at(key), "text of " + std::to_string(g.size()) + " bytes does not fit the " +
                                         std::to_string(size) + "-byte field");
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
    return ObjectReader(get(key), at(key));
}

void ObjectReader::finish() const {
    for (const auto& item : value_.items())
        if (!used_.count(item.key())) throw DocumentError(path_, "unknown member \"" + item.key() + "\"");
}

}  // namespace refhost
