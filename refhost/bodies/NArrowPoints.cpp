/*
 * Writes points to a record store as consecutive fixed-size records and reads them back by index,
 * with the count kept by the caller.
 */
#include "refhost/bodies/NArrowPoints.h"

#include "host/bodies/CNArrowItem.h"

namespace refhost {

void WritePoints(CRecordStore& store, LONG& count, const std::vector<D_DOT>& points) {
    store.Clear();
    for (const D_DOT& p : points)
        store.Write(&p, NARROW_POINT_RECORD_SIZE);
    count = static_cast<LONG>(points.size());
}

std::vector<D_DOT> ReadPoints(const CRecordStore& store, LONG count) {
    // Seeking and reading use a copy because the store is const.
    CRecordStore copy = store;
    std::vector<D_DOT> points;
    for (LONG i = 0; i < count; ++i) {
        D_DOT p;
        if (copy.Seek(i * NARROW_POINT_RECORD_SIZE) < 0 ||
            copy.Read(&p, NARROW_POINT_RECORD_SIZE) != NARROW_POINT_RECORD_SIZE)
            break;
        // Only a completely read record gets here; the first short one ends the list.
        points.push_back(p);
    }
    return points;
}

}  // namespace refhost
