// The editor's two forms of a legend item: the item record the legend stores (LEGENDITEM, with
// the item's name) and the symbol-cell record a list cell draws (display_Info, its name is the
// cell's text).
//
//   kind in the record   type of the cell   style bytes
//   1 point              256                52 (POINTSTYLE_INFOstruct)
//   2 line               1024               43 (LINSTYLE_INFOstruct)
//   3 area               512                38 (PATTERN_INFOstruct)
//   any other            SYMBOL_NONE        all 52, the kind kept in reserved[0]
//
// A record of a kind the host does not know comes back from its cell as it was, so the editor
// passes it through unharmed.
#pragma once

#include <string_view>

#include "host/Host.h"

// A new cell record for the item record (the caller frees it with `delete`).
display_Info* RecordToCell(const LEGENDITEM& record);
// A new item record for the cell and its name; the name is cut to 127 bytes without splitting a
// GBK character (the caller frees it with `delete`).
LEGENDITEM* CellToRecord(const display_Info& cell, std::string_view name);

// The text without the trailing characters that are in `set` ("\r\n", or "\r \n").
std::string_view TrimTrailing(std::string_view text, std::string_view set);
