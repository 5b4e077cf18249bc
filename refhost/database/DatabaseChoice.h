// What the database chooser offers and how it checks a choice: the list of servers with their
// databases, and whether the chosen database can be opened as a map database.
#pragma once

#include <string>

#include "refhost/database/DatabaseServers.h"
#include "refhost/services/CallLog.h"

namespace refhost {

// Every known server with its databases, as the chooser lists them.
DB_SERVER_LIST* NewChooserList();
// The list for the call log: {"server": ["database", ...], ...}, UTF-8.
ordered_json ChooserListJson(const DB_SERVER_LIST& list);
// True when the chosen server is known and its chosen database is a map database; otherwise
// *message says, for the user (GBK), what is wrong with the choice.
bool CheckDatabaseChoice(const DB_SELECT_INFO& selection, std::string* message);

}  // namespace refhost
