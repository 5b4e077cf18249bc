// The north-arrow styles of a map database (an SQLite file; the schema is in
// north-arrow-styles.sql): opening a database file, listing its styles and loading one into a
// north-arrow template. Messages are GBK texts for the user. Every query takes its values as
// bound parameters.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/bodies/CNArrowTmpl.h"

struct sqlite3;

namespace refhost {

struct MapDatabaseCloser {
    void operator()(sqlite3* db) const;
};
using MapDatabaseHandle = std::unique_ptr<sqlite3, MapDatabaseCloser>;

// Opens a map database file read-only and checks that it is one. Null and *error when the file is
// missing, is not an SQLite database, or lacks the north-arrow tables. `name` (GBK) names it in
// messages.
MapDatabaseHandle OpenMapDatabase(const std::string& path, const std::string& name, std::string* error);

struct NArrowStyleEntry {
    LONG styleNo = 0;
    std::string name;  // GBK
};

// The styles of a database in number order; false and *error when they cannot be read.
bool ListNArrowStyles(sqlite3* db, std::vector<NArrowStyleEntry>* styles, std::string* error);

enum class StyleLoad { Loaded, Missing, Bad };
// Loads style `styleNo` into `tmpl` (its items, number and name). Missing: there is no such style;
// Bad: its rows cannot make a template (*error says why). In both cases `tmpl` is unchanged.
StyleLoad LoadNArrowStyle(sqlite3* db, LONG styleNo, CNArrowTmpl* tmpl, std::string* error);

}  // namespace refhost
