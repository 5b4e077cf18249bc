// Builds an SQLite database from an SQL text at build time:
//   plenaro-make-styledb SOURCE.sql OUTPUT.db
// The statements run in one transaction with foreign keys enforced, into a temporary file that
// replaces OUTPUT only when everything succeeded, so a failed build never leaves half a database.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool ReadFile(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    *text = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

int CountRow(void* rows, int, char**, char**) {
    ++*static_cast<int*>(rows);
    return 0;
}

// Runs the statements; `rows`, when given, counts the rows they return.
bool Exec(sqlite3* db, const std::string& sql, const std::string& what, int* rows = nullptr) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), rows ? CountRow : nullptr, rows, &message) == SQLITE_OK) return true;
    std::cerr << "plenaro-make-styledb: " << what << ": " << (message ? message : sqlite3_errmsg(db)) << "\n";
    sqlite3_free(message);
    return false;
}

// Every style needs items, and only line and polygon items take points.
bool Check(sqlite3* db) {
    int bad = 0;
    if (!Exec(db,
              "SELECT 1 WHERE (SELECT count(*) FROM narrow_style) = 0"
              " OR EXISTS (SELECT 1 FROM narrow_style s WHERE NOT EXISTS"
              " (SELECT 1 FROM narrow_item i WHERE i.style_no = s.style_no))"
              " OR EXISTS (SELECT 1 FROM narrow_point p JOIN narrow_item i USING (style_no, seq)"
              " WHERE i.kind NOT IN ('line', 'polygon'));",
              "checking the styles", &bad))
        return false;
    if (bad == 0) return true;
    std::cerr
        << "plenaro-make-styledb: no styles, a style without items, or points on an item that takes none\n";
    return false;
}

bool Build(const std::string& sql, const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::cerr << "plenaro-make-styledb: cannot create " << path << ": " << sqlite3_errmsg(db) << "\n";
        sqlite3_close(db);
        return false;
    }
    int broken = 0;
    bool ok = Exec(db, "PRAGMA foreign_keys = ON; BEGIN;", "starting") &&
              Exec(db, sql, "running the source") &&
              Exec(db, "PRAGMA foreign_key_check;", "checking references", &broken) && Check(db);
    if (ok && broken > 0) {
        std::cerr << "plenaro-make-styledb: " << broken << " rows refer to rows that do not exist\n";
        ok = false;
    }
    ok = ok && Exec(db, "COMMIT;", "committing");
    return sqlite3_close(db) == SQLITE_OK && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: plenaro-make-styledb SOURCE.sql OUTPUT.db\n";
        return 2;
    }
    std::string sql;
    if (!ReadFile(argv[1], &sql)) {
        std::cerr << "plenaro-make-styledb: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string output = argv[2];
    const std::string temporary = output + ".tmp";
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    if (!Build(sql, temporary)) {
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    std::filesystem::rename(temporary, output, ec);
    if (ec) {
        std::cerr << "plenaro-make-styledb: cannot write " << output << ": " << ec.message() << "\n";
        std::filesystem::remove(temporary, ec);
        return 1;
    }
    return 0;
}
