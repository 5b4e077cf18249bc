/*
 * Looks up the handler entry for a message by walking the message maps from the most derived class
 * to the root map, with a small cache in each object in front of the walk.
 */
#include "platform/afx/CCmdTarget.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const {
    const AFX_MSGMAP* map = GetMessageMap();
    // Different keys can share a slot, as messages 15 and 23 do with code and id 0 (465 and 713,
    // both 1 modulo 8); the newer answer then replaces the older one.
    FoundEntry& slot = found_[(message * 31u + code * 7u + id) % kFoundSlots];
    if (slot.map == map && slot.message == message && slot.code == code && slot.id == id) return slot.entry;
    slot = FoundEntry{map, message, code, id, SearchMaps(map, message, code, id)};
    return slot.entry;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::SearchMaps(const AFX_MSGMAP* first, UINT message, UINT code, UINT id) {
    for (const AFX_MSGMAP* map = first; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfn; ++e) {
            if (e->message != message) continue;
            if (message == WM_COMMAND || message == WM_NOTIFY || message == AFX_WM_REFLECT_COMMAND ||
                message == AFX_WM_REFLECT_NOTIFY) {
                if (e->code != code || id < e->id || id > e->lastId) continue;
            }
            return e;
        }
    }
    return nullptr;
}
