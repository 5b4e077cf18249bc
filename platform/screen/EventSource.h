// Where modal loops get their input: a script, a real SDL2 window, or nothing at all.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

namespace plat {

// What a modal loop tells the event source when it has nothing left to do.
struct ModalState {
    HWND window = nullptr;  // the innermost modal window
    int depth = 0;  // 1 for the outermost modal loop
};

class EventSource {
public:
    virtual ~EventSource() = default;
    // Delivers the next input through the Screen's input functions (or runs a step that does).
    // Returns false when there is no more input: the loop then cancels its modal window.
    virtual bool pump(const ModalState& state) = 0;
    // Called after every pass in which something was painted, so a presenter can show the frame.
    virtual void present() {}
};

// Cancels every modal window at once: for runs with no user at all.
class NoEventSource : public EventSource {
public:
    bool pump(const ModalState&) override { return false; }
};

}  // namespace plat
