// The root of every class that has a message map: windows and the application object.
#pragma once

#include "platform/afx/MessageMap.h"

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The first entry of this object's maps (most derived class first) that takes the message.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, UINT code, UINT id) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();

private:
    // Recent answers of FindMessageEntry, found or not. A window asks for the same few messages on
    // every paint; the maps never change, and the map an answer came from is part of its key (an
    // object being made or destroyed answers with its base class's map).
    struct FoundEntry {
        const AFX_MSGMAP* map = nullptr;
        UINT message = 0, code = 0, id = 0;
        const AFX_MSGMAP_ENTRY* entry = nullptr;
    };
    static constexpr unsigned kFoundSlots = 8;
    mutable FoundEntry found_[kFoundSlots];
    static const AFX_MSGMAP_ENTRY* SearchMaps(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
};
