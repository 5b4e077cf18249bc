// The database client: a connection to a server (a folder) and a map database opened on it (an
// SQLite file of that folder, read only). Calls are logged by server and database name; the
// connection strings never are.
#include <cstring>
#include <filesystem>

#include "host/services/Database.h"
#include "refhost/database/DatabaseClient.h"
#include "refhost/database/DatabaseServers.h"
#include "refhost/services/CallLog.h"

namespace {

// Looks at no more than 64 bytes, so a 64-byte field that is full and has no terminating zero is
// not read past its end. Null gives an empty name.
std::string_view Name(const char* text) {
    return text ? std::string_view(text, strnlen(text, 64)) : std::string_view();
}

// Returns the log's own entry rather than a copy, so the caller can add keys to it, as Open does
// with "error".
refhost::ordered_json& LogCall(const char* call, refhost::ordered_json args, LONG result) {
    refhost::ordered_json& entry = refhost::CallLog::instance().append(call, std::move(args));
    entry["result"] = result;
    return entry;
}

}  // namespace

CGDBServer::CGDBServer() : m_connection(nullptr) {}

CGDBServer::~CGDBServer() {
    Close();
}

LONG CGDBServer::Connect(const char* server, const char* user, const char* password) {
    // Dropping the old connection first means a failed attempt leaves the object disconnected, not
    // still on the previous server.
    Close();
    std::string_view name = Name(server);
    const refhost::DatabaseServer* s = refhost::DatabaseServers::instance().find(name);
    std::error_code ec;
    LONG result = 0;
    if (s && refhost::SameSecret(Name(user), s->user) && refhost::SameSecret(Name(password), s->password) &&
        std::filesystem::is_directory(s->folder, ec)) {
        // Holds its own copies of name and folder, so the connection does not depend on the server
        // staying in the list.
        m_connection = new refhost::ServerConnection{s->name, s->folder};
        result = 1;
    }
    LogCall("CGDBServer::Connect", {{"server", refhost::LogText(name)}}, result);
    return result;
}

void CGDBServer::Close() {
    // The member is an untyped pointer; the cast back to the type Connect created is what makes
    // the right destructor run.
    delete static_cast<refhost::ServerConnection*>(m_connection);
    m_connection = nullptr;
}

CGDataBase::CGDataBase() : m_database(nullptr) {}

CGDataBase::~CGDataBase() {
    Close();
}

LONG CGDataBase::Open(CGDBServer* server, const char* name) {
    Close();
    std::string_view database = Name(name);
    auto* connection = server ? static_cast<refhost::ServerConnection*>(server->m_connection) : nullptr;
    std::string error;
    refhost::MapDatabaseHandle db;
    if (connection) {
        // DatabaseFile takes a server record but uses just its folder, so one is rebuilt here with
        // empty connection strings, which Connect has already compared.
        refhost::DatabaseServer s{connection->server, connection->folder, "", ""};
        if (std::optional<std::string> file = refhost::DatabaseFile(s, database, &error))
            db = refhost::OpenMapDatabase(*file, std::string(database), &error);
    } else {
        error = "没有连接到服务器。";
    }
    LONG result = db ? 1 : 0;
    refhost::ordered_json& entry =
        LogCall("CGDataBase::Open", {{"database", refhost::LogText(database)}}, result);
    if (!db) {
        entry["error"] = refhost::LogText(error);
        return 0;
    }
    // Keeps nothing from the CGDBServer, so the database stays open when that connection is
    // closed.
    m_database = new refhost::OpenDatabase{std::string(database), std::move(db)};
    return 1;
}

void CGDataBase::Close() {
    delete static_cast<refhost::OpenDatabase*>(m_database);
    m_database = nullptr;
}
