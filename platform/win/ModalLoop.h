// Modal loops and the message pump they run.
#pragma once

#include "platform/win/WinApi.h"

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

namespace plat {

// Runs until `modal` ends (EndDialog) or is destroyed; returns its dialog result (IDCANCEL when it
// was destroyed without a result). Input comes from the screen's event source; when the source has
// nothing more, the modal window is cancelled. Nested calls are ordinary.
LRESULT RunModalLoop(HWND modal);
// Ends a modal loop from anywhere: for windows that are not dialogs (EndDialog covers dialogs).
void EndModalLoop(HWND modal, LRESULT result);
// The innermost window a modal loop is running for, or null.
HWND InnermostModalWindow();
int ModalDepth();
// Whether input may reach the window now: it is enabled (with its parents), and it belongs to the
// innermost modal window, to a popup that window owns, or no modal loop runs.
bool AcceptsInput(HWND hwnd);

// Called for every input message before the dialog manager sees it; returns true when it handled
// the message. The framework classes install theirs (pre-translation by window object).
using PreTranslateHook = bool (*)(MSG& msg);
void SetPreTranslateHook(PreTranslateHook hook);

// Runs everything that is pending without waiting for input: posted messages, then painting.
// Returns true when it did something. Tests use it to settle the UI between steps.
bool PumpPending();

}  // namespace plat
