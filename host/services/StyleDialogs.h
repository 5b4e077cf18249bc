// The graphic-attribute dialogs: each edits its record in place and returns 1 when the user
// confirmed; any other result leaves the record as it was.
#pragma once

#include "host/HostApi.h"
#include "host/records/StyleRecords.h"

// `flag` 1 shows the style's full settings (style pages); 0 the symbol settings (legend editor).
HOST_API short LineStyleDialog(LINSTYLE_INFOstruct* line, LONG flag, HWND parent, LONG reserved1,
                               LONG reserved2, LONG reserved3);
HOST_API short AreaStyleDialog(PATTERN_INFOstruct* fill, LONG flag, HWND parent, LONG reserved1,
                               LONG reserved2, LONG reserved3);
HOST_API short PointStyleDialog(POINTSTYLE_INFOstruct* point, LONG reserved1, LONG reserved2, LONG reserved3,
                                LONG reserved4, LONG reserved5);
// The text-style dialog; `caption` and `id` may be null.
HOST_API short ui_StrInfDlg(TEXT_INFO* text, LONG reserved1, HWND parent, const char* caption, const char* id,
                            LONG reserved2);
