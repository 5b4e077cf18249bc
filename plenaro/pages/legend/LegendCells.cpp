/*
 * Converts legend items between stored record and list cell through one table, searched by kind in
 * one direction and by type in the other. A new symbol kind therefore needs one table row to work
 * both ways.
 */
#include "plenaro/pages/legend/LegendCells.h"

#include <cstring>

#include "platform/win/Encoding.h"

namespace {

struct KindOfCell {
    BYTE kind;
    short type;
    size_t styleBytes;
};
constexpr KindOfCell kKinds[] = {
    {LEGENDITEM_POINT, SYMBOL_POINT, sizeof(POINTSTYLE_INFOstruct)},
    {LEGENDITEM_LINE, SYMBOL_LINE, sizeof(LINSTYLE_INFOstruct)},
    {LEGENDITEM_AREA, SYMBOL_AREA, sizeof(PATTERN_INFOstruct)},
};

}  // namespace

display_Info* RecordToCell(const LEGENDITEM& record) {
    auto* cell = new display_Info{};
    for (const KindOfCell& k : kKinds)
        if (k.kind == record.kind) {
            cell->type = k.type;
            // Only the bytes this kind's style occupies are taken; the rest of the cell stays as
            // initialized.
            std::memcpy(&cell->style, &record.style, k.styleBytes);
            return cell;
        }
    cell->type = SYMBOL_NONE;
    cell->reserved[0] = record.kind;
    cell->style = record.style;
    return cell;
}

LEGENDITEM* CellToRecord(const display_Info& cell, std::string_view name) {
    auto* record = new LEGENDITEM{};
    plat::CopyToField(record->name, sizeof(record->name), name);
    for (const KindOfCell& k : kKinds)
        if (k.type == cell.type) {
            record->kind = k.kind;
            std::memcpy(&record->style, &cell.style, k.styleBytes);
            return record;
        }
    // A cell whose type is neither in the table nor SYMBOL_NONE yields a record that carries only
    // the name.
    if (cell.type == SYMBOL_NONE) {
        record->kind = cell.reserved[0];
        record->style = cell.style;
    }
    return record;
}

std::string_view TrimTrailing(std::string_view text, std::string_view set) {
    // The bytes of the set are below 0x40, so none of them is the trail byte of a GBK character.
    size_t end = text.find_last_not_of(set);
    // For "ab\r\n" the last kept index is 1, so two bytes remain. The result is a view into the
    // caller's text and must not outlive it.
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}
