// What the database client's objects hold behind their handles: CGDBServer a connection to a
// server's folder, CGDataBase an open map database.
#pragma once

#include <string>

#include "refhost/database/StyleDatabase.h"

namespace refhost {

struct ServerConnection {
    std::string server;  // GBK
    std::string folder;
};

struct OpenDatabase {
    std::string name;  // GBK
    MapDatabaseHandle db;
};

}  // namespace refhost
