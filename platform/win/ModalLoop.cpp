// The modal loop: posted messages first, then painting, then input from the event source.
#include <vector>

#include "platform/screen/Screen.h"
#include "platform/win/WinInternal.h"

namespace {

// Runs nested modal loops over the shared message queue, with a stack whose top is the window that
// may receive input. Each turn handles one queued message, or paints if the queue is empty, or
// else asks the event source for more; an exhausted source cancels the window. Ending a loop only
// sets a flag and a result on the window, which the loop notices at its next check.
std::vector<HWND>& ModalStack() {
    static std::vector<HWND> stack;
    return stack;
}

plat::PreTranslateHook g_preTranslate = nullptr;

// A destroyed window counts as ended, so its loop cannot spin on a dead handle.
bool Ended(HWND modal) {
    plat::Window* w = plat::FromHandle(modal);
    return !w || w->dialogEnded;
}

// Climbs through parents and stops at the first window that is not a child, so a disabled owner
// does not disable its popup.
bool IsEffectivelyEnabled(plat::Window* w) {
    for (plat::Window* a = w; a; a = a->isChild() ? a->parent : nullptr)
        if (!a->isEnabledSelf()) return false;
    return true;
}

void DispatchInput(const plat::internal::QueuedMessage& q) {
    if (!plat::AcceptsInput(q.hwnd)) return;
    auto& keys = plat::internal::DispatchKeyState();
    auto saved = keys;
    keys = {true, q.shift, q.control, q.alt};
    // Restores the keys on every way out, including the early returns below. A handler may run a
    // nested loop that dispatches input of its own, so the previous state has to come back.
    struct Restore {
        plat::internal::KeyStateOverride& keys;
        plat::internal::KeyStateOverride saved;
        ~Restore() { keys = saved; }
    } restore{keys, saved};
    MSG msg{q.hwnd, q.message, q.wParam, q.lParam};
    if (g_preTranslate && g_preTranslate(msg)) return;
    HWND modal = plat::InnermostModalWindow();
    // The modal window gets the first say even when the target is a popup it owns; without a modal
    // loop the target's own top-level window is asked.
    HWND dlg = modal ? modal : GetAncestorTopLevel(q.hwnd);
    if (dlg && plat::FromHandle(dlg) && plat::FromHandle(dlg)->isDialog &&
        plat::internal::DialogManagerHandles(dlg, msg))
        return;
    SendMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

bool DispatchOne() {
    auto& q = plat::internal::Queue();
    if (q.empty()) return false;
    plat::internal::QueuedMessage m = q.front();
    // Removed before dispatch: a handler that opens a nested loop would otherwise meet the same
    // message again. Dropped messages also return true, as the queue has moved on.
    q.pop_front();
    if (m.input) {
        // Routed input finds its window now, so what follows a modal window's opening goes to it.
        bool routed = m.route == plat::internal::QueuedMessage::Route::None || plat::internal::RouteInput(m);
        if (routed) DispatchInput(m);
    } else if (m.hwnd) {
        SendMessageA(m.hwnd, m.message, m.wParam, m.lParam);
    }
    return true;
}

void Cancel(HWND modal) {
    plat::Window* w = plat::FromHandle(modal);
    if (!w) return;
    SendMessageA(modal, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // Drains what the cancel command queued, so a handler that closes the window by a posted
    // message gets its chance before the forced end.
    while (DispatchOne()) {
    }
    // A window that ignores Cancel is ended all the same: a run without input must not hang.
    if (!Ended(modal)) plat::EndModalLoop(modal, IDCANCEL);
}

}  // namespace

namespace plat {

// Input reaches only the innermost modal window, the popups it owns, and their children; never a
// disabled window.
bool AcceptsInput(HWND target) {
    Window* w = FromHandle(target);
    if (!w || !IsEffectivelyEnabled(w)) return false;
    HWND modal = InnermostModalWindow();
    if (!modal) return true;
    // Starts from the target's top-level window and climbs the owners, so a popup of a popup of
    // the modal window is accepted too.
    for (Window* o = w->topLevel(); o; o = o->owner)
        if (o == FromHandle(modal)) return true;
    return false;
}

HWND InnermostModalWindow() {
    auto& s = ModalStack();
    return s.empty() ? nullptr : s.back();
}

int ModalDepth() {
    return static_cast<int>(ModalStack().size());
}

void SetPreTranslateHook(PreTranslateHook hook) {
    g_preTranslate = hook;
}

bool internal::PreTranslate(MSG& msg) {
    return g_preTranslate && g_preTranslate(msg);
}

void EndModalLoop(HWND modal, LRESULT result) {
    Window* w = FromHandle(modal);
    if (!w) return;
    w->dialogResult = result;
    w->dialogEnded = true;
}

bool PumpPending() {
    // The queue is emptied first so that one paint covers the changes of all those messages;
    // messages posted while painting wait for the next call.
    bool any = false;
    while (DispatchOne())
        any = true;
    if (internal::PaintPending()) {
        any = true;
        Screen::instance().eventSource().present();
    }
    return any;
}

LRESULT RunModalLoop(HWND modal) {
    Window* w = FromHandle(modal);
    if (!w) return -1;
    // Keeps the window object alive past its destruction, since its result is read after the loop.
    auto keep = Retain(modal);
    w->dialogEnded = false;
    ModalStack().push_back(modal);
    while (!Ended(modal)) {
        if (DispatchOne()) continue;
        if (internal::PaintPending()) {
            Screen::instance().eventSource().present();
            continue;
        }
        // Paint handlers run inside PaintPending and may have ended the window, in which case no
        // more input should be taken.
        if (Ended(modal)) break;
        if (!Screen::instance().eventSource().pump(ModalState{modal, ModalDepth()})) Cancel(modal);
    }
    ModalStack().pop_back();
    // A window ended first and then destroyed keeps its result; only destruction without an end
    // gives IDCANCEL.
    LRESULT result = keep->destroyed && !keep->dialogEnded ? IDCANCEL : keep->dialogResult;
    keep->dialogEnded = false;
    return result;
}

}  // namespace plat
