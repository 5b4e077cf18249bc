/*
 * Deletes the records themselves, which the base list holds as plain pointers.
 */
#include "plenaro/pages/legend/CMyPtrList.h"

CMyPtrList::~CMyPtrList() {
    FreeRecords();
}

void CMyPtrList::FreeRecords() {
    while (!IsEmpty())
        delete static_cast<LEGENDITEM*>(RemoveHead());
}
