// The database shell's chooser, answered by the responders. The selection's list is the chooser's
// own; it stays empty until the map database exists.
#include "host/services/Database.h"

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
    return refhost::Responders::instance().answer(request, std::move(args));
}

void FreeDataBaseSelection(DB_SELECT_INFO* selection) {
    if (selection == nullptr) return;
    selection->list = nullptr;
}
