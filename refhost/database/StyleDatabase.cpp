/*
 * Turns the north-arrow rows of an SQLite file into template objects. OpenMapDatabase gives out an
 * owning handle; listing and loading borrow it as a raw pointer, so it has to outlive those calls.
 * A load goes from the style's name to its items in seq order and, for lines and polygons, on to
 * their points in idx order. Texts are read as UTF-8 and converted to GBK, and the first fault
 * found is the one reported to the user.
 */
#include "refhost/database/StyleDatabase.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/win/Encoding.h"
#include "refhost/bodies/NArrowPoints.h"
#include "refhost/records/GbkText.h"

namespace refhost {

namespace {

// Two texts joined; written this way because GCC 12 warns falsely about std::string + on -O2.
std::string Joined(const char* a, const char* b) {
    std::string text = a;
    text += b;
    return text;
}

// Bounds the memory one item's rows can take: 100000 points are accepted, and one more row fails
// the style.
constexpr LONG kMaxPointsPerItem = 100000;

// SQLite refuses to close a connection that still has unfinalized statements, so each statement
// must be destroyed before its database handle.
struct StatementCloser {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Null means the SQL could not be compiled, for instance because a table or column is missing. The
// reason stays in the connection for ReadFault.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return Statement(s);
}

std::string Quoted(const std::string& gbk) {
    return "“" + gbk + "”";
}

// Reports the connection's latest error, so call it right after the failing call, before another
// SQLite call can replace the message.
std::string ReadFault(sqlite3* db) {
    return "读取指北针样式时出错：" + plat::Utf8ToAnsi(sqlite3_errmsg(db)) + "。";
}

// One item's row, read column by column with the reason of the first fault kept.
class ItemRow {
public:
    ItemRow(sqlite3_stmt* s, LONG styleNo, long long seq, std::string kind)
        : s_(s),
          where_("指北针样式 " + std::to_string(styleNo) + " 的第 " + std::to_string(seq) + " 项（" + kind +
                 "）") {}

    double number(int column, const char* name) {
        // The stored type is checked first because SQLite would silently convert NULL or
        // non-numeric text to 0, which would pass for a real coordinate.
        int type = sqlite3_column_type(s_, column);
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return fail(std::string("缺少数值 ") + name);
        double v = sqlite3_column_double(s_, column);
        // SQLite can hold infinity: a literal such as 9e999 is stored as one.
        if (!std::isfinite(v)) return fail(std::string(name) + " 不是有限的数");
        return v;
    }
    BYTE flag(int column, const char* name) {
        // Only an integer is taken, so a 1.0 stored as a real is refused too.
        if (sqlite3_column_type(s_, column) != SQLITE_INTEGER)
            return static_cast<BYTE>(fail(Joined("缺少 ", name)));
        long long v = sqlite3_column_int64(s_, column);
        if (v != 0 && v != 1) return static_cast<BYTE>(fail(Joined(name, " 只能是 0 或 1")));
        return static_cast<BYTE>(v);
    }
    void text(int column, char* field, size_t size) {
        const unsigned char* utf8 = sqlite3_column_text(s_, column);
        std::string gbk;
        if (!utf8) {
            fail("缺少文字");
            return;
        }
        // The size includes the terminating zero: a 64-byte field takes at most 63 GBK bytes.
        // Longer text is refused rather than cut, which could split a two-byte character.
        if (!Utf8ToGbk(reinterpret_cast<const char*>(utf8), &gbk) || gbk.size() >= size) {
            fail("的文字不是 GBK 能表示的、至多 " + std::to_string(size - 1) + " 字节的文本");
            return;
        }
        plat::CopyToField(field, size, gbk);
    }
    // Keeps the first reason and ignores later ones. The 0 it returns is only a filler that lets
    // the readers carry on; whoever uses the row must check error() before using the values.
    double fail(const std::string& why) {
        if (error_.empty()) error_ = where_ + why + "。";
        return 0;
    }
    const std::string& error() const { return error_; }

private:
    sqlite3_stmt* s_;
    std::string where_;
    std::string error_;
};

// Appends to *points, so the caller passes an empty vector. After a failure the vector may hold
// the points read so far and has to be discarded.
bool ReadPointsOf(sqlite3* db, LONG styleNo, long long seq, std::vector<D_DOT>* points, std::string* error) {
    Statement s = Prepare(db, "SELECT x, y FROM narrow_point WHERE style_no = ?1 AND seq = ?2 ORDER BY idx");
    if (!s) {
        *error = ReadFault(db);
        return false;
    }
    sqlite3_bind_int64(s.get(), 1, styleNo);
    sqlite3_bind_int64(s.get(), 2, seq);
    int rc = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        // A fresh reader for each point, checked at once, so the loop stops at the first bad
        // coordinate.
        ItemRow row(s.get(), styleNo, seq, "点");
        D_DOT p{row.number(0, "x"), row.number(1, "y")};
        if (!row.error().empty()) {
            *error = row.error();
            return false;
        }
        if (static_cast<LONG>(points->size()) >= kMaxPointsPerItem) {
            *error =
                "指北针样式 " + std::to_string(styleNo) + " 的第 " + std::to_string(seq) + " 项的点太多。";
            return false;
        }
        points->push_back(p);
    }
    // The loop also ends on a read error; without this check a shortened outline would pass as
    // complete.
    if (rc != SQLITE_DONE) {
        *error = ReadFault(db);
        return false;
    }
    return true;
}

// Makes the item of the current row of the item query; null and *error when the row is bad.
std::unique_ptr<CNArrowItem> ReadItem(sqlite3* db, sqlite3_stmt* s, LONG styleNo, std::string* error) {
    // The column numbers here are positions in the SELECT of LoadNArrowStyle, from 0 for seq to 10
    // for text. Adding or moving a column there means renumbering them here.
    long long seq = sqlite3_column_int64(s, 0);
    const unsigned char* kindText = sqlite3_column_text(s, 1);
    // A NULL kind becomes an empty string and so ends in the unknown-kind branch.
    std::string kind = kindText ? reinterpret_cast<const char*>(kindText) : "";
    ItemRow row(s, styleNo, seq, kind);
    std::unique_ptr<CNArrowItem> item;
    if (kind == "text") {
        auto t = std::make_unique<CNArrowItem_Ch>();
        t->m_x = row.number(2, "x");
        t->m_y = row.number(3, "y");
        t->m_heightRatio = static_cast<float>(row.number(7, "height_ratio"));
        t->m_widthRatio = static_cast<float>(row.number(8, "width_ratio"));
        row.text(10, t->m_text, sizeof(t->m_text));
        item = std::move(t);
    } else if (kind == "arc") {
        auto a = std::make_unique<CNArrowItem_Arc>();
        a->m_cx = row.number(2, "x");
        a->m_cy = row.number(3, "y");
        a->m_radius = row.number(4, "radius");
        a->m_startAngle = row.number(5, "start_angle");
        a->m_endAngle = row.number(6, "end_angle");
        item = std::move(a);
    } else if (kind == "circle") {
        auto c = std::make_unique<CNArrowItem_Cir>();
        c->m_cx = row.number(2, "x");
        c->m_cy = row.number(3, "y");
        c->m_radius = row.number(4, "radius");
        c->m_filled = row.flag(9, "filled");
        item = std::move(c);
    } else if (kind == "line" || kind == "polygon") {
        std::vector<D_DOT> points;
        // ReadPointsOf has already set *error, so this returns without going through the row's own
        // error.
        if (!ReadPointsOf(db, styleNo, seq, &points, error)) return nullptr;
        if (kind == "line") {
            auto l = std::make_unique<CNArrowItem_Lin>();
            WritePoints(l->m_points, l->m_pointNum, points);
            item = std::move(l);
        } else {
            auto p = std::make_unique<CNArrowItem_Poly>();
            p->m_filled = row.flag(9, "filled");
            WritePoints(p->m_points, p->m_pointNum, points);
            item = std::move(p);
        }
    } else {
        // No item is made here; the recorded error is what turns this into a failure below.
        row.fail("的种类不是 text、arc、circle、line 或 polygon");
    }
    // The one check for all the column reads above: an item with filler zeros in it is dropped
    // here.
    if (!row.error().empty()) {
        *error = row.error();
        return nullptr;
    }
    return item;
}

}  // namespace

void MapDatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

MapDatabaseHandle OpenMapDatabase(const std::string& path, const std::string& name, std::string* error) {
    std::error_code ec;
    // Gives a missing file its own message instead of a general open error. A folder, or a path
    // whose state cannot be read, is reported the same way.
    if (!std::filesystem::is_regular_file(path, ec)) {
        *error = "数据库" + Quoted(name) + "不存在。";
        return nullptr;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Takes ownership before the result is checked, because SQLite usually hands back a connection
    // even when opening fails, and that one must be closed as well.
    MapDatabaseHandle db(raw);
    if (rc != SQLITE_OK) {
        *error = "数据库" + Quoted(name) + "无法打开：" + plat::Utf8ToAnsi(sqlite3_errstr(rc)) + "。";
        return nullptr;
    }
    // Opening does not yet read the file's contents; this first query does, so a file that is not
    // a database is noticed here.
    Statement s = Prepare(db.get(),
                          "SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                          " AND name IN ('narrow_style', 'narrow_item', 'narrow_point')");
    if (!s || sqlite3_step(s.get()) != SQLITE_ROW) {
        *error = "数据库" + Quoted(name) + "无法打开：文件不是有效的 SQLite 数据库。";
        return nullptr;
    }
    // All three tables must be there: a file with two of them gives 2 and is refused.
    if (sqlite3_column_int(s.get(), 0) != 3) {
        *error = "数据库" + Quoted(name) + "不是地图数据库：其中没有指北针样式表。";
        return nullptr;
    }
    return db;
}

bool ListNArrowStyles(sqlite3* db, std::vector<NArrowStyleEntry>* styles, std::string* error) {
    // Clears old entries first. If a later row is bad, the entries before it remain, so use the
    // list only when the result is true.
    styles->clear();
    Statement s = Prepare(db, "SELECT style_no, name FROM narrow_style ORDER BY style_no");
    if (!s) {
        *error = ReadFault(db);
        return false;
    }
    int rc = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        long long no = sqlite3_column_int64(s.get(), 0);
        const unsigned char* utf8 = sqlite3_column_text(s.get(), 1);
        NArrowStyleEntry entry;
        // The number is read as 64 bits and checked before it is narrowed to LONG, so a value that
        // is too large is refused instead of wrapping to another style's number. Zero and negative
        // numbers are refused as well.
        if (no < 1 || no > std::numeric_limits<LONG>::max() || !utf8 ||
            !Utf8ToGbk(reinterpret_cast<const char*>(utf8), &entry.name) || entry.name.size() > 63) {
            *error = "指北针样式 " + std::to_string(no) + " 的编号或名字无效。";
            return false;
        }
        entry.styleNo = static_cast<LONG>(no);
        styles->push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        *error = ReadFault(db);
        return false;
    }
    return true;
}

// Runs one query for the name, one for the items and, while that one is still open, another for
// the points of each line or polygon.
StyleLoad LoadNArrowStyle(sqlite3* db, LONG styleNo, CNArrowTmpl* tmpl, std::string* error) {
    Statement style = Prepare(db, "SELECT name FROM narrow_style WHERE style_no = ?1");
    if (!style) {
        *error = ReadFault(db);
        return StyleLoad::Bad;
    }
    sqlite3_bind_int64(style.get(), 1, styleNo);
    int rc = sqlite3_step(style.get());
    // Finished without a row means the number is unknown, which callers treat differently from a
    // damaged style.
    if (rc == SQLITE_DONE) return StyleLoad::Missing;
    if (rc != SQLITE_ROW) {
        *error = ReadFault(db);
        return StyleLoad::Bad;
    }
    // Everything is built in this local and copied to *tmpl as the last step, which is how tmpl
    // stays unchanged on each failure path.
    CNArrowTmpl loaded;
    loaded.m_styleNo = styleNo;
    std::string name;
    const unsigned char* utf8 = sqlite3_column_text(style.get(), 0);
    // The limit comes from the field's own size, less one byte for the terminating zero.
    if (!utf8 || !Utf8ToGbk(reinterpret_cast<const char*>(utf8), &name) ||
        name.size() >= sizeof(loaded.m_name)) {
        *error = "指北针样式 " + std::to_string(styleNo) + " 的名字无效。";
        return StyleLoad::Bad;
    }
    plat::CopyToField(loaded.m_name, sizeof(loaded.m_name), name);

    Statement items = Prepare(db,
                              "SELECT seq, kind, x, y, radius, start_angle, end_angle, height_ratio,"
                              " width_ratio, filled, text FROM narrow_item WHERE style_no = ?1 ORDER BY seq");
    if (!items) {
        *error = ReadFault(db);
        return StyleLoad::Bad;
    }
    sqlite3_bind_int64(items.get(), 1, styleNo);
    while ((rc = sqlite3_step(items.get())) == SQLITE_ROW) {
        // The limit is the largest short, 32767: that many items are accepted, and a further row
        // fails the style instead of overflowing a short count.
        if (loaded.GetItemNum() == std::numeric_limits<short>::max()) {
            *error = "指北针样式 " + std::to_string(styleNo) + " 的项太多。";
            return StyleLoad::Bad;
        }
        // On failure ReadItem has filled *error, and the items already added go away with the
        // local template.
        std::unique_ptr<CNArrowItem> item = ReadItem(db, items.get(), styleNo, error);
        if (!item) return StyleLoad::Bad;
        loaded.AddItem(*item);
    }
    // Distinguishes the end of the rows from a read error, which would otherwise yield a template
    // with items missing.
    if (rc != SQLITE_DONE) {
        *error = ReadFault(db);
        return StyleLoad::Bad;
    }
    *tmpl = loaded;
    return StyleLoad::Loaded;
}

}  // namespace refhost
