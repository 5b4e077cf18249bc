// The database shell's chooser, answered by the responders. It offers every known server with its
// databases (the selection's list, the chooser's own); a chosen database that cannot be opened as
// a map database is refused with a message, as the chooser does, and counts as a cancel.
#include "host/services/Database.h"

#include "platform/win/WinApi.h"
#include "refhost/database/DatabaseChoice.h"
#include "refhost/services/Responders.h"

LONG SelectDataBase(DB_SELECT_INFO* selection, LONG* options, LONG mode, LONG reserved1, const char* caption,
                    LONG multiple, LONG reserved2) {
    refhost::ServiceRequest request{"SelectDataBase"};
    request.database = selection;
    refhost::ordered_json args = {
        {"options", options ? refhost::ordered_json(*options) : refhost::ordered_json(nullptr)},
        {"mode", mode}};
    args["caption"] =
        caption ? refhost::ordered_json(refhost::LogText(caption)) : refhost::ordered_json(nullptr);
    args["multiple"] = multiple;
    args["reserved"] = {reserved1, reserved2};
    if (selection) {
        FreeDataBaseSelection(selection);
        selection->list = refhost::NewChooserList();
        args["offered"] = refhost::ChooserListJson(*selection->list);
    }
    LONG result = refhost::Responders::instance().answer(request, std::move(args));
    std::string message;
    if (result >= 1 && selection && !refhost::CheckDatabaseChoice(*selection, &message)) {
        MessageBoxA(nullptr, message.c_str(), caption ? caption : "选择数据库", MB_OK | MB_ICONWARNING);
        return 0;
    }
    return result;
}

void FreeDataBaseSelection(DB_SELECT_INFO* selection) {
    if (selection == nullptr) return;
    delete selection->list;
    selection->list = nullptr;
}
