// The map-database servers the reference host knows. A server is a folder; each of its databases
// is an SQLite file NAME.db in that folder. The built-in server "local" is the folder the build
// writes the reference host's map database "mapdb" into. A server may ask for connection strings
// (a user and a password); they are secrets: nothing here logs, prints or saves them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/services/Database.h"

namespace refhost {

struct DatabaseServer {
    std::string name;      // GBK, as the chooser shows it
    std::string folder;    // file-system path (UTF-8)
    std::string user;      // connection strings the server takes; empty: none needed
    std::string password;  // (GBK, at most 63 bytes each)
};

class DatabaseServers {
public:
    static DatabaseServers& instance();

    // Adds a server, replacing one of the same name.
    void add(DatabaseServer server);
    void remove(std::string_view name);
    // Back to the built-in "local" server alone.
    void reset();
    const DatabaseServer* find(std::string_view name) const;
    const std::vector<DatabaseServer>& servers() const { return servers_; }

private:
    DatabaseServers();
    std::vector<DatabaseServer> servers_;
};

inline constexpr const char* kLocalServerName = "local";
inline constexpr const char* kMapDatabaseName = "mapdb";

// The folder of the built-in server.
std::string LocalDatabaseFolder();

// The databases of a server: the names (GBK) of the NAME.db files in its folder, sorted. Files
// whose names are not GBK text are left out.
std::vector<std::string> DatabasesOf(const DatabaseServer& server);

// The file of database `name` (GBK) of a server. Only a plain name is taken: no folder
// separators, no leading dot, no control characters, so a chosen name cannot lead outside the
// server's folder. Nullopt and *error (GBK, for the user) otherwise.
std::optional<std::string> DatabaseFile(const DatabaseServer& server, std::string_view name,
                                        std::string* error);

// Whether two connection strings match, in a time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace refhost

// The chooser's own list of what it offered: every server with its databases.
struct DB_SERVER_LIST {
    std::vector<std::pair<std::string, std::vector<std::string>>> servers;  // GBK names
};
