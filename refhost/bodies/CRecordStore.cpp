/*
 * Keeps bytes in a growing buffer with one position that Read and Write share and both move on. To
 * read back what was just written, a caller must Seek first.
 */
#include "host/bodies/CRecordStore.h"

#include <algorithm>
#include <cstring>

CRecordStore::CRecordStore() : m_position(0) {}
CRecordStore::~CRecordStore() = default;
CRecordStore::CRecordStore(const CRecordStore&) = default;
CRecordStore& CRecordStore::operator=(const CRecordStore&) = default;

LONG CRecordStore::Seek(LONG offset) {
    // The end itself is a valid place, from which Write appends.
    if (offset < 0 || offset > GetLength()) return -1;
    m_position = offset;
    return m_position;
}

LONG CRecordStore::Read(void* buffer, LONG size) {
    if (buffer == nullptr || size <= 0) return 0;
    // Gives what is left when less remains than asked: at position 8 of 10 bytes, a request for 5
    // reads 2.
    LONG n = std::min(size, GetLength() - m_position);
    if (n <= 0) return 0;
    std::memcpy(buffer, m_bytes.data() + m_position, static_cast<size_t>(n));
    m_position += n;
    return n;
}

LONG CRecordStore::Write(const void* data, LONG size) {
    if (data == nullptr || size <= 0) return 0;
    // Overwrites first and grows only as needed: 4 bytes at position 8 of 10 replace two and
    // extend the length to 12.
    size_t end = static_cast<size_t>(m_position) + static_cast<size_t>(size);
    if (end > m_bytes.size()) m_bytes.resize(end);
    std::memcpy(m_bytes.data() + m_position, data, static_cast<size_t>(size));
    m_position += size;
    return size;
}

LONG CRecordStore::GetLength() const {
    return static_cast<LONG>(m_bytes.size());
}

void CRecordStore::Clear() {
    m_bytes.clear();
    m_position = 0;
}
