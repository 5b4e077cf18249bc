// What a dialog service of the host was asked: its name and the values the dialog may change.
// Exactly one of the value pointers is set, by service.
#pragma once

#include <string>

#include "host/records/StyleRecords.h"
#include "host/services/Database.h"

struct sqlite3;

namespace refhost {

struct ServiceRequest {
    std::string service;                     // the host API's name: "PickColor", "LineStyleDialog", ...
    LONG* number = nullptr;                  // PickColor, PickSymbol, PickFont, SelectNArrowStyle
    LINSTYLE_INFOstruct* line = nullptr;     // LineStyleDialog
    PATTERN_INFOstruct* area = nullptr;      // AreaStyleDialog
    POINTSTYLE_INFOstruct* point = nullptr;  // PointStyleDialog
    TEXT_INFO* text = nullptr;               // ui_StrInfDlg
    DB_SELECT_INFO* database = nullptr;      // SelectDataBase
    LONG symbolType = 0;                     // PickSymbol: PICK_LINE_STYLE or PICK_FILL_PATTERN
    LONG flag = 0;                           // LineStyleDialog, AreaStyleDialog
    HWND parent = nullptr;
    sqlite3* styleDatabase = nullptr;  // SelectNArrowStyle: the open map database offered
};

}  // namespace refhost
