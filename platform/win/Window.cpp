// Window objects: classes, creation and destruction, texts, styles, tree and geometry.
#include "platform/win/Window.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/gdi/Surface.h"
#include "platform/win/WinInternal.h"

namespace plat {
namespace {

// Folds to lower case for class-name lookups. The cast to unsigned char matters because
// std::tolower is undefined for negative values, which ANSI bytes above 127 would give where char
// is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Registered classes keyed by lower-cased name. A function-local static is built at the first
// call, so a class registered from another file's static initializer finds the map ready.
std::map<std::string, WNDCLASSA>& Classes() {
    static std::map<std::string, WNDCLASSA> classes;
    return classes;
}
std::map<std::string, std::string>& ClassNames() {  // keeps class names alive for WNDCLASSA
    static std::map<std::string, std::string> names;
    return names;
}

// The live set: every created window holds one strong reference here until DestroyTree erases it.
// The key is the raw handle, so a stale handle can be looked up without being dereferenced.
std::unordered_map<Window*, std::shared_ptr<Window>>& Live() {
    static std::unordered_map<Window*, std::shared_ptr<Window>> live;
    return live;
}

// Clears the slot only if it still holds this window, since another window with the same hash may
// have taken it over. This has to run before the window leaves Live(): FromHandle reads through
// the cached pointer and would otherwise touch freed memory.
void ForgetLookup(const Window* w) {
    Window*& slot = internal::g_windowLookups.slots[internal::WindowLookups::slotOf(w)];
    if (slot == w) slot = nullptr;
}

std::vector<std::shared_ptr<Window>>& TopLevels() {
    static std::vector<std::shared_ptr<Window>> tops;
    return tops;
}

// Lower-cased names of classes whose creation is made to fail, filled by SetWindowCreationFailure.
std::set<std::string>& FailingClasses() {
    static std::set<std::string> failing;
    return failing;
}

constexpr int kCaptionHeight = 22;
constexpr int kDialogFrame = 3;

}  // namespace

// The frame styles exclude each other in the order tested, while the two edge styles add to
// whatever was chosen. A captioned top-level window gets 3 on each side plus 22 on top, so left 3,
// top 25, right 3, bottom 3; WS_EX_CLIENTEDGE makes that 5, 27, 5, 5. A child with WS_CAPTION gets
// no caption strip and falls to the dialog frame, because WS_CAPTION contains WS_DLGFRAME.
RECT Window::frameInsets() const {
    RECT in{};
    auto add = [&](int n) {
        in.left += n;
        in.top += n;
        in.right += n;
        in.bottom += n;
    };
    if (!isChild() && (style & WS_CAPTION) == WS_CAPTION) {
        add(kDialogFrame);
        in.top += kCaptionHeight;
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        add(kDialogFrame);
    } else if (style & WS_BORDER) {
        add(1);
    }
    if (exStyle & WS_EX_CLIENTEDGE) add(2);
    if (exStyle & WS_EX_STATICEDGE) add(1);
    return in;
}

// Clamps at zero, so a window smaller than its frame has an empty client area, not a negative one.
// A captioned 200 by 100 window gives 194 by 72.
RECT Window::clientRect() const {
    RECT in = nonClientInsets();
    RECT r{0, 0, std::max(0, width() - in.left - in.right), std::max(0, height() - in.top - in.bottom)};
    return r;
}

// Made on first use from the current size, at least 1 by 1 even for an empty window. SetWindowPos
// drops the surface when a top-level window changes size, and the next call here builds one that
// fits.
const std::shared_ptr<Surface>& Window::drawingSurface() {
    if (!surface) surface = std::make_shared<Surface>(std::max(1, width()), std::max(1, height()));
    return surface;
}

// Climbs parent links only, never owner links, so an owned dialog is its own top level.
Window* Window::topLevel() {
    Window* w = this;
    while (w->isChild() && w->parent) w = w->parent;
    return w;
}

// Recurses with clientOriginOnSurface up to the top-level window, whose own origin is (0, 0)
// because its screen position is not part of the surface. A child at (10, 20) in a captioned
// window, whose client origin is (3, 25), starts at (13, 45).
POINT Window::windowOriginOnSurface() {
    if (!isChild() || !parent) return POINT{0, 0};
    POINT p = parent->clientOriginOnSurface();
    p.x += rect.left;
    p.y += rect.top;
    return p;
}

POINT Window::clientOriginOnSurface() {
    POINT p = windowOriginOnSurface();
    RECT in = nonClientInsets();
    p.x += in.left;
    p.y += in.top;
    return p;
}

internal::WindowLookups internal::g_windowLookups;

// The handle is used only as a key until the live set confirms it, so a stale one gives null
// without being read. A hit overwrites whatever shared the slot; the evicted window is simply
// found the slow way next time.
Window* internal::FromHandleUncached(HWND hwnd) {
    auto& live = Live();
    auto it = live.find(hwnd);
    if (it == live.end() || it->second->destroyed) return nullptr;
    g_windowLookups.slots[WindowLookups::slotOf(hwnd)] = it->second.get();
    return hwnd;
}

// Returns a strong reference, so the object outlives a handler that destroys the window. Unlike
// FromHandle, the result is not tested for the destroyed flag.
std::shared_ptr<Window> Retain(HWND hwnd) {
    if (!hwnd) return nullptr;
    // A cached window is live.
    if (internal::g_windowLookups.slots[internal::WindowLookups::slotOf(hwnd)] == hwnd)
        return hwnd->shared_from_this();
    auto& live = Live();
    auto it = live.find(hwnd);
    return it == live.end() ? nullptr : it->second;
}

const std::vector<std::shared_ptr<Window>>& TopLevelWindows() { return TopLevels(); }

// The back of the list is the top of the z-order. An unknown window, or one already on top, leaves
// the list as it is.
void BringTopLevelToFront(Window* w) {
    auto& tops = TopLevels();
    auto it = std::find_if(tops.begin(), tops.end(), [&](auto& p) { return p.get() == w; });
    if (it == tops.end() || it + 1 == tops.end()) return;
    // Copied before the erase, which would invalidate the iterator and the element it refers to.
    auto keep = *it;
    tops.erase(it);
    tops.push_back(keep);
}

void SetWindowCreationFailure(const char* className, bool fail) {
    if (fail)
        FailingClasses().insert(Lower(className));
    else
        FailingClasses().erase(Lower(className));
    // The flag mirrors whether the set is empty, so CreateWindowExA can skip the lower-casing and
    // lookup when no failure is set.
    internal::g_creationFailures = !FailingClasses().empty();
}

namespace {
CreationHook g_creationHook = nullptr;
void* g_creationContext = nullptr;
}  // namespace

// Holds a single hook: a second call before the next creation replaces the first, and a null hook
// cancels it.
void HookNextWindowCreation(CreationHook hook, void* context) {
    g_creationHook = hook;
    g_creationContext = context;
}

namespace internal {
void RunCreationHook(HWND hwnd) {
    if (!g_creationHook) return;
    CreationHook hook = g_creationHook;
    // Cleared before the call, so the hook runs once even if it creates windows itself, and a hook
    // it installs for a later window is not wiped out afterwards.
    g_creationHook = nullptr;
    hook(hwnd, g_creationContext);
}

bool g_creationFailures = false;
bool CreationShouldFail(const char* className) { return FailingClasses().count(Lower(className)) > 0; }

void ResetWindowSystem() {
    // Top-level windows first, topmost first, so owned popups go before their owners.
    while (!TopLevels().empty()) {
        HWND w = TopLevels().back().get();
        // A successful DestroyWindow removes the entry itself. When it refuses, as for a window
        // already being destroyed, the entry is popped here, or the loop would never end.
        if (!DestroyWindow(w)) TopLevels().pop_back();
    }
    // Emptied last, because the destroy handlers run above may still post messages.
    Queue().clear();
}
}  // namespace internal

}  // namespace plat

using plat::FromHandle;
using plat::Window;

// Requires a name and a window procedure. Registering a name again, in any letter case, replaces
// the earlier entry and still returns TRUE; existing windows keep the procedure and brush copied
// into them at creation.
BOOL RegisterClassA(const WNDCLASSA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return FALSE;
    std::string key = plat::Lower(wc->lpszClassName);
    auto& names = plat::ClassNames();
    names[key] = wc->lpszClassName;
    WNDCLASSA copy = *wc;
    // Points the stored copy at the string owned by ClassNames(), so the caller's name buffer may
    // go away after the call. Map nodes do not move, so adding other classes leaves the pointer
    // valid.
    copy.lpszClassName = names[key].c_str();
    plat::Classes()[key] = copy;
    return TRUE;
}

// The instance is ignored, as classes are registered for the whole process. A null out turns the
// call into a plain test of whether the class exists.
BOOL GetClassInfoA(HINSTANCE, const char* name, WNDCLASSA* out) {
    if (!name) return FALSE;
    auto it = plat::Classes().find(plat::Lower(name));
    if (it == plat::Classes().end()) return FALSE;
    if (out) *out = it->second;
    return TRUE;
}

int GetClassNameA(HWND hwnd, char* buffer, int size) {
    Window* w = FromHandle(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    // Leaves room for the terminator and truncates: with size 4, "Button" is returned as "But" and
    // the result is 3.
    int n = std::min<int>(size - 1, static_cast<int>(w->className.size()));
    std::memcpy(buffer, w->className.data(), n);
    buffer[n] = 0;
    return n;
}

// Builds the window, enters it in the live set and in its parent's children or the top-level list,
// then sends WM_NCCREATE and WM_CREATE. Either message can veto the creation, and a handler may
// also destroy the window; in both cases the caller gets null. A child style needs a live parent.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y,
                     int width, int height, HWND parentHandle, UINT_PTR idOrMenu, HINSTANCE instance,
                     void* param) {
    if (!className) return nullptr;
    if (plat::internal::g_creationFailures && plat::internal::CreationShouldFail(className)) return nullptr;
    auto cls = plat::Classes().find(plat::Lower(className));
    if (cls == plat::Classes().end()) return nullptr;
    Window* parent = FromHandle(parentHandle);
    if ((style & WS_CHILD) && !parent) return nullptr;

    auto w = std::make_shared<Window>();
    // Takes the spelling used at registration, not the caller's, so exact comparisons such as the
    // "Button" test in DeepestAt work for a window created as "button".
    w->className = cls->second.lpszClassName;
    w->style = style;
    w->exStyle = exStyle;
    // Only children have an id; for a top-level window the argument is dropped and the id is 0.
    w->id = (style & WS_CHILD) ? idOrMenu : 0;
    // Negative sizes become zero, so right is never left of left: x 10 with width -5 gives left 10
    // and right 10.
    w->rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
    w->proc = cls->second.lpfnWndProc;
    w->classProc = cls->second.lpfnWndProc;
    w->classBackground = cls->second.hbrBackground;
    w->instance = instance;
    // Must come before the first message, since FromHandle, which handlers use to reach their
    // window, answers only for windows in the live set.
    plat::Live()[w.get()] = w;
    if (style & WS_CHILD) {
        w->parent = parent;
        parent->children.push_back(w);
    } else {
        // The owner is always a top-level window: a dialog created with a child control as its
        // parent is owned by the window around that control.
        w->owner = parent ? parent->topLevel() : nullptr;
        plat::TopLevels().push_back(w);
    }

    HWND hwnd = w.get();
    // Runs once the window is in the lists but before it has received any message.
    plat::internal::RunCreationHook(hwnd);
    CREATESTRUCTA cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hwndParent = parentHandle;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = text;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    // WM_NCCREATE refuses with 0, whereas WM_CREATE below refuses with -1. The FromHandle test
    // catches a handler that destroyed the window; DestroyWindow then just returns FALSE.
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || !FromHandle(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || !FromHandle(hwnd)) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // Reads the window's current style, not the argument, because the creation handlers may have
    // changed it. The local shared pointer keeps the object valid up to here.
    if (w->style & WS_VISIBLE) {
        w->needsNcPaint = true;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    return hwnd;
}

namespace {

// Tears down one window and its subtree, but leaves removal from the parent's list to the caller.
// The caller must pass a reference to its own shared pointer, not to an element of a children list
// or the live set: those entries are erased during the work and the object must outlast them.
void DestroyTree(const std::shared_ptr<Window>& w) {
    HWND hwnd = w.get();
    // Set before any message goes out, so a handler that calls DestroyWindow on the same window
    // gets FALSE and does not start a second teardown.
    w->destroying = true;
    plat::internal::OnWindowDestroyed(w.get());
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    // Children go after their parent got WM_DESTROY, last-created first.
    while (!w->children.empty()) {
        auto child = w->children.back();
        DestroyTree(child);
        auto& kids = w->children;
        // Removed by value, not with pop_back, because the child's handlers may have added or
        // reordered siblings meanwhile.
        kids.erase(std::remove(kids.begin(), kids.end(), child), kids.end());
    }
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
    // Timers and queued messages are dropped after WM_NCDESTROY, so anything the last handlers
    // started or posted goes as well.
    plat::internal::ForgetTimersOf(hwnd);
    plat::internal::DropMessagesFor(hwnd);
    // From here FromHandle returns null for this window, even while its cache slot is still
    // filled. The flag therefore has to wait until the last message has been handled.
    w->destroyed = true;
    w->extra.reset();
    w->surface.reset();  // a handle kept after destruction keeps no pixels
    w->paintMemo.reset();
    plat::ForgetLookup(w.get());
    plat::Live().erase(w.get());
}

}  // namespace

// Destroys owned top-level windows, then the window with its children, then takes it off its
// parent's list or the top-level list. Returns FALSE for a dead handle or a window whose
// destruction is already under way.
BOOL DestroyWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w || w->destroying) return FALSE;
    auto keep = plat::Retain(hwnd);
    // Owned top-level windows go first.
    if (!w->isChild()) {
        // Searches from the start each round, since destroying one window alters the list and its
        // handlers may alter it further. Windows already being destroyed are skipped, otherwise
        // the loop would keep finding one that DestroyWindow refuses.
        for (;;) {
            auto& tops = plat::TopLevels();
            auto it = std::find_if(tops.begin(), tops.end(), [&](auto& t) { return t->owner == w && !t->destroying; });
            if (it == tops.end()) break;
            DestroyWindow(it->get());
        }
    }
    // Invalidated while the child still has its rectangle and parent, so the parent repaints the
    // area it uncovers.
    if (w->isVisibleSelf()) {
        if (w->isChild() && w->parent) {
            RECT r = w->rect;
            InvalidateRect(w->parent, &r, TRUE);
        }
    }
    DestroyTree(keep);
    if (keep->parent) {
        auto& kids = keep->parent->children;
        kids.erase(std::remove(kids.begin(), kids.end(), keep), kids.end());
    } else {
        auto& tops = plat::TopLevels();
        tops.erase(std::remove(tops.begin(), tops.end(), keep), tops.end());
    }
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return FromHandle(hwnd) != nullptr; }

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!proc) return 0;
    return proc(hwnd, msg, wp, lp);
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    Window* w = FromHandle(hwnd);
    if (!w) return 0;
    switch (index) {
        case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
        case GWLP_ID: return static_cast<LONG_PTR>(w->id);
        case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
        case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
        case GWLP_USERDATA: return w->userData;
        default: return 0;
    }
}

// Only stores the value and returns the old one: nothing is repainted and no style message is
// sent. After a change of frame styles, SetWindowPos with SWP_FRAMECHANGED redraws the frame.
// Replacing the procedure leaves classProc as it was, so the class's own procedure stays known. An
// unknown index changes nothing and returns 0.
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* w = FromHandle(hwnd);
    if (!w) return 0;
    LONG_PTR old = GetWindowLongPtrA(hwnd, index);
    switch (index) {
        case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
        case GWLP_ID: w->id = static_cast<UINT_PTR>(value); break;
        case GWL_STYLE: w->style = static_cast<DWORD>(value); break;
        case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
        case GWLP_USERDATA: w->userData = value; break;
        default: return 0;
    }
    return old;
}

// A null text is sent as an empty string, so WM_SETTEXT handlers get a valid pointer from here.
BOOL SetWindowTextA(HWND hwnd, const char* text) {
    return SendMessageA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // Terminated beforehand, so the caller reads an empty string if no handler fills the buffer.
    buffer[0] = 0;
    return static_cast<int>(SendMessageA(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) { return static_cast<int>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0)); }

BOOL SetDlgItemTextA(HWND dlg, int id, const char* text) { return SetWindowTextA(GetDlgItem(dlg, id), text); }

UINT GetDlgItemTextA(HWND dlg, int id, char* buffer, int size) {
    return static_cast<UINT>(GetWindowTextA(GetDlgItem(dlg, id), buffer, size));
}

// Searches direct children only, in list order, so the first of several equal ids wins. Ids are
// compared as int: one stored as 0xFFFFFFFF matches -1.
HWND GetDlgItem(HWND dlg, int id) {
    Window* w = FromHandle(dlg);
    if (!w) return nullptr;
    for (auto& c : w->children)
        if (!c->destroyed && static_cast<int>(c->id) == id) return c.get();
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w ? static_cast<int>(w->id) : 0;
}

// For a top-level window this is the owner, which may be null; owner-drawn buttons and others that
// message their parent go through here.
HWND GetParent(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return nullptr;
    return w->isChild() ? w->parent : w->owner;
}

// Works for child windows only and returns the previous parent. The rectangle is left alone, so
// the same numbers now count from the new parent's client area, and the child lands at the end of
// the list, painting over its new siblings.
HWND SetParent(HWND child, HWND newParent) {
    Window* w = FromHandle(child);
    Window* p = FromHandle(newParent);
    if (!w || !w->isChild() || !p) return nullptr;
    Window* old = w->parent;
    auto keep = plat::Retain(child);
    auto& kids = old->children;
    kids.erase(std::remove(kids.begin(), kids.end(), keep), kids.end());
    w->parent = p;
    p->children.push_back(keep);
    // The old parent must repaint where the child was, the new one where it now appears.
    InvalidateRect(old, nullptr, TRUE);
    InvalidateRect(newParent, nullptr, TRUE);
    return old;
}

// Steps through the sibling list in paint order, bottom first: GW_HWNDFIRST is the window painted
// first, and GW_HWNDNEXT moves towards those painted over it. GW_CHILD likewise gives the bottom
// child.
HWND GetWindow(HWND hwnd, UINT relation) {
    Window* w = FromHandle(hwnd);
    if (!w) return nullptr;
    if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front().get();
    const auto& sibs = w->isChild() ? w->parent->children : plat::TopLevels();
    auto it = std::find_if(sibs.begin(), sibs.end(), [&](auto& s) { return s.get() == w; });
    if (it == sibs.end()) return nullptr;
    switch (relation) {
        case GW_HWNDFIRST: return sibs.front().get();
        case GW_HWNDLAST: return sibs.back().get();
        case GW_HWNDNEXT: return (it + 1 == sibs.end()) ? nullptr : (it + 1)->get();
        case GW_HWNDPREV: return (it == sibs.begin()) ? nullptr : (it - 1)->get();
        default: return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd, GW_CHILD); }

// True for any depth of descendant, but not for the window itself. The walk ends at the top-level
// window, so being owned does not count.
BOOL IsChild(HWND parentHandle, HWND hwnd) {
    Window* w = FromHandle(hwnd);
    Window* p = FromHandle(parentHandle);
    if (!w || !p) return FALSE;
    for (Window* a = w->isChild() ? w->parent : nullptr; a; a = a->isChild() ? a->parent : nullptr)
        if (a == p) return TRUE;
    return FALSE;
}

HWND GetAncestorTopLevel(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w ? w->topLevel() : nullptr;
}

// Returns the earlier visibility, not success. Every command except SW_HIDE counts as showing, and
// a call that changes nothing sends no message and does not reorder windows.
BOOL ShowWindow(HWND hwnd, int cmd) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    bool was = w->isVisibleSelf();
    bool show = cmd != SW_HIDE;
    if (was == show) return was;
    if (show) {
        w->style |= WS_VISIBLE;
    } else {
        // Focus is given up while the window still counts as visible, so a hidden window or one of
        // its descendants does not go on receiving keys.
        if (GetFocus() == hwnd || IsChild(hwnd, GetFocus())) SetFocus(nullptr);
        w->style &= ~WS_VISIBLE;
    }
    SendMessageA(hwnd, WM_SHOWWINDOW, show, 0);
    // Needed in both directions: a hidden child uncovers its parent, and a shown one may need the
    // parent's background beneath it.
    if (w->isChild()) {
        RECT r = w->rect;
        InvalidateRect(w->parent, &r, TRUE);
    }
    if (show) {
        w->needsNcPaint = true;
        InvalidateRect(hwnd, nullptr, TRUE);
        if (!w->isChild()) plat::BringTopLevelToFront(w);
    }
    return was;
}

BOOL IsWindowVisible(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    // Every window up to the top level must have WS_VISIBLE; the state of an owner is not
    // considered.
    for (Window* a = w; a; a = a->isChild() ? a->parent : nullptr)
        if (!a->isVisibleSelf()) return FALSE;
    return TRUE;
}

// Returns whether the window was disabled before. Disabling an enabled window returns FALSE, and
// asking for the state it already has returns early without WM_ENABLE.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    bool wasDisabled = !w->isEnabledSelf();
    if (wasDisabled == !enable) return wasDisabled;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    w->needsNcPaint = true;
    InvalidateRect(hwnd, nullptr, TRUE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && w->isEnabledSelf();
}

BOOL CheckDlgButton(HWND dlg, int id, UINT check) {
    HWND b = GetDlgItem(dlg, id);
    if (!b) return FALSE;
    SendMessageA(b, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dlg, int id) {
    HWND b = GetDlgItem(dlg, id);
    return b ? static_cast<UINT>(SendMessageA(b, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dlg, int first, int last, int check) {
    // Checks the one id and unchecks the rest of the inclusive range, skipping ids without a
    // control. If check lies outside the range, the whole range ends up unchecked.
    for (int id = first; id <= last; ++id) {
        HWND b = GetDlgItem(dlg, id);
        if (b) SendMessageA(b, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}

// ---- geometry ----------------------------------------------------------------------------------

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int width, int height, UINT flags) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    RECT old = w->rect;
    RECT r = old;
    // The move keeps the size, and the size step then starts from the moved corner. From (10, 10,
    // 60, 30), moving to (100, 50) gives (100, 50, 150, 70), and a size of 80 by 20 makes it (100,
    // 50, 180, 70).
    if (!(flags & SWP_NOMOVE)) {
        r.right = x + (r.right - r.left);
        r.bottom = y + (r.bottom - r.top);
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, width);
        r.bottom = r.top + std::max(0, height);
    }
    bool moved = r.left != old.left || r.top != old.top;
    bool sized = (r.right - r.left) != (old.right - old.left) || (r.bottom - r.top) != (old.bottom - old.top);
    w->rect = r;
    if (!(flags & SWP_NOZORDER) && w->isChild()) {
        auto keep = plat::Retain(hwnd);
        auto& kids = w->parent->children;
        // Only top and bottom are honoured, and only for children; another window passed as after
        // leaves the order unchanged. Top means the end of the list, because later children paint
        // over earlier ones.
        if (after == HWND_TOP || after == HWND_BOTTOM) {
            kids.erase(std::remove(kids.begin(), kids.end(), keep), kids.end());
            if (after == HWND_TOP)
                kids.push_back(keep);
            else
                kids.insert(kids.begin(), keep);
        }
    }
    // The surface has a fixed size, so it is dropped for drawingSurface to rebuild. The new one is
    // blank, hence frame and client are both marked for painting, even with SWP_NOREDRAW.
    if (!w->isChild() && sized) {
        w->surface.reset();
        w->needsNcPaint = true;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    // Done after the new rectangle is stored, so ShowWindow invalidates the final position.
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    if (!(flags & SWP_NOREDRAW) && (moved || sized) && w->isVisibleSelf()) {
        if (w->isChild()) {
            // The old area is repainted because the child uncovered it, the new one because the
            // child now covers it.
            InvalidateRect(w->parent, &old, TRUE);
            InvalidateRect(w->parent, &r, TRUE);
        }
        w->needsNcPaint = true;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    if (flags & SWP_FRAMECHANGED) {
        w->needsNcPaint = true;
        InvalidateRect(hwnd, nullptr, TRUE);
    }
    // Carries the resulting geometry, not the arguments, which may have been ignored through the
    // flags. It is sent on every call, while WM_MOVE and WM_SIZE follow only a real change.
    WINDOWPOS pos{hwnd, after, r.left, r.top, r.right - r.left, r.bottom - r.top, flags};
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if (moved) SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(r.left, r.top));
    if (sized) {
        // WM_SIZE reports the client size, not the window size: 194 by 72 for a captioned 200 by
        // 100 window.
        RECT c = w->clientRect();
        SendMessageA(hwnd, WM_SIZE, 0, MAKELPARAM(c.right, c.bottom));
    }
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    // SWP_NOZORDER is essential here: the null handle equals HWND_TOP and would otherwise raise
    // the child above its siblings.
    return SetWindowPos(hwnd, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL ClientToScreen(HWND hwnd, POINT* p) {
    Window* w = FromHandle(hwnd);
    if (!w || !p) return FALSE;
    // The surface origin leaves out where the top-level window stands on screen, so that is added
    // separately. For a captioned window at (100, 200), client point (0, 0) becomes (103, 225).
    // ScreenToClient subtracts the same sum and must stay its exact inverse.
    POINT o = w->clientOriginOnSurface();
    Window* top = w->topLevel();
    p->x += o.x + top->rect.left;
    p->y += o.y + top->rect.top;
    return TRUE;
}

BOOL ScreenToClient(HWND hwnd, POINT* p) {
    Window* w = FromHandle(hwnd);
    if (!w || !p) return FALSE;
    POINT o = w->clientOriginOnSurface();
    Window* top = w->topLevel();
    p->x -= o.x + top->rect.left;
    p->y -= o.y + top->rect.top;
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = FromHandle(hwnd);
    if (!w || !rect) return FALSE;
    // A child's stored rectangle counts from its parent, so the corner is rebuilt from the surface
    // origin; for a top-level window that origin is (0, 0) and the stored rectangle comes out
    // unchanged.
    POINT o = w->windowOriginOnSurface();
    Window* top = w->topLevel();
    rect->left = o.x + top->rect.left;
    rect->top = o.y + top->rect.top;
    rect->right = rect->left + w->width();
    rect->bottom = rect->top + w->height();
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = FromHandle(hwnd);
    if (!w || !rect) return FALSE;
    *rect = w->clientRect();
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
    // A null handle stands for the screen and keeps offset zero. With client origins at (103, 225)
    // and (50, 60), each point moves by (53, 165); the result packs the two shifts into its low
    // and high words.
    POINT a{}, b{};
    if (from) ClientToScreen(from, &a);
    if (to) ClientToScreen(to, &b);
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    return MAKELPARAM(dx, dy);
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    // A temporary window that never enters the live set, used so the frame arithmetic is the same
    // as for real windows. A client area of (0, 0, 194, 72) with a caption becomes (-3, -25, 197,
    // 75), which is 200 by 100. The menu argument is ignored.
    Window probe;
    probe.style = style;
    probe.exStyle = exStyle;
    RECT in = probe.nonClientInsets();
    rect->left -= in.left;
    rect->top -= in.top;
    rect->right += in.right;
    rect->bottom += in.bottom;
    return TRUE;
}

HWND ChildWindowFromPoint(HWND parentHandle, POINT p) {
    Window* w = FromHandle(parentHandle);
    if (!w) return nullptr;
    // Walks backwards so the child painted on top wins. Only direct children are considered, and
    // without a hit the parent is returned even if the point lies outside it.
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = it->get();
        if (c->destroyed || !c->isVisibleSelf()) continue;
        if (PtInRect(&c->rect, p)) return c;
    }
    return parentHandle;
}

namespace {
// The deepest visible window of w's tree under p (p in w's window coordinates).
Window* DeepestAt(Window* w, POINT p) {
    // Children are placed in client coordinates, so the frame is subtracted first. Each level then
    // shifts the point by the child's corner, which gives the window coordinates the recursive
    // call expects.
    RECT in = w->nonClientInsets();
    POINT cp{p.x - in.left, p.y - in.top};
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = it->get();
        if (c->destroyed || !c->isVisibleSelf()) continue;
        // Group boxes are transparent to the mouse, as on the desktop.
        if (c->className == "Button" && (c->style & BS_TYPEMASK) == BS_GROUPBOX) continue;
        if (PtInRect(&c->rect, cp)) return DeepestAt(c, POINT{cp.x - c->rect.left, cp.y - c->rect.top});
    }
    return w;
}
}  // namespace

HWND WindowFromPoint(POINT p) {
    const auto& tops = plat::TopLevels();
    // Top-level windows are tried from the top down, and the first visible one containing the
    // point decides; windows beneath it are not consulted.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* t = it->get();
        // Tooltips are transparent to the mouse: it reaches the window under them.
        if (t->destroyed || !t->isVisibleSelf() || (t->exStyle & WS_EX_TRANSPARENT)) continue;
        if (PtInRect(&t->rect, p)) return DeepestAt(t, POINT{p.x - t->rect.left, p.y - t->rect.top});
    }
    return nullptr;
}
