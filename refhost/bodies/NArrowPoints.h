// The points of north-arrow line and polygon items, kept as 16-byte records in a record store.
#pragma once

#include <vector>

#include "host/bodies/CRecordStore.h"

namespace refhost {

void WritePoints(CRecordStore& store, LONG& count, const std::vector<D_DOT>& points);
// The `count` points of `store`, or fewer when the store holds fewer.
std::vector<D_DOT> ReadPoints(const CRecordStore& store, LONG count);

}  // namespace refhost
