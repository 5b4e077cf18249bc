/*
 * Supplies a database chooser with its list and checks the choice that comes back. A check
 * resolves the server, then the file, then opens it, and the step that fails supplies the message.
 */
#include "refhost/database/DatabaseChoice.h"

#include "refhost/database/StyleDatabase.h"
#include "refhost/records/GbkText.h"

namespace refhost {

// The caller owns the returned list. A server whose folder holds no usable database still appears,
// with an empty list.
DB_SERVER_LIST* NewChooserList() {
    auto* list = new DB_SERVER_LIST;
    for (const DatabaseServer& s : DatabaseServers::instance().servers())
        list->servers.emplace_back(s.name, DatabasesOf(s));
    return list;
}

ordered_json ChooserListJson(const DB_SERVER_LIST& list) {
    ordered_json out = ordered_json::object();
    for (const auto& [server, databases] : list.servers) {
        ordered_json names = ordered_json::array();
        for (const std::string& d : databases)
            names.push_back(LogText(d));
        out[LogText(server)] = std::move(names);
    }
    return out;
}

bool CheckDatabaseChoice(const DB_SELECT_INFO& selection, std::string* message) {
    std::string server(FieldText(selection.server, sizeof(selection.server)));
    std::string database(FieldText(selection.database, sizeof(selection.database)));
    const DatabaseServer* s = DatabaseServers::instance().find(server);
    if (!s) {
        *message = "服务器“" + server + "”不存在。";
        return false;
    }
    std::optional<std::string> file = DatabaseFile(*s, database, message);
    if (!file) return false;
    // The handle is a temporary, so the database is opened only as a test and closed again before
    // returning.
    return OpenMapDatabase(*file, database, message) != nullptr;
}

}  // namespace refhost
