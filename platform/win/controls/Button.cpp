/*
 * Implements one control that acts as push button, check box, radio button, group box or
 * owner-drawn button, depending on the type bits of its style. Messages enter through handle,
 * which turns mouse and space-bar input into a pushed state and, on a completed click, into act;
 * that updates the check state and then notifies the parent with BN_CLICKED. The setters repaint
 * only on a real change, and paint draws from the same check and pushed fields. Focus changes and
 * notifications can run foreign code that destroys the button, so alive is tested before its state
 * is used again.
 */
#include "platform/win/controls/Button.h"

#include <algorithm>

#include "platform/win/controls/Theme.h"

namespace plat::controls {
namespace {

// Its initializer does the work: the class is registered during static initialization, and the
// value is not read in this unit.
const bool g_registered = RegisterControlClass<Button>("Button");

// The class name is tested first because the same low style bits mean other things in other window
// classes.
bool IsAutoRadio(Window* w) {
    return w->className == "Button" && (w->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

}  // namespace

// Worked out from the style at each call, so a BM_SETSTYLE takes effect at once. Plain, default
// and unlisted types all count as push buttons.
Button::Kind Button::kind() const {
    switch (type()) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return Kind::Check;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return Kind::Radio;
        case BS_GROUPBOX:
            return Kind::Group;
        case BS_OWNERDRAW:
            return Kind::OwnerDraw;
        default:
            return Kind::Push;
    }
}

LRESULT Button::handle(UINT msg, WPARAM wp, LPARAM lp) {
    // Group boxes are decoration: no focus, no clicks, no keys.
    if (kind() == Kind::Group && (IsInputMessage(msg) || msg == BM_CLICK)) return 0;
    switch (msg) {
        case WM_SETFOCUS:
            invalidate();
            if (style() & BS_NOTIFY) notify(BN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            // Forgetting the space bar means a key-up that arrives after focus returns does not
            // click. The pushed look stays if the mouse is still tracking, since the mouse then
            // decides it.
            spaceDown_ = false;
            if (!tracking_) setPushed(false);
            invalidate();
            if (style() & BS_NOTIFY) notify(BN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            onMouseDown();
            return 0;
        case WM_MOUSEMOVE:
            onMouseMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_LBUTTONUP:
            onMouseUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        // Losing the capture cancels the press: tracking ends, so a later button-up does nothing.
        case WM_CAPTURECHANGED:
            release();
            return 0;
        case WM_KEYDOWN:
            onKey(static_cast<UINT>(wp), true);
            return 0;
        case WM_KEYUP:
            onKey(static_cast<UINT>(wp), false);
            return 0;
        case WM_SETTEXT: {
            LRESULT r = defaultProc(msg, wp, lp);
            invalidate();
            return r;
        }
        case BM_GETCHECK:
            return kind() == Kind::Check || kind() == Kind::Radio ? check_ : BST_UNCHECKED;
        case BM_SETCHECK:
            setCheck(static_cast<UINT>(wp));
            return 0;
        case BM_GETSTATE:
            // Combines the check value with flag bits: a checked, pushed and focused button gives
            // 1 + 4 + 8 = 13.
            return check_ | (pushed_ ? BST_PUSHED : 0) | (focused() ? BST_FOCUS : 0);
        case BM_SETSTATE:
            setPushed(wp != 0);
            return 0;
        case BM_SETSTYLE: {
            Window* w = window();
            // Only the low 16 bits, which hold the button styles, are replaced. Window styles such
            // as WS_CHILD, WS_VISIBLE and WS_GROUP sit in the high half and survive: 0x50010003
            // with 9 becomes 0x50010009.
            w->style = (w->style & 0xFFFF0000u) | (static_cast<DWORD>(wp) & 0xFFFFu);
            if (LOWORD(static_cast<std::uintptr_t>(lp))) invalidate();
            return 0;
        }
        case BM_CLICK:
            // Clicks directly, without showing the button pushed; a disabled button ignores it.
            if (enabled()) act();
            return 0;
        default:
            return Control::handle(msg, wp, lp);
    }
}

// Tells the dialog code what sort of control this is. Push buttons also report whether they are
// the default one, and a group box passes as a static.
LRESULT Button::dialogCode(const MSG*) {
    switch (kind()) {
        case Kind::Radio:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case Kind::Check:
            return DLGC_BUTTON;
        case Kind::Group:
            return DLGC_STATIC;
        case Kind::OwnerDraw:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case Kind::Push:
            return DLGC_BUTTON | (type() == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
    return 0;
}

// ---- input ---------------------------------------------------------------------------------------

void Button::onMouseDown() {
    if (!focused()) {
        // Moving the focus runs other windows' handlers, which may destroy this button; in that
        // case no capture is taken.
        SetFocus(hwnd());
        if (!alive()) return;
    }
    tracking_ = true;
    SetCapture(hwnd());
    setPushed(true);
}

void Button::onMouseMove(POINT p) {
    if (!tracking_) return;
    RECT client;
    GetClientRect(hwnd(), &client);
    // While the button is held, dragging off the client area lifts it and dragging back presses it
    // again.
    setPushed(PtInRect(&client, p) != FALSE);
}

void Button::onMouseUp(POINT p) {
    if (!tracking_) return;
    RECT client;
    GetClientRect(hwnd(), &client);
    // A click counts only if the button is released over the client area, so the user can cancel
    // by dragging away.
    bool inside = PtInRect(&client, p) != FALSE;
    // Tracking ends before the capture is given up, so a WM_CAPTURECHANGED caused by that finds
    // nothing left to cancel.
    release();
    if (GetCapture() == hwnd()) ReleaseCapture();
    if (inside && alive()) act();
}

void Button::onKey(UINT vk, bool down) {
    if (vk != VK_SPACE) return;
    if (down) {
        spaceDown_ = true;
        setPushed(true);
        return;
    }
    // A key-up without its key-down here, for example when space was pressed in another control,
    // is not a click.
    if (!spaceDown_) return;
    spaceDown_ = false;
    // Lifted before act, because the click handler may run for long or destroy the button.
    setPushed(false);
    act();
}

void Button::release() {
    tracking_ = false;
    setPushed(false);
}

// Only the automatic types change their own check state; for the others that is left to whoever
// handles BN_CLICKED. The notification comes last, so the handler reads the new state and no
// member is touched after it.
void Button::act() {
    switch (type()) {
        case BS_AUTOCHECKBOX:
            setCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
            break;
        case BS_AUTO3STATE:
            // Steps 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
            setCheck((check_ + 1) % 3);
            break;
        case BS_AUTORADIOBUTTON:
            setCheck(BST_CHECKED);
            uncheckGroupSiblings();
            if (!alive()) return;
            break;
        default:
            break;
    }
    notify(BN_CLICKED);
}

// A group runs from a sibling with WS_GROUP up to the next one that has it. For A (WS_GROUP), B,
// C, D (WS_GROUP), a click on C walks back to A, unchecks A and B if they are automatic radio
// buttons, and stops at D. Without any WS_GROUP before it, the group begins at the first sibling.
void Button::uncheckGroupSiblings() {
    Window* w = window();
    if (!w || !w->parent) return;
    auto sibs = w->parent->children;  // copy: a BM_SETCHECK handler may change the tree
    auto self = std::find_if(sibs.begin(), sibs.end(), [&](auto& s) { return s.get() == w; });
    if (self == sibs.end()) return;
    auto start = self;
    while (start != sibs.begin() && !((*start)->style & WS_GROUP))
        --start;
    for (auto it = start; it != sibs.end(); ++it) {
        // The starting window may carry WS_GROUP itself, so it must not end the loop.
        if (it != start && ((*it)->style & WS_GROUP)) break;
        if (it->get() != w && !(*it)->destroyed && IsAutoRadio(it->get()))
            SendMessageA(it->get(), BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void Button::setCheck(UINT check) {
    Kind k = kind();
    if (k != Kind::Check && k != Kind::Radio) return;
    // Clamps to what the type can show: 2 becomes 1 on a two-state box. Setting a check never
    // notifies the parent; only act does that.
    UINT max = (type() == BS_3STATE || type() == BS_AUTO3STATE) ? BST_INDETERMINATE : BST_CHECKED;
    check = std::min(check, max);
    if (check == check_) return;
    check_ = check;
    invalidate();
}

void Button::setPushed(bool pushed) {
    if (pushed == pushed_) return;
    pushed_ = pushed;
    invalidate();
}

// ---- painting ------------------------------------------------------------------------------------

void Button::paint(HDC dc, const RECT& client) {
    Window* w = window();
    theme::ButtonLook look;
    look.pushed = pushed_;
    look.focused = focused();
    look.disabled = !enabled();
    bool multi = (style() & BS_MULTILINE) != 0;
    bool leftText = (style() & BS_LEFTTEXT) != 0;
    switch (kind()) {
        case Kind::Push:
            // The returned brush is not used for push buttons; the call still gives the parent its
            // WM_CTLCOLORBTN with this device context.
            parentBrush(WM_CTLCOLORBTN, dc);
            look.isDefault = type() == BS_DEFPUSHBUTTON;
            theme::PushButton(dc, client, w->text, look, multi);
            break;
        case Kind::Check:
        case Kind::Radio: {
            // Check boxes and radio buttons take the colours of statics from their parent.
            HBRUSH brush = parentBrush(WM_CTLCOLORSTATIC, dc);
            FillRect(dc, &client, brush);
            if (kind() == Kind::Check)
                theme::CheckBox(dc, client, w->text, check_, look, leftText, multi);
            else
                theme::RadioButton(dc, client, w->text, check_ == BST_CHECKED, look, leftText, multi);
            break;
        }
        case Kind::Group: {
            HBRUSH brush = parentBrush(WM_CTLCOLORSTATIC, dc);
            theme::GroupBox(dc, client, w->text, look.disabled, brush);
            break;
        }
        case Kind::OwnerDraw:
            drawOwnerDrawn(dc, client);
            break;
    }
}

// An owner-drawn button shows whatever its parent draws.
UINT Button::colourQuery() const {
    // For push buttons and the static-coloured kinds this names the same message that paint sends,
    // so a change in one place needs the other too.
    switch (kind()) {
        case Kind::Push:
            return WM_CTLCOLORBTN;
        case Kind::OwnerDraw:
            return kNoLook;
        default:
            return WM_CTLCOLORSTATIC;
    }
}

void Button::mixLook(Hash64& look) const {
    // Adds the state particular to buttons; any new field that paint depends on has to be mixed in
    // here as well.
    look.mix2(check_, pushed_);
}

void Button::drawOwnerDrawn(HDC dc, const RECT& client) {
    HBRUSH brush = parentBrush(WM_CTLCOLORBTN, dc);
    // The background is filled first, so the parent draws over a clean area, and that is all that
    // shows if there is no parent.
    FillRect(dc, &client, brush);
    // Lives on the stack and is valid only while the parent handles WM_DRAWITEM. Each paint asks
    // for the entire item, with the state bits telling the parent how it should look.
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(id());
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState =
        (pushed_ ? ODS_SELECTED : 0) | (focused() ? ODS_FOCUS : 0) | (enabled() ? 0 : ODS_DISABLED);
    dis.hwndItem = hwnd();
    dis.hDC = dc;
    dis.rcItem = client;
    if (HWND parent = GetParent(hwnd()))
        SendMessageA(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace plat::controls
