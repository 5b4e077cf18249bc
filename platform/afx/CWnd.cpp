// The handle map, the framework's window procedure and message dispatch.
#include "platform/afx/CWnd.h"

#include <unordered_map>

#include "platform/afx/CButton.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CScrollBar.h"
#include "platform/afx/CStatic.h"
#include "platform/afx/CTabCtrl.h"
#include "platform/afx/CToolBarCtrl.h"
#include "platform/afx/CToolTipCtrl.h"
#include "platform/afx/DataExchange.h"
#include "platform/afx/ModuleState.h"
#include "platform/win/Window.h"

namespace {

// Holds one object per handle without owning it; Attach adds entries and Detach removes them.
// Being a local static, the map exists as soon as a global object in another file needs it.
std::unordered_map<HWND, CWnd*>& Permanent() {
    static std::unordered_map<HWND, CWnd*> map;
    return map;
}

// Recent answers of the permanent map, found or not: every message a window gets asks for its
// object, and so does pre-translation for each window up the parent chain. Attach and Detach keep
// the handle's slot true.
struct PermanentCache {
    static constexpr int kBits = 6;
    // A filled handle with a null wnd is a valid answer: this window is known to have no object.
    // Handles that share a slot simply overwrite each other, which costs a map lookup and nothing
    // more.
    struct Slot {
        HWND hwnd = nullptr;
        CWnd* wnd = nullptr;
    };
    Slot slots[1 << kBits] = {};
    // The multiplication spreads the handle's bits and the shift by 58 keeps the top 6, giving an
    // index from 0 to 63.
    static size_t slotOf(HWND h) {
        return static_cast<size_t>((reinterpret_cast<std::uintptr_t>(h) * 0x9E3779B97F4A7C15ull) >>
                                   (64 - kBits));
    }
    Slot& of(HWND h) { return slots[slotOf(h)]; }
};

PermanentCache& PermanentLookups() {
    static PermanentCache cache;
    return cache;
}

// Temporary objects for handles no object is attached to. They only hold the handle; one is
// replaced when its handle now names a window of another class (handles are reused), and those
// of destroyed windows are dropped when the map has grown.
struct TempWnd {
    std::unique_ptr<CWnd> wnd;
    // The class the object was made for, compared with the window's class to notice a reused
    // handle.
    std::string className;
};
std::unordered_map<HWND, TempWnd>& Temporary() {
    static std::unordered_map<HWND, TempWnd> map;
    return map;
}
// The map size at which the next sweep runs.
size_t g_nextTempPurge = 64;

// The object's type follows the window class, which is what lets callers cast the result of
// FromHandle to the control's type. The names must match exactly; any other class gets a plain
// CWnd.
std::unique_ptr<CWnd> MakeTemporary(const std::string& className) {
    if (className == "Edit") return std::make_unique<CEdit>();
    if (className == "Button") return std::make_unique<CButton>();
    if (className == "Static") return std::make_unique<CStatic>();
    if (className == "ComboBox") return std::make_unique<CComboBox>();
    if (className == "ScrollBar") return std::make_unique<CScrollBar>();
    if (className == "SysTabControl32") return std::make_unique<CTabCtrl>();
    if (className == "SysListView32") return std::make_unique<CListCtrl>();
    if (className == "SysHeader32") return std::make_unique<CHeaderCtrl>();
    if (className == "ToolbarWindow32") return std::make_unique<CToolBarCtrl>();
    if (className == "tooltips_class32") return std::make_unique<CToolTipCtrl>();
    return std::make_unique<CWnd>();
}

void PurgeTemporaries() {
    auto& temps = Temporary();
    if (temps.size() < g_nextTempPurge) return;
    for (auto it = temps.begin(); it != temps.end();) {
        if (!IsWindow(it->first)) {
            // With the handle cleared, the object's destructor returns at once and does not touch
            // the handle map for a window that is gone.
            it->second.wnd->m_hWnd = nullptr;
            it = temps.erase(it);
        } else {
            ++it;
        }
    }
    // Waiting until the map has doubled keeps sweeps rare: 100 survivors put the next one at 200,
    // 10 survivors at 64.
    g_nextTempPurge = std::max<size_t>(64, temps.size() * 2);
}

// The message being handled, for Default().
struct CurrentMessage {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
// AfxWndProc sets it for each message it dispatches and puts the old value back afterwards.
CurrentMessage g_current;

// The window whose data exchange is running: its controls' notifications are not handled.
HWND g_lockoutWindow = nullptr;

// Offers a message to its window and then to each parent, up to and including the first window
// that is not a child. True means some object consumed it. Only attached objects are asked, as
// temporary ones have no behaviour of their own.
bool PreTranslate(MSG& msg) {
    for (HWND h = msg.hwnd; h;) {
        if (CWnd* w = CWnd::FromHandlePermanent(h))
            if (w->PreTranslateMessage(&msg)) return true;
        plat::Window* pw = plat::FromHandle(h);
        // Null here also covers a handler that has just destroyed the window.
        if (!pw || !pw->isChild()) break;
        h = pw->parent;  // what GetParent answers for a child
    }
    return false;
}

// A global object, so the hook is in place before the program's first message loop.
struct InstallPreTranslate {
    InstallPreTranslate() { plat::SetPreTranslateHook(&PreTranslate); }
} g_installPreTranslate;

// OnWndMsg calls it after IsCtlColor, so the default case stands for WM_CTLCOLORSTATIC alone.
UINT CtlColorType(UINT message) {
    switch (message) {
        case WM_CTLCOLOREDIT:
            return CTLCOLOR_EDIT;
        case WM_CTLCOLORLISTBOX:
            return CTLCOLOR_LISTBOX;
        case WM_CTLCOLORBTN:
            return CTLCOLOR_BTN;
        case WM_CTLCOLORDLG:
            return CTLCOLOR_DLG;
        case WM_CTLCOLORSCROLLBAR:
            return CTLCOLOR_SCROLLBAR;
        default:
            return CTLCOLOR_STATIC;
    }
}

// Relies on the WM_CTLCOLOR messages from edit to static having consecutive numbers.
bool IsCtlColor(UINT message) {
    return message >= WM_CTLCOLOREDIT && message <= WM_CTLCOLORSTATIC;
}

}  // namespace

// These hold the special insertion values for window ordering, not windows, so they are in no map.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);

CWnd::CWnd() = default;
CWnd::CWnd(HWND insertionPoint) : m_hWnd(insertionPoint) {}

CWnd::~CWnd() {
    // HWND_BOTTOM is not null, so without this test the destructor would treat it as a window.
    if (this == &wndTop || this == &wndBottom) return;
    HWND h = m_hWnd;
    if (!h) return;
    // Read first, because UnsubclassWindow ends in Detach, which resets the flag.
    bool created = m_bCreatedWindow;
    // Letting go before destroying keeps the last messages away from an object whose derived parts
    // are already gone.
    UnsubclassWindow();
    // A window this object made goes with it, so no handle outlives the object that ran it.
    if (created) ::DestroyWindow(h);
}

// ---- the handle map --------------------------------------------------------------------------

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    if (!hwnd) return nullptr;
    PermanentCache::Slot& slot = PermanentLookups().of(hwnd);
    if (slot.hwnd == hwnd) return slot.wnd;
    auto& map = Permanent();
    auto it = map.find(hwnd);
    // A miss is remembered as well. It cannot go stale, because Attach overwrites the slot.
    slot = {hwnd, it == map.end() ? nullptr : it->second};
    return slot.wnd;
}

// Prefers the attached object and otherwise answers a temporary one, which is kept so that
// repeated calls give the same pointer. A null or dead handle gives null. Don't hold on to the
// result: a temporary object can be replaced or dropped by a later call.
CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd || !::IsWindow(hwnd)) return nullptr;
    if (CWnd* w = FromHandlePermanent(hwnd)) return w;
    const std::string& className = plat::FromHandle(hwnd)->className;
    auto& temps = Temporary();
    auto it = temps.find(hwnd);
    // The same handle with another class name is a new window that got an old number, so its
    // object is made again.
    if (it != temps.end() && it->second.className == className) return it->second.wnd.get();
    PurgeTemporaries();
    TempWnd temp{MakeTemporary(className), className};
    temp.wnd->m_hWnd = hwnd;
    CWnd* result = temp.wnd.get();
    temps[hwnd] = std::move(temp);
    return result;
}

CWnd* AfxWndFromHandle(HWND hwnd) {
    return CWnd::FromHandle(hwnd);
}

// The checked cast gives null when the object attached to the window is of another type.
CScrollBar* AfxScrollBarFromHandle(HWND hwnd) {
    return dynamic_cast<CScrollBar*>(CWnd::FromHandle(hwnd));
}

BOOL CWnd::Attach(HWND hwnd) {
    // Keeps the pairing one to one: an object with a window takes no second one, and a window with
    // an object gets no other.
    if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
    Permanent()[hwnd] = this;
    // The check above has just cached "no object" for this handle; left there, it would hide the
    // new object from every message.
    PermanentLookups().of(hwnd) = {hwnd, this};
    m_hWnd = hwnd;
    return TRUE;
}

// Separates the object from its window, which lives on; the caller gets the handle.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h) {
        auto& map = Permanent();
        auto it = map.find(h);
        // Another object may merely borrow the handle, as CToolBar's ctrl_ does, and must not
        // remove the real owner's entry.
        if (it != map.end() && it->second == this) map.erase(it);
        PermanentCache::Slot& slot = PermanentLookups().of(h);
        // A slot left behind would keep answering with a pointer to an object that may soon be
        // deleted.
        if (slot.hwnd == h) slot = {};
    }
    m_hWnd = nullptr;
    m_bCreatedWindow = false;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Attaching comes before the procedure is swapped, because AfxWndProc finds its object through
    // the map.
    if (!::IsWindow(hwnd) || !Attach(hwnd)) return FALSE;
    // Here m_hWnd is already valid while messages still go to the old procedure.
    PreSubclassWindow();
    auto old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // If the window already ran AfxWndProc, storing it would make DefWindowProc call back into
    // AfxWndProc without end. Null sends default handling to DefWindowProcA instead.
    m_pfnSuper = old == &AfxWndProc ? nullptr : old;
    return TRUE;
}

// A missing control gives a null handle, which SubclassWindow refuses.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent) return FALSE;
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id)));
}

HWND CWnd::UnsubclassWindow() {
    HWND h = m_hWnd;
    if (!h) return nullptr;
    // Restores the old procedure only while ours is still the one installed. If someone subclassed
    // the window later, theirs stays in place, and AfxWndProc falls back to DefWindowProcA for a
    // handle without an object.
    if (m_pfnSuper && reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(h, GWLP_WNDPROC)) == &AfxWndProc)
        ::SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// ---- creation --------------------------------------------------------------------------------

namespace {
// The context is the CWnd given to AfxHookWindowCreate. Attaching inside the creation call lets
// the object handle messages sent before CreateWindowEx returns.
void AttachOnCreation(HWND hwnd, void* context) {
    static_cast<CWnd*>(context)->SubclassWindow(hwnd);
}
}  // namespace

// Pair it with AfxUnhookWindowCreate even when creation fails, or the next unrelated window could
// be attached to this object.
void AfxHookWindowCreate(CWnd* wnd) {
    plat::HookNextWindowCreation(&AttachOnCreation, wnd);
}
void AfxUnhookWindowCreate() {
    plat::HookNextWindowCreation(nullptr, nullptr);
}

// Adds WS_CHILD in every case; a popup has to go through CreateEx.
BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id) {
    // Turns edges into a position and size: (10, 20, 110, 50) becomes a window at 10, 20 that is
    // 100 wide and 30 high.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT_PTR idOrMenu) {
    return CreateHooked([&] {
        return ::CreateWindowExA(exStyle, className, windowName ? windowName : "", style, x, y, width, height,
                                 parent, idOrMenu, nullptr, nullptr);
    });
}

BOOL CWnd::CreateFromTemplate(const DialogTemplate& tmpl, HWND parent) {
    // No dialog procedure is passed, since the object's own WindowProc handles the messages.
    return CreateHooked(
        [&] { return ::CreateDialogIndirectParamA(AfxGetResourceHandle(), &tmpl, parent, nullptr, 0); });
}

// Shared by both ways of creating a window: it arms the hook, runs make and checks that the hook
// attached this object to the window that came back.
BOOL CWnd::CreateHooked(const std::function<HWND()>& make) {
    if (m_hWnd) return FALSE;
    AfxHookWindowCreate(this);
    HWND h = make();
    AfxUnhookWindowCreate();
    // The handles differ when creation failed or the window was not attached. A dead handle still
    // held is dropped so that the object can be used for another attempt.
    if (!h || m_hWnd != h) {
        if (m_hWnd && !::IsWindow(m_hWnd)) Detach();
        return FALSE;
    }
    // Marks the window as the object's own, to be destroyed with it; one taken over by
    // SubclassWindow is left alive.
    m_bCreatedWindow = true;
    return TRUE;
}

// The handle is not cleared here: AfxWndProc detaches the object when WM_NCDESTROY arrives.
BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// ---- the window procedure --------------------------------------------------------------------

LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    CWnd* w = CWnd::FromHandlePermanent(hwnd);
    if (!w) return ::DefWindowProcA(hwnd, message, wp, lp);
    // A handler may send further messages and re-enter this function. Saving and restoring keeps
    // Default() tied to the outer message once the inner ones are done.
    CurrentMessage saved = g_current;
    g_current = CurrentMessage{hwnd, message, wp, lp};
    LRESULT result = w->WindowProc(message, wp, lp);
    g_current = saved;
    // The handler may already have detached or deleted the object. The map is asked again before w
    // is touched, and a deleted object is no longer in it.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hwnd) == w) {
        // The window is gone: the object lets go of the handle, then may delete itself.
        w->m_pfnSuper = nullptr;
        w->Detach();
        w->PostNcDestroy();
    }
    return result;
}

// The message map and notification routing come first; what they leave goes to the window's
// original procedure.
LRESULT CWnd::WindowProc(UINT message, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wp, lp, &result)) result = DefWindowProc(message, wp, lp);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wp, LPARAM lp) {
    if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wp, lp);
    return ::DefWindowProcA(m_hWnd, message, wp, lp);
}

LRESULT CWnd::Default() {
    // Handlers call it for the message they were given; the current message is that one.
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

// TRUE means the message was handled and *result holds its answer; FALSE sends it on to
// DefWindowProc. Commands and notifications have their own routing, and other messages look for a
// map entry before the built-in drawing and measuring.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wp, lp)) return FALSE;
        *result = 0;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        // Starts at 0 because OnNotify can report success without writing a result, as it does
        // during data exchange.
        LRESULT r = 0;
        if (!lp || !OnNotify(wp, lp, &r)) return FALSE;
        *result = r;
        return TRUE;
    }
    if (IsCtlColor(message)) {
        // The separate colour messages share one map entry. The control, its device context and
        // the kind of control are packed into one structure for it.
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(AFX_WM_CTLCOLOR, 0, 0);
        if (!e) return FALSE;
        AFX_CTLCOLOR c{reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp), CtlColorType(message)};
        *result = e->pfn(this, 0, reinterpret_cast<LPARAM>(&c));
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0);
    if (e) {
        *result = e->pfn(this, wp, lp);
        return TRUE;
    }
    // Reached only when the map has no WM_DRAWITEM entry, so overriding OnDrawItem is enough to
    // draw items.
    if (message == WM_DRAWITEM && lp) {
        OnDrawItem(static_cast<int>(wp), reinterpret_cast<LPDRAWITEMSTRUCT>(lp));
        *result = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM && lp) {
        // An owner-drawn control with an object of its own measures itself.
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        // WM_MEASUREITEM carries the control's id but no window handle, hence the lookup by id.
        // ReflectChildNotify has no case for this message, so a control answers it by overriding
        // OnChildNotify.
        CWnd* child = FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)));
        return child && child != this && child->OnChildNotify(message, wp, lp, result);
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wp, LPARAM lp) {
    UINT id = LOWORD(wp);
    UINT code = HIWORD(wp);
    auto control = reinterpret_cast<HWND>(lp);
    // Menu and accelerator commands have no control handle and go straight to the message map.
    if (control) {
        // While UpdateData runs for this window, filling its controls makes them send change
        // notifications; these are swallowed so that handlers don't run on half-transferred data.
        if (g_lockoutWindow && g_lockoutWindow == m_hWnd) return TRUE;
        CWnd* child = FromHandlePermanent(control);
        LRESULT r = 0;
        // The control's own object gets the first chance, and what it handles does not reach the
        // parent's map.
        if (child && child != this && child->OnChildNotify(WM_COMMAND, wp, lp, &r)) return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, code, id);
    if (!e) return FALSE;
    e->pfn(this, wp, lp);
    return TRUE;
}

BOOL CWnd::OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) {
    auto* header = reinterpret_cast<NMHDR*>(lp);
    // The same lockout as for commands; the caller's result of 0 stands.
    if (g_lockoutWindow && g_lockoutWindow == m_hWnd) return TRUE;
    CWnd* child = FromHandlePermanent(header->hwndFrom);
    if (child && child != this && child->OnChildNotify(WM_NOTIFY, wp, lp, result)) return TRUE;
    // The id of the sending window picks the entry: a tooltip's text request carries the tool's id
    // in idFrom but comes from the tooltip, whose id is 0.
    UINT id = ::IsWindow(header->hwndFrom) ? static_cast<UINT>(::GetDlgCtrlID(header->hwndFrom))
                                           : static_cast<UINT>(header->idFrom);
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_NOTIFY, header->code, id);
    if (!e) return FALSE;
    *result = e->pfn(this, wp, lp);
    return TRUE;
}

// The place for a control class to override when it wants its own notifications; by default they
// are looked up as reflected map entries.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
    return ReflectChildNotify(message, wp, lp, result);
}

// Runs on the control's object, not the parent's. Reflected entries are filed under their own
// message numbers with id 0, so they don't mix with notifications from the object's children.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
    const AFX_MSGMAP_ENTRY* e = nullptr;
    switch (message) {
        case WM_COMMAND:
            e = FindMessageEntry(AFX_WM_REFLECT_COMMAND, HIWORD(wp), 0);
            break;
        case WM_NOTIFY:
            e = FindMessageEntry(AFX_WM_REFLECT_NOTIFY, reinterpret_cast<NMHDR*>(lp)->code, 0);
            break;
        case WM_DRAWITEM:
            e = FindMessageEntry(AFX_WM_REFLECT_DRAWITEM, 0, 0);
            break;
        default:
            break;
    }
    if (!e) return FALSE;
    LRESULT r = e->pfn(this, wp, lp);
    if (result) *result = r;
    return TRUE;
}

// FALSE lets the message go on to the parent's object and then to normal dispatch.
BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}
// Called by SubclassWindow once the handle is attached, for set-up that needs the window.
void CWnd::PreSubclassWindow() {}
// The last call AfxWndProc makes on the object, with m_hWnd already null, so an override may
// delete this.
void CWnd::PostNcDestroy() {}

// ---- data exchange ---------------------------------------------------------------------------

void CWnd::DoDataExchange(CDataExchange*) {}

// Runs DoDataExchange in the given direction and answers FALSE when there is no window or a field
// was refused.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    if (!::IsWindow(m_hWnd)) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    // Kept so that an exchange started inside another one gives the lockout back to the outer
    // window.
    HWND oldLockout = g_lockoutWindow;
    g_lockoutWindow = m_hWnd;
    BOOL ok = FALSE;
    try {
        DoDataExchange(&dx);
        ok = TRUE;
    } catch (const CUserException&) {
        // The refused field has shown its prompt and has the focus.
    }
    g_lockoutWindow = oldLockout;
    return ok;
}

// ---- default handlers ------------------------------------------------------------------------

void CWnd::OnPaint() {
    // Default() repeats the message as it arrived, here and in the handlers below. Their arguments
    // are not used, so changing them before calling the base class has no effect.
    Default();
}
void CWnd::OnDestroy() {
    Default();
}
void CWnd::OnNcDestroy() {
    Default();
}
void CWnd::OnClose() {
    Default();
}
void CWnd::OnSysColorChange() {
    Default();
}
void CWnd::OnSettingChange(UINT, LPCSTR) {
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
    // The message's result is the background brush, so it is passed back as one.
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT item) {
    // An owner-drawn control with an object of its own draws itself.
    if (item) {
        // Found by window handle; a menu item has no control object and falls through to
        // Default().
        CWnd* child = FromHandlePermanent(item->hwndItem);
        LRESULT r = 0;
        // The original wParam comes from g_current, because this handler is given only the item's
        // structure and id. A control that handles the message ends the work here.
        if (child && child != this &&
            child->OnChildNotify(WM_DRAWITEM, g_current.wParam, reinterpret_cast<LPARAM>(item), &r))
            return;
    }
    Default();
}

void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    // The result goes back to the sender, so an override has to return a meaningful value as well.
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
int CWnd::OnCreate(CREATESTRUCTA*) {
    // By the rules of WM_CREATE, 0 lets creation go on and -1 makes it fail, so overrides should
    // check this result before adding child controls.
    return static_cast<int>(Default());
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    // Nonzero means the background has been erased; with 0 it is still marked for erasing when
    // painting starts.
    return static_cast<BOOL>(Default());
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    // The DLGC_ flags tell a dialog which keys the control wants; an override usually adds its own
    // to these.
    return static_cast<UINT>(Default());
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
