/*
 * Moves packed host records to and from JSON and sets single fields from text, driven by tables of
 * field names, types, offsets and sizes. The first part builds one table per record type; the code
 * after it names no record member and works on raw bytes through Load and Store. Reading JSON
 * fills a zeroed scratch copy, field by field and with checks, and reaches the caller's record at
 * the very end. A new FieldType needs a branch in RecordToJson and in both readers, and an integer
 * one also in IsInteger, RangeOf and StoreInteger.
 */
#include "refhost/records/RecordFields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/win/Encoding.h"
#include "refhost/document/DocumentError.h"
#include "refhost/records/GbkText.h"

namespace refhost {

// Stringizes the member name, so the C++ spelling is also the JSON key: renaming a record member
// changes the documents. Offset and size come from the compiler and follow the struct's packing.
#define REFHOST_FIELD(R, f, T)                         \
    FieldEntry {                                       \
#f, FieldType::T, offsetof(R, f), sizeof(R::f) \
    }

// Linear search with an exact, case-sensitive match; null when the name is unknown. The result
// points into `fields`, so it is valid as long as the table is unchanged.
const FieldEntry* RecordTable::find(std::string_view field) const {
    for (const FieldEntry& f : fields)
        if (field == f.name) return &f;
    return nullptr;
}

const RecordTable& LineStyleFields() {
    using R = LINSTYLE_INFOstruct;
    // Built once, on the first call, and shared by reference afterwards. The order of the entries
    // is the key order of the JSON that RecordToJson writes.
    static const RecordTable table{
        "LINSTYLE_INFOstruct",
        sizeof(R),
        {REFHOST_FIELD(R, lineClass, Int16), REFHOST_FIELD(R, lineStyle, Int32),
         REFHOST_FIELD(R, capStyle, UInt8), REFHOST_FIELD(R, width, Float), REFHOST_FIELD(R, auxWidth, Float),
         REFHOST_FIELD(R, auxColor, Int32), REFHOST_FIELD(R, color, Int32),
         REFHOST_FIELD(R, auxOffset, Float), REFHOST_FIELD(R, patternPhase, Float),
         REFHOST_FIELD(R, joinStyle, Int16), REFHOST_FIELD(R, transparency, Int16),
         REFHOST_FIELD(R, xCoef, Float), REFHOST_FIELD(R, yCoef, Float)}};
    return table;
}

const RecordTable& AreaStyleFields() {
    using R = PATTERN_INFOstruct;
    static const RecordTable table{
        "PATTERN_INFOstruct",
        sizeof(R),
        {REFHOST_FIELD(R, fillMode, Int16), REFHOST_FIELD(R, pattern, Int32),
         REFHOST_FIELD(R, fillColor, Int32), REFHOST_FIELD(R, overprint, UInt8),
         REFHOST_FIELD(R, gradientColor, Int32), REFHOST_FIELD(R, transparency, Int16),
         REFHOST_FIELD(R, patHeight, Float), REFHOST_FIELD(R, patWidth, Float),
         REFHOST_FIELD(R, patAngle, Float), REFHOST_FIELD(R, patColor, Int32),
         REFHOST_FIELD(R, penWidth, Float), REFHOST_FIELD(R, outline, UInt8)}};
    return table;
}

const RecordTable& PointStyleFields() {
    using R = POINTSTYLE_INFOstruct;
    static const RecordTable table{
        "POINTSTYLE_INFOstruct",
        sizeof(R),
        {REFHOST_FIELD(R, pointClass, Int16), REFHOST_FIELD(R, symbol, Int32),
         REFHOST_FIELD(R, height, Float), REFHOST_FIELD(R, width, Float), REFHOST_FIELD(R, angle, Float),
         REFHOST_FIELD(R, penWidth, Float), REFHOST_FIELD(R, fillColor, Int32),
         REFHOST_FIELD(R, auxColor, Int32), REFHOST_FIELD(R, color, Int32), REFHOST_FIELD(R, auxWidth, Float),
         REFHOST_FIELD(R, filled, UInt8), REFHOST_FIELD(R, align, UInt8), REFHOST_FIELD(R, offsetX, Float),
         REFHOST_FIELD(R, offsetY, Float), REFHOST_FIELD(R, transparency, Int32)}};
    return table;
}

const RecordTable& TextInfoFields() {
    using R = TEXT_INFO;
    static const RecordTable table{
        "TEXT_INFO",
        sizeof(R),
        {REFHOST_FIELD(R, font, Int16), REFHOST_FIELD(R, font2, Int16), REFHOST_FIELD(R, style, Int16),
         REFHOST_FIELD(R, height, Float), REFHOST_FIELD(R, width, Float), REFHOST_FIELD(R, spacing, Float),
         REFHOST_FIELD(R, angle, Float), REFHOST_FIELD(R, color, Int32)}};
    return table;
}

const RecordTable& TextGeneralFields() {
    using R = TEXT_GENERAL_INFO;
    static const RecordTable table{
        "TEXT_GENERAL_INFO",
        sizeof(R),
        {REFHOST_FIELD(R, height, Float), REFHOST_FIELD(R, width, Float), REFHOST_FIELD(R, spacing, Float),
         REFHOST_FIELD(R, angle, Float), REFHOST_FIELD(R, lineGap, Float), REFHOST_FIELD(R, font, Int16),
         REFHOST_FIELD(R, font2, Int16), REFHOST_FIELD(R, align, UInt8), REFHOST_FIELD(R, color, Int32),
         REFHOST_FIELD(R, style, Int8)}};
    return table;
}

const RecordTable& MapParamsFields() {
    using R = MAPPARAM_INFO;
    static const RecordTable table{
        "MAPPARAM_INFO",
        sizeof(R),
        {REFHOST_FIELD(R, kind, Int16), REFHOST_FIELD(R, unit, Int8), REFHOST_FIELD(R, scale, Double),
         REFHOST_FIELD(R, projection, Int16), REFHOST_FIELD(R, ellipsoid, Int16),
         REFHOST_FIELD(R, centralMeridian, Double), REFHOST_FIELD(R, standardParallel1, Double),
         REFHOST_FIELD(R, standardParallel2, Double), REFHOST_FIELD(R, originLatitude, Double),
         REFHOST_FIELD(R, falseEasting, Double), REFHOST_FIELD(R, falseNorthing, Double),
         REFHOST_FIELD(R, name, Text)}};
    return table;
}

#undef REFHOST_FIELD

// Widening a float directly shows its binary error: 0.1f would become 0.10000000149011612. Going
// through the shortest decimal gives the text "0.1", which strtod reads as the double 0.1, and
// that narrows back to the same float.
double FloatForJson(float value) {
    char text[32];
    // to_chars writes no terminator, so one byte is held back for the NUL that strtod needs.
    auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    double shortest = std::strtod(text, nullptr);
    // Rounding the decimal through double can, rarely, land on a neighbouring float.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

namespace {

template <class T>
T Load(const void* record, const FieldEntry& f) {
    T v;
    // Fields of a packed record may lie at unaligned addresses, so the bytes are copied instead of
    // being read through a T pointer. T must have the size of the field, which the switch on the
    // field type ensures.
    std::memcpy(&v, static_cast<const char*>(record) + f.offset, sizeof(T));
    return v;
}

template <class T>
void Store(void* record, const FieldEntry& f, T v) {
    std::memcpy(static_cast<char*>(record) + f.offset, &v, sizeof(T));
}

struct IntRange {
    long long min, max;
};

// Inclusive limits of an integer type. Int32 takes the default branch, so callers check IsInteger
// first; a float or text type would get the LONG limits too.
IntRange RangeOf(FieldType type) {
    switch (type) {
        case FieldType::Int8:
            return {-128, 127};
        case FieldType::UInt8:
            return {0, 255};
        case FieldType::Int16:
            return {-32768, 32767};
        default:
            return {std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()};
    }
}

bool IsInteger(FieldType type) {
    return type == FieldType::Int8 || type == FieldType::UInt8 || type == FieldType::Int16 ||
           type == FieldType::Int32;
}

// The casts drop high bits without notice, so the value must already have passed RangeOf: 300
// stored as UInt8 would become 44.
void StoreInteger(void* record, const FieldEntry& f, long long v) {
    switch (f.type) {
        case FieldType::Int8:
            Store<signed char>(record, f, static_cast<signed char>(v));
            break;
        case FieldType::UInt8:
            Store<BYTE>(record, f, static_cast<BYTE>(v));
            break;
        case FieldType::Int16:
            Store<short>(record, f, static_cast<short>(v));
            break;
        default:
            Store<LONG>(record, f, static_cast<LONG>(v));
            break;
    }
}

// Checks a text for a fixed field and stores it zero-filled; an error message or "".
std::string StoreText(void* record, const FieldEntry& f, std::string_view utf8) {
    std::string gbk;
    if (!Utf8ToGbk(utf8, &gbk)) return "text has characters that GBK cannot hold";
    // One byte is kept for the NUL. An 8-byte field holds at most 7 bytes of GBK, for example
    // three two-byte characters and one ASCII letter. Longer text is refused, not cut, which could
    // split a character.
    if (gbk.size() + 1 > f.size)
        return "text of " + std::to_string(gbk.size()) + " bytes does not fit the " + std::to_string(f.size) +
               "-byte field";
    char* field = static_cast<char*>(record) + f.offset;
    // Clearing the whole field supplies the terminator and removes the tail of a longer earlier
    // text. Both checks come first, so a refused text leaves the field as it was.
    std::memset(field, 0, f.size);
    std::memcpy(field, gbk.data(), gbk.size());
    return {};
}

}  // namespace

Json RecordToJson(const RecordTable& table, const void* record) {
    Json out = Json::object();
    // The object is ordered, so keys keep the table's order. The switch has no default: a field
    // type without a case would be left out of the JSON and then be reported as missing by
    // RecordFromJson.
    for (const FieldEntry& f : table.fields) {
        switch (f.type) {
            case FieldType::Int8:
                out[f.name] = Load<signed char>(record, f);
                break;
            case FieldType::UInt8:
                out[f.name] = Load<BYTE>(record, f);
                break;
            case FieldType::Int16:
                out[f.name] = Load<short>(record, f);
                break;
            case FieldType::Int32:
                out[f.name] = Load<LONG>(record, f);
                break;
            case FieldType::Float:
                out[f.name] = FloatForJson(Load<float>(record, f));
                break;
            case FieldType::Double:
                out[f.name] = Load<double>(record, f);
                break;
            case FieldType::Text:
                out[f.name] =
                    plat::AnsiToUtf8(FieldText(static_cast<const char*>(record) + f.offset, f.size));
                break;
        }
    }
    return out;
}

void RecordFromJson(const RecordTable& table, const Json& value, const std::string& path, void* record) {
    if (!value.is_object()) throw DocumentError(path, std::string("expected an object (") + table.name + ")");
    // Values collect here, so an exception at a later field leaves the caller's record untouched.
    // Bytes that no table entry covers stay zero and overwrite the record's own in the final copy.
    std::vector<char> scratch(table.size, 0);
    for (const FieldEntry& f : table.fields) {
        std::string where = path + "." + f.name;
        auto it = value.find(f.name);
        // Reported against the object's path, since the field itself has no place in the document;
        // errors in a value use `where`.
        if (it == value.end()) throw DocumentError(path, std::string("missing field \"") + f.name + "\"");
        const Json& v = *it;
        if (IsInteger(f.type)) {
            // A number written as 3.0 is parsed as floating point and is refused here, even though
            // its value is whole.
            if (!v.is_number_integer()) throw DocumentError(where, "expected an integer");
            IntRange r = RangeOf(f.type);
            // An unsigned value above the signed 64-bit maximum is clamped to that maximum so that
            // it fails the range check. Converted directly, 18446744073709551615 would turn into
            // -1 and pass for an Int16. The error message shows the clamped number.
            long long n = v.is_number_unsigned() && v.get<unsigned long long>() > 0x7FFFFFFFFFFFFFFFull
                              ? std::numeric_limits<long long>::max()
                              : v.get<long long>();
            if (n < r.min || n > r.max)
                throw DocumentError(where, std::to_string(n) + " is outside " + std::to_string(r.min) +
                                               " to " + std::to_string(r.max));
            StoreInteger(scratch.data(), f, n);
        } else if (f.type == FieldType::Float || f.type == FieldType::Double) {
            if (!v.is_number()) throw DocumentError(where, "expected a number");
            double d = v.get<double>();
            if (!std::isfinite(d)) throw DocumentError(where, "not a finite number");
            if (f.type == FieldType::Float) {
                // Compared before narrowing, while the value is still exact enough to judge:
                // 3.5e38 is refused, whereas a double just above the largest float but below the
                // limit rounds down to that float.
                if (std::fabs(d) >= kFloatLimit) throw DocumentError(where, "too large for a 32-bit float");
                Store<float>(scratch.data(), f, static_cast<float>(d));
            } else {
                Store<double>(scratch.data(), f, d);
            }
        } else {
            if (!v.is_string()) throw DocumentError(where, "expected a text");
            std::string problem = StoreText(scratch.data(), f, v.get<std::string>());
            if (!problem.empty()) throw DocumentError(where, problem);
        }
    }
    // Each table field has been found by now, so this pass looks for extra keys, such as a
    // misspelt name added beside the right one.
    for (const auto& item : value.items())
        if (!table.find(item.key())) throw DocumentError(path, "unknown field \"" + item.key() + "\"");
    std::memcpy(record, scratch.data(), table.size);
}

// Works on the record directly, without a scratch copy. That is enough for one field, because each
// branch finishes its checks before it stores, so the record is unchanged when the result is
// false.
bool SetFieldFromText(const RecordTable& table, void* record, std::string_view field, std::string_view value,
                      std::string* error) {
    const FieldEntry* f = table.find(field);
    if (!f) {
        *error = "no field \"" + std::string(field) + "\" in " + table.name;
        return false;
    }
    if (IsInteger(f->type)) {
        long long n = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        IntRange r = RangeOf(f->type);
        // from_chars stops at the first character that is not part of the number, so `end` must
        // reach the end of the text: "12a" is refused. Empty text, a leading space or plus sign,
        // and 64-bit overflow set `ec`.
        if (ec != std::errc() || end != value.data() + value.size() || n < r.min || n > r.max) {
            *error = std::string(field) + "=" + std::string(value) + ": expected an integer from " +
                     std::to_string(r.min) + " to " + std::to_string(r.max);
            return false;
        }
        StoreInteger(record, *f, n);
        return true;
    }
    if (f->type == FieldType::Float || f->type == FieldType::Double) {
        // A string_view need not end in a NUL, which strtod requires, hence the copy.
        std::string text(value);
        char* end = nullptr;
        double d = text.empty() ? 0 : std::strtod(text.c_str(), &end);
        // strtod accepts "inf" and "nan", so finiteness is tested separately. It also skips
        // leading blanks but not trailing ones: " 1.5" is accepted and "1.5 " is not.
        bool bad = text.empty() || end != text.c_str() + text.size() || !std::isfinite(d) ||
                   (f->type == FieldType::Float && std::fabs(d) >= kFloatLimit);
        if (bad) {
            *error = std::string(field) + "=" + text + ": expected a number";
            return false;
        }
        if (f->type == FieldType::Float)
            Store<float>(record, *f, static_cast<float>(d));
        else
            Store<double>(record, *f, d);
        return true;
    }
    // Only Text is left at this point.
    std::string problem = StoreText(record, *f, value);
    if (!problem.empty()) {
        *error = std::string(field) + ": " + problem;
        return false;
    }
    return true;
}

}  // namespace refhost
