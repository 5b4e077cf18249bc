// Shared state of the window system's own source files.
#pragma once

#include <deque>
#include <vector>

#include "platform/win/ModalLoop.h"
#include "platform/win/Window.h"

namespace plat::internal {

struct QueuedMessage {
    // Where a user's input goes is decided when it is delivered, not when it was given: a key typed
    // after a message box opened goes to the message box, though it was given before.
    enum class Route : unsigned char {
        None,      // to hwnd
        Keyboard,  // to the keyboard's target at delivery
        Mouse,     // to the capture, or the window under `point`, at delivery
    };
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool input = false;  // keyboard or mouse input: pre-translated by the modal loop
    bool shift = false;  // Shift and Ctrl as they were when the input was given
    bool control = false;
    bool alt = false;
    Route route = Route::None;
    POINT point{};  // Route::Mouse: the screen point
};

// While an input message is dispatched, GetKeyState answers for the moment it was given.
struct KeyStateOverride {
    bool active = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
};
KeyStateOverride& DispatchKeyState();

std::deque<QueuedMessage>& Queue();
void PostInput(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Input whose window is found when it is delivered (RouteInput).
void PostRoutedInput(QueuedMessage::Route route, UINT msg, WPARAM wp, POINT point = {});
// Gives routed input its window, as the screen routes input at this moment; false when it goes to
// no window (or was used by the screen itself, as a drag of a caption). Defined with the screen.
bool RouteInput(QueuedMessage& m);
void DropMessagesFor(HWND hwnd);

bool PaintPending();  // paints every window that needs it; true when anything was painted
// Runs the framework's pre-translation of a message (false when none is installed).
bool PreTranslate(MSG& msg);
void ForgetTimersOf(HWND hwnd);
// The due time of the earliest timer; false when there is none.
bool NextTimerDue(DWORD* due);
// Fires every timer due at or before `now` once, in due order.
void FireTimersDueBy(DWORD now);
void OnWindowDestroyed(Window* w);  // focus, capture, active window
void ResetWindowSystem();           // destroys all windows, clears queue, timers, focus

// Dialog manager pieces used by the loop.
bool DialogManagerHandles(HWND dlg, const MSG& msg);
void DialogFocus(HWND dlg, HWND ctl);  // as the Tab key gives focus: an edit selects all
// The focus moved to `focus`: the default-button frame of its dialog follows it.
void MoveDefaultFrameWithFocus(HWND focus);

void RunCreationHook(HWND hwnd);
void PaintNonClient(HWND hwnd);
// Where GetWindowDC of `w` draws: the window's origin on its top level's surface, and the clip.
void WindowContextPlace(Window* w, POINT* origin, RECT* clip);
RECT CloseBoxRect(Window* w);  // in window coordinates; empty when the window has no close box
void ForgetAllTimers();

extern bool g_creationFailures;  // fast check before looking up the failure list
bool CreationShouldFail(const char* className);

}  // namespace plat::internal
