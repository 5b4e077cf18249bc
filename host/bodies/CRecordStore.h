// A store of fixed-size records (file library): bytes read and written at a position, the way a
// record file is. North-arrow items keep their points in one.
#pragma once

#include <vector>

#include "host/HostApi.h"

class HOST_API CRecordStore {
public:
    CRecordStore();
    ~CRecordStore();
    CRecordStore(const CRecordStore&);
    CRecordStore& operator=(const CRecordStore&);

    // Moves to `offset` bytes from the start; -1 (position unchanged) when outside 0..length.
    LONG Seek(LONG offset);
    // Reads up to `size` bytes at the position and moves past them; returns the bytes read.
    LONG Read(void* buffer, LONG size);
    // Writes `size` bytes at the position, growing the store, and moves past them.
    LONG Write(const void* data, LONG size);
    LONG GetLength() const;
    LONG GetPosition() const { return m_position; }
    void Clear();

private:
    std::vector<BYTE> m_bytes;
    LONG m_position;
};
