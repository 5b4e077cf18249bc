// The map-database services used to choose another north-arrow style: the database chooser and
// its connection strings (database shell), the server connection and the database (database
// client), and the north-arrow style picker (drawing-class tools).
#pragma once

#include "host/HostApi.h"

class CNArrowTmpl;
class CDrs_NArrow;
struct DB_SERVER_LIST;

// The chooser's selection. Start it zeroed; free it with FreeDataBaseSelection.
struct DB_SELECT_INFO {
    char server[64];       // GBK name of the chosen server
    char database[64];     // GBK name of the chosen database
    DB_SERVER_LIST* list;  // the chooser's own list of servers and databases
};

// Shows the database chooser. `options` points to the chooser's option bits; `mode`, `multiple`
// and the reserved values are passed through. Returns 1 or more when a database was chosen.
HOST_API LONG SelectDataBase(DB_SELECT_INFO* selection, LONG* options, LONG mode, LONG reserved1,
                             const char* caption, LONG multiple, LONG reserved2);
HOST_API void FreeDataBaseSelection(DB_SELECT_INFO* selection);
// The two connection strings of `server` (user and password), each into a 64-byte buffer and cut
// to fit it. They are secrets: the host never logs or shows them.
HOST_API LONG GetServerConnectStrings(const char* server, char* user, char* password);

class HOST_API CGDBServer {
public:
    CGDBServer();
    ~CGDBServer();
    CGDBServer(const CGDBServer&) = delete;
    CGDBServer& operator=(const CGDBServer&) = delete;
    LONG Connect(const char* server, const char* user, const char* password);  // 1 or more: connected
    void Close();

private:
    friend class CGDataBase;  // opens databases on this connection
    void* m_connection;
};

class HOST_API CGDataBase {
public:
    CGDataBase();
    ~CGDataBase();
    CGDataBase(const CGDataBase&) = delete;
    CGDataBase& operator=(const CGDataBase&) = delete;
    LONG Open(CGDBServer* server, const char* name);  // 1 or more: open
    void Close();

private:
    friend LONG SelectNArrowStyle(CGDataBase*, CNArrowTmpl*, CDrs_NArrow*, LONG*, LONG*);  // reads the styles
    void* m_database;
};

// Lets the user choose a north-arrow style of `database`; on 1 or more the chosen style has been
// loaded into `tmpl` and `scratch`, and *styleNo holds its number.
HOST_API LONG SelectNArrowStyle(CGDataBase* database, CNArrowTmpl* tmpl, CDrs_NArrow* scratch, LONG* styleNo,
                                LONG* reserved);
