// Keyboard navigation in dialogs: Tab and Shift+Tab over tab stops (into nested control parents such
// as property pages), arrow keys within a group, Enter for the focused push button or the default
// button, Escape for Cancel.
//
//   key          focus wants it (WM_GETDLGCODE)   otherwise
//   Tab          DLGC_WANTTAB / WANTALLKEYS        next / previous tab stop; an edit selects all
//   arrows       DLGC_WANTARROWS / WANTALLKEYS     next / previous item of the group; a radio is clicked
//   Enter        DLGC_WANTALLKEYS                  focused push button, else the default button
//   Escape       DLGC_WANTALLKEYS                  WM_COMMAND IDCANCEL to the dialog
#include <algorithm>
#include <vector>

#include "platform/win/WinInternal.h"

namespace {

bool Eligible(plat::Window* w) {
    return !w->destroyed && w->isVisibleSelf() && w->isEnabledSelf();
}

bool IsControlParent(plat::Window* w) {
    return (w->exStyle & WS_EX_CONTROLPARENT) != 0;
}

// Every visible, enabled control of the dialog in tab order, looking into nested control parents
// (property pages) instead of stopping at them.
void CollectControls(plat::Window* parent, std::vector<plat::Window*>& out) {
    for (auto& c : parent->children) {
        if (!Eligible(c.get())) continue;
        if (IsControlParent(c.get()))
            CollectControls(c.get(), out);
        else
            out.push_back(c.get());
    }
}

bool IsTabStop(plat::Window* w) {
    return (w->style & WS_TABSTOP) != 0;
}

UINT DlgCode(HWND hwnd, const MSG* msg) {
    return static_cast<UINT>(
        SendMessageA(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsRadio(HWND hwnd) {
    return (DlgCode(hwnd, nullptr) & DLGC_RADIOBUTTON) != 0;
}

bool IsPushButton(HWND hwnd) {
    return (DlgCode(hwnd, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The members of ctl's group: from the nearest sibling at or before it with WS_GROUP up to the next
// WS_GROUP.
std::vector<plat::Window*> GroupOf(plat::Window* ctl) {
    std::vector<plat::Window*> group;
    if (!ctl->parent) return group;
    auto& sibs = ctl->parent->children;
    auto it = std::find_if(sibs.begin(), sibs.end(), [&](auto& s) { return s.get() == ctl; });
    if (it == sibs.end()) return group;
    auto start = it;
    while (start != sibs.begin() && !((*start)->style & WS_GROUP))
        --start;
    for (auto g = start; g != sibs.end(); ++g) {
        if (g != start && ((*g)->style & WS_GROUP)) break;
        group.push_back(g->get());
    }
    return group;
}

// Tabbing into a radio group lands on its checked button.
HWND CheckedRadioOfGroup(HWND radio) {
    plat::Window* w = plat::FromHandle(radio);
    for (plat::Window* m : GroupOf(w))
        if (Eligible(m) && IsRadio(m) && SendMessageA(m, BM_GETCHECK, 0, 0) == BST_CHECKED) return m;
    return radio;
}

HWND FindDescendant(plat::Window* w, int id) {
    for (auto& c : w->children) {
        if (c->destroyed) continue;
        if (static_cast<int>(c->id) == id && !IsControlParent(c.get())) return c.get();
    }
    for (auto& c : w->children)
        if (IsControlParent(c.get()) && Eligible(c.get()))
            if (HWND found = FindDescendant(c.get(), id)) return found;
    return nullptr;
}

void PressDefault(HWND dlg) {
    HWND focus = GetFocus();
    if (focus && IsPushButton(focus) && IsWindowEnabled(focus)) {
        SendMessageA(focus, BM_CLICK, 0, 0);
        return;
    }
    int id = LOWORD(static_cast<std::uintptr_t>(SendMessageA(dlg, DM_GETDEFID, 0, 0)));
    HWND button = FindDescendant(plat::FromHandle(dlg), id);
    if (button) {
        if (IsWindowEnabled(button) && IsWindowVisible(button)) SendMessageA(button, BM_CLICK, 0, 0);
        return;
    }
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void PressCancel(HWND dlg) {
    HWND cancel = FindDescendant(plat::FromHandle(dlg), IDCANCEL);
    if (cancel && !IsWindowEnabled(cancel)) return;
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

// ---- the default-button frame ----------------------------------------------------------------------
//
//   focus moves to                 the frame goes to
//   a push button                  that button
//   another push-like control      no button (Enter presses the focused control)
//   anything else                  the dialog's default button (DM_GETDEFID)

// A plain push button, which draws the frame by its style; owner-drawn buttons draw their own.
bool ShowsDefaultFrame(plat::Window* w) {
    DWORD type = w->style & BS_TYPEMASK;
    return w->className == "Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

void CollectFrameButtons(plat::Window* parent, std::vector<plat::Window*>& out) {
    for (auto& c : parent->children) {
        if (c->destroyed) continue;
        if (ShowsDefaultFrame(c.get())) out.push_back(c.get());
        CollectFrameButtons(c.get(), out);
    }
}

void SetDefaultLook(plat::Window* button, bool isDefault) {
    DWORD type = isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((button->style & BS_TYPEMASK) == type) return;
    DWORD style = (button->style & 0xFFFF & ~static_cast<DWORD>(BS_TYPEMASK)) | type;
    SendMessageA(button, BM_SETSTYLE, style, TRUE);
}

}  // namespace

namespace plat::internal {

void MoveDefaultFrameWithFocus(HWND focus) {
    Window* dlg = FromHandle(GetAncestorTopLevel(focus));
    if (!dlg || !dlg->isDialog || focus == dlg) return;
    HWND framed = nullptr;
    if (IsPushButton(focus)) {
        framed = ShowsDefaultFrame(FromHandle(focus)) ? focus : nullptr;
    } else {
        int id = LOWORD(static_cast<std::uintptr_t>(SendMessageA(dlg, DM_GETDEFID, 0, 0)));
        framed = FindDescendant(dlg, id);
    }
    std::vector<Window*> buttons;
    CollectFrameButtons(dlg, buttons);
    for (Window* b : buttons)
        SetDefaultLook(b, b == framed);
}

}  // namespace plat::internal

HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous) {
    plat::Window* d = plat::FromHandle(dlg);
    if (!d) return nullptr;
    std::vector<plat::Window*> all;
    CollectControls(d, all);
    if (std::none_of(all.begin(), all.end(), IsTabStop)) return nullptr;
    // The control itself, or its ancestor among the dialog's controls (the edit inside a combo box).
    auto pos = all.end();
    for (plat::Window* a = plat::FromHandle(ctl); a && a != d && pos == all.end();
         a = a->isChild() ? a->parent : nullptr)
        pos = std::find(all.begin(), all.end(), a);
    size_t n = all.size();
    if (pos == all.end()) {
        auto it = previous ? std::find_if(all.rbegin(), all.rend(), IsTabStop).base() - 1
                           : std::find_if(all.begin(), all.end(), IsTabStop);
        return *it;
    }
    // From a control that is no tab stop itself (a radio inside its group) the walk goes on from
    // where it sits.
    size_t i = static_cast<size_t>(pos - all.begin());
    for (size_t step = 1; step <= n; ++step) {
        plat::Window* c = all[previous ? (i + n - step) % n : (i + step) % n];
        if (IsTabStop(c)) return c;
    }
    return ctl;
}

HWND GetNextDlgGroupItem(HWND, HWND ctl, BOOL previous) {
    plat::Window* c = plat::FromHandle(ctl);
    if (!c) return nullptr;
    auto group = GroupOf(c);
    auto pos = std::find(group.begin(), group.end(), c);
    if (pos == group.end()) return ctl;
    size_t n = group.size();
    size_t i = static_cast<size_t>(pos - group.begin());
    for (size_t step = 1; step < n; ++step) {
        size_t j = previous ? (i + n - step) % n : (i + step) % n;
        if (Eligible(group[j])) return group[j];
    }
    return ctl;
}

namespace plat::internal {

void DialogFocus(HWND, HWND ctl) {
    if (!ctl) return;
    SetFocus(ctl);
    if (DlgCode(ctl, nullptr) & DLGC_HASSETSEL) SendMessageA(ctl, EM_SETSEL, 0, -1);
}

bool DialogManagerHandles(HWND dlg, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_CHAR) return false;
    HWND focus = GetFocus();
    UINT code = focus ? DlgCode(focus, &msg) : 0;
    if (code & DLGC_WANTALLKEYS) return false;
    UINT key = static_cast<UINT>(msg.wParam);
    if (msg.message == WM_CHAR) {
        // The characters of the navigation keys are eaten unless the control asks for them.
        if (key == '\t') return !(code & DLGC_WANTTAB);
        if (key == '\r' || key == 27) return true;  // their key press already acted
        return false;
    }
    switch (key) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return false;
            bool back = GetKeyState(VK_SHIFT) < 0;
            HWND next = GetNextDlgTabItem(dlg, focus, back);
            // Tab leaves a radio group as a whole: a tab stop inside the group being left is passed over.
            plat::Window* from = plat::FromHandle(focus);
            auto group = from ? GroupOf(from) : std::vector<plat::Window*>{};
            for (size_t guard = 0; next && next != focus && guard < 64; ++guard) {
                if (std::find(group.begin(), group.end(), plat::FromHandle(next)) == group.end() ||
                    !IsRadio(focus))
                    break;
                next = GetNextDlgTabItem(dlg, next, back);
            }
            if (next && IsRadio(next)) next = CheckedRadioOfGroup(next);
            DialogFocus(dlg, next);
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if ((code & DLGC_WANTARROWS) || !focus) return false;
            HWND next = GetNextDlgGroupItem(dlg, focus, key == VK_LEFT || key == VK_UP);
            if (next && next != focus) {
                DialogFocus(dlg, next);
                if (IsRadio(next)) SendMessageA(next, BM_CLICK, 0, 0);
            }
            return true;
        }
        case VK_RETURN:
            PressDefault(dlg);
            return true;
        case VK_ESCAPE:
            PressCancel(dlg);
            return true;
        default:
            return false;
    }
}

}  // namespace plat::internal

BOOL IsDialogMessageA(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    MSG m{GetFocus(), msg, wp, lp};
    return plat::internal::DialogManagerHandles(dlg, m) ? TRUE : FALSE;
}
