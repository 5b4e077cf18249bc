/*
 * Turns a line of text into an Answer and writes an Answer's values into a service's request.
 * ParseAnswerLine splits the line and ends in CheckAnswer, which runs ApplyAnswer on zeroed
 * values, so a bad field is reported when the line is read and not when the service is called.
 * kServices steers both: it says what kind of value a service takes, which table names its fields
 * and which results count as accepted. Failures come back as false or nullopt with the reason in
 * *error, so error has to point to a string.
 */
#include "refhost/services/AnswerLine.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "refhost/records/GbkText.h"
#include "refhost/records/RecordFields.h"

namespace refhost {

namespace {

enum class ValueKind { Number, Record, Database };

// The field table is held as a function, so it is fetched only when an answer needs it. Only
// Record services have it called; for the others it would give null.
struct ServiceInfo {
    const char* name;
    ValueKind kind;
    const RecordTable* (*table)();
    bool acceptsAnyPositive;  // results of 1 or more confirm (else only 1)
};

const RecordTable* NoFields() {
    return nullptr;
}
const RecordTable* LineTable() {
    return &LineStyleFields();
}
const RecordTable* AreaTable() {
    return &AreaStyleFields();
}
const RecordTable* PointTable() {
    return &PointStyleFields();
}
const RecordTable* TextTable() {
    return &TextInfoFields();
}

// Names match exactly, including case. A new Record service also needs its own line in
// CheckAnswer's scratch set-up: without a record ApplyAnswer returns true before it looks at the
// fields.
const ServiceInfo kServices[] = {
    {"PickColor", ValueKind::Number, NoFields, false},
    {"PickSymbol", ValueKind::Number, NoFields, false},
    {"PickFont", ValueKind::Number, NoFields, false},
    {"LineStyleDialog", ValueKind::Record, LineTable, false},
    {"AreaStyleDialog", ValueKind::Record, AreaTable, false},
    {"PointStyleDialog", ValueKind::Record, PointTable, false},
    {"ui_StrInfDlg", ValueKind::Record, TextTable, false},
    {"SelectDataBase", ValueKind::Database, NoFields, true},
    {"SelectNArrowStyle", ValueKind::Number, NoFields, true},
};

const ServiceInfo* Find(std::string_view service) {
    for (const ServiceInfo& s : kServices)
        if (service == s.name) return &s;
    return nullptr;
}

// Takes the whole text or nothing: "7a" stops early and fails, as do "", "+7" and " 7". Reading
// into a long long lets 2147483648 parse and then fail the range test. On failure *out keeps its
// value.
bool ParseLong(std::string_view text, LONG* out) {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < INT32_MIN || v > INT32_MAX) return false;
    *out = static_cast<LONG>(v);
    return true;
}

// Splits at blanks; "..." groups a value with blanks (\" and \\ inside), also after "name=".
bool Tokenize(std::string_view line, std::vector<std::string>* tokens, std::string* error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Trailing blanks end here; otherwise they would add an empty token.
        if (i >= line.size()) break;
        std::string token;
        bool quoted = false;
        // A quote may open in mid-token, so name="a b" becomes the one token name=a b, and ""
        // alone gives an empty token. Outside quotes a backslash is an ordinary character; inside,
        // it is dropped only before a quote or another backslash.
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            char c = line[i++];
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                token += line[i++];
            } else {
                token += c;
            }
        }
        if (quoted) {
            *error = "a quoted value is not closed";
            return false;
        }
        tokens->push_back(std::move(token));
    }
    return true;
}

bool ApplyDatabaseField(DB_SELECT_INFO& db, const std::string& name, const std::string& value,
                        std::string* error) {
    char* field = name == "server" ? db.server : name == "database" ? db.database : nullptr;
    if (!field) {
        *error = "SelectDataBase takes server= and database=, not " + name + "=";
        return false;
    }
    std::string gbk;
    // One byte is kept for the terminating zero, and the length counts GBK bytes, not characters.
    // The size of db.server serves for both fields, so the two arrays have to be equally long.
    if (!Utf8ToGbk(value, &gbk) || gbk.size() >= sizeof(db.server)) {
        *error = name + ": the name must be GBK text of at most 63 bytes";
        return false;
    }
    // Clearing first removes the rest of a longer old name and supplies the terminator.
    std::memset(field, 0, sizeof(db.server));
    std::memcpy(field, gbk.data(), gbk.size());
    return true;
}

}  // namespace

const std::vector<std::string>& AnsweredServices() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const ServiceInfo& s : kServices)
            n.emplace_back(s.name);
        return n;
    }();
    return names;
}

bool IsAccepted(std::string_view service, LONG result) {
    const ServiceInfo* s = Find(service);
    return s && (s->acceptsAnyPositive ? result >= 1 : result == 1);
}

// All or nothing: values are worked out in a copy and reach the request only when every one is
// good. An accepted answer for a Number service must hold an entry in values, which CheckAnswer
// makes sure of.
bool ApplyAnswer(const Answer& answer, ServiceRequest& request, std::string* error) {
    const ServiceInfo* s = Find(answer.service);
    if (!s) {
        *error = "no service " + answer.service;
        return false;
    }
    if (!IsAccepted(answer.service, answer.result)) return true;  // nothing is written
    switch (s->kind) {
        case ValueKind::Number: {
            LONG v = 0;
            if (!ParseLong(answer.values[0], &v)) {
                *error = answer.values[0] + " is not a 32-bit integer";
                return false;
            }
            // A caller without a number to fill still gets the text checked above.
            if (request.number) *request.number = v;
            return true;
        }
        case ValueKind::Record: {
            const RecordTable& table = *s->table();
            // The table follows from the service name but the record from the first pointer that
            // is set, so the caller has to set just the one that belongs to the service.
            void* record = request.line    ? static_cast<void*>(request.line)
                           : request.area  ? static_cast<void*>(request.area)
                           : request.point ? static_cast<void*>(request.point)
                                           : static_cast<void*>(request.text);
            if (!record) return true;
            // If the second of two fields is refused, the first has changed only this copy and the
            // caller's record stays as it was.
            std::vector<char> scratch(table.size);
            std::memcpy(scratch.data(), record, table.size);
            for (const auto& [name, value] : answer.fields)
                if (!SetFieldFromText(table, scratch.data(), name, value, error)) return false;
            std::memcpy(record, scratch.data(), table.size);
            return true;
        }
        case ValueKind::Database: {
            if (!request.database) return true;
            DB_SELECT_INFO scratch = *request.database;
            for (const auto& [name, value] : answer.fields)
                if (!ApplyDatabaseField(scratch, name, value, error)) return false;
            *request.database = scratch;
            return true;
        }
    }
    return true;
}

bool CheckAnswer(const Answer& answer, std::string* error) {
    const ServiceInfo* s = Find(answer.service);
    if (!s) {
        std::string known;
        for (const ServiceInfo& k : kServices)
            known += std::string(known.empty() ? "" : ", ") + k.name;
        *error = "no service \"" + answer.service + "\" takes answers (known: " + known + ")";
        return false;
    }
    bool accepted = IsAccepted(answer.service, answer.result);
    // "PickColor 0" passes, while "PickColor 0 7" is refused because its 7 would never be written.
    if (!accepted && (!answer.values.empty() || !answer.fields.empty())) {
        *error = answer.service + " " + std::to_string(answer.result) +
                 ": only an accepted answer writes values, so this one takes none";
        return false;
    }
    if (!accepted) return true;
    // A record or database answer may come without fields and then confirms without changing
    // anything; a number has no such default.
    if (s->kind == ValueKind::Number && (answer.values.size() != 1 || !answer.fields.empty())) {
        *error = answer.service + " " + std::to_string(answer.result) + " needs exactly one number to write";
        return false;
    }
    if (s->kind != ValueKind::Number && !answer.values.empty()) {
        *error = answer.service + " takes name=value pairs, not \"" + answer.values[0] + "\"";
        return false;
    }
    // Apply to scratch values: the same checks the real call makes.
    LONG number = 0;
    LINSTYLE_INFOstruct line{};
    PATTERN_INFOstruct area{};
    POINTSTYLE_INFOstruct point{};
    TEXT_INFO text{};
    DB_SELECT_INFO database{};
    ServiceRequest scratch{answer.service};
    scratch.number = &number;
    // Only the matching record is set, since ApplyAnswer takes the first one it finds. The number
    // and the database can stay set for all services because they are chosen by kind.
    if (answer.service == "LineStyleDialog") scratch.line = &line;
    if (answer.service == "AreaStyleDialog") scratch.area = &area;
    if (answer.service == "PointStyleDialog") scratch.point = &point;
    if (answer.service == "ui_StrInfDlg") scratch.text = &text;
    scratch.database = &database;
    return ApplyAnswer(answer, scratch, error);
}

std::optional<Answer> ParseAnswerLine(std::string_view line, std::string* error) {
    std::vector<std::string> tokens;
    if (!Tokenize(line, &tokens, error)) return std::nullopt;
    if (tokens.empty() || tokens[0] != "answer") {
        *error = "an answer line starts with \"answer\"";
        return std::nullopt;
    }
    if (tokens.size() < 3) {
        *error = "expected: answer SERVICE RESULT [VALUE ...]";
        return std::nullopt;
    }
    Answer answer;
    answer.service = tokens[1];
    if (!ParseLong(tokens[2], &answer.result)) {
        *error = "the result \"" + tokens[2] + "\" is not a 32-bit integer";
        return std::nullopt;
    }
    for (size_t i = 3; i < tokens.size(); ++i) {
        // The first = divides, so a=b=c is the field a with the value b=c, and a= has an empty
        // value. Quotes are gone by now, so a quoted value containing = also counts as a field.
        size_t eq = tokens[i].find('=');
        if (eq == std::string::npos)
            answer.values.push_back(tokens[i]);
        else if (eq > 0)
            answer.fields.emplace_back(tokens[i].substr(0, eq), tokens[i].substr(eq + 1));
        else {
            *error = "\"" + tokens[i] + "\" has no field name";
            return std::nullopt;
        }
    }
    if (!CheckAnswer(answer, error)) return std::nullopt;
    return answer;
}

}  // namespace refhost
