// Field tables of the packed host records: the name, type and byte position of every field. Layout
// documents, the call log and script answers all name record fields through these tables, so a
// field is spelled the same everywhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/records/MapParameters.h"
#include "host/records/StyleRecords.h"
#include "host/records/TextGeneralInfo.h"

namespace refhost {

using Json = nlohmann::ordered_json;

enum class FieldType { Int8, UInt8, Int16, Int32, Float, Double, Text };

struct FieldEntry {
    const char* name;
    FieldType type;
    size_t offset;
    size_t size;
};

struct RecordTable {
    const char* name;
    size_t size;
    std::vector<FieldEntry> fields;
    const FieldEntry* find(std::string_view field) const;
};

const RecordTable& LineStyleFields();
const RecordTable& AreaStyleFields();
const RecordTable& PointStyleFields();
const RecordTable& TextInfoFields();
const RecordTable& TextGeneralFields();
const RecordTable& MapParamsFields();

template <class R>
const RecordTable& FieldsOf();
template <>
inline const RecordTable& FieldsOf<LINSTYLE_INFOstruct>() {
    return LineStyleFields();
}
template <>
inline const RecordTable& FieldsOf<PATTERN_INFOstruct>() {
    return AreaStyleFields();
}
template <>
inline const RecordTable& FieldsOf<POINTSTYLE_INFOstruct>() {
    return PointStyleFields();
}
template <>
inline const RecordTable& FieldsOf<TEXT_INFO>() {
    return TextInfoFields();
}
template <>
inline const RecordTable& FieldsOf<TEXT_GENERAL_INFO>() {
    return TextGeneralFields();
}
template <>
inline const RecordTable& FieldsOf<MAPPARAM_INFO>() {
    return MapParamsFields();
}

// Every field by name; floats are written so that they read back to the same bits, texts as UTF-8.
Json RecordToJson(const RecordTable& table, const void* record);
template <class R>
Json ToJson(const R& record) {
    return RecordToJson(FieldsOf<R>(), &record);
}

// Reads every field of `table` from the object `value` (all required, no others allowed) into
// `record`; throws DocumentError naming `path` and the field. `record` is written only on success.
void RecordFromJson(const RecordTable& table, const Json& value, const std::string& path, void* record);
template <class R>
R FromJson(const Json& value, const std::string& path) {
    R record{};
    RecordFromJson(FieldsOf<R>(), value, path, &record);
    return record;
}

// Sets one field from its text (a script answer's "name=value"); false with *error when the field
// is unknown or the value does not fit its type.
bool SetFieldFromText(const RecordTable& table, void* record, std::string_view field, std::string_view value,
                      std::string* error);

// Doubles at or above this magnitude round to an infinite float.
inline constexpr double kFloatLimit = 0x1.ffffffp+127;

// A float as a JSON number that reads back to the same float: its shortest decimal form.
double FloatForJson(float value);

}  // namespace refhost
