/*
 * Copies a group's items out into an editor-owned list, and rebuilds the legend's groups from the
 * editor's rows. The write-back first destroys the old groups, then builds one group per row,
 * freeing each row's list once its records are copied. Groups are created and destroyed here as
 * raw blocks, so both halves must stay matched.
 */
#include "plenaro/pages/legend/LegendGroups.h"

#include <cstring>
#include <new>

#include "platform/win/Encoding.h"
#include "plenaro/pages/legend/LegendCells.h"

namespace {

// Empties the group item by item as the host expects, then destroys it and frees its block.
void DestroyGroup(CDrs_Legend* group) {
    if (!group) return;
    const short n = group->GetItemNum();
    for (short i = 0; i < n; ++i)
        group->DelItem(i);
    group->RemoveAll();
    // NewGroup builds the object by placement new in a block from ::operator new, so the
    // destructor and the release of the block are two separate steps.
    group->~CDrs_Legend();
    ::operator delete(group);
}

CDrs_Legend* NewGroup(const LegendGroupRow& row, const LegendGroupHeader& header) {
    auto* group = new (::operator new(sizeof(CDrs_Legend))) CDrs_Legend();
    plat::CopyToField(group->m_title, sizeof(group->m_title), TrimTrailing(row.title.str(), "\r\n"));
    WriteGroupHeader(*group, header);
    for (POSITION pos = row.records->GetHeadPosition(); pos;) {
        // The group takes the copy; the editor's record goes with the list.
        auto* copy = static_cast<LEGENDITEM*>(::operator new(sizeof(LEGENDITEM)));
        std::memcpy(copy, row.records->RecordAt(pos), sizeof(LEGENDITEM));
        group->AppendItem(*copy);
        row.records->GetNext(pos);
    }
    return group;
}

}  // namespace

CMyPtrList* ReadGroupRecords(const CDrs_Legend& group) {
    auto* records = new CMyPtrList;
    for (short i = 0; i < group.GetItemNum(); ++i) {
        auto* record = new LEGENDITEM{};
        group.GetItem(i, *record);
        records->Append(record);
    }
    return records;
}

size_t WriteBackGroups(CMapLegend& legend, std::vector<LegendGroupRow>& rows,
                       const LegendGroupHeader& header) {
    // This runs before any row is looked at: with no rows, or a first row without a list, the
    // legend ends up without groups.
    while (!legend.m_groups.IsEmpty())
        DestroyGroup(static_cast<CDrs_Legend*>(legend.m_groups.RemoveHead()));
    size_t written = 0;
    for (LegendGroupRow& row : rows) {
        // Lists of rows after this one are neither written nor freed; they stay with the caller.
        if (!row.records) break;
        legend.m_groups.AddTail(NewGroup(row, header));
        // Safe only after NewGroup has returned, since it reads the records while copying them.
        delete row.records;  // frees the editor's records
        row.records = nullptr;
        ++written;
    }
    return written;
}
