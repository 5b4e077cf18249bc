/*
 * Keeps a row of buttons in a vector and turns window messages into changes to it, repaints and
 * notifications to the parent. Callers name a button by index or by command, and indexOf
 * translates the second into the first. Positions are not stored: buttonRect works them out from
 * the buttons before, and hit testing, painting and the tooltip's tools all use it. hot_ and
 * pressed_ are indexes, -1 for none, so they depend on the order of the vector. A click runs from
 * onMouseDown, which takes the capture, to onMouseUp, which sends WM_COMMAND.
 */
#include "platform/win/controls/Toolbar.h"

#include <algorithm>

#include "platform/screen/Screen.h"
#include "platform/win/controls/ImageList.h"
#include "platform/win/controls/ThemeLists.h"
#include "platform/win/controls/Tooltip.h"

namespace plat::controls {
namespace {

// Initialising this constant makes the registration call, so it happens during static
// initialisation.
const bool g_registered = RegisterControlClass<Toolbar>(kToolbarClass);

constexpr UINT_PTR kLeaveTimer = 1;
constexpr UINT kLeaveCheckMs = 100;

bool IsSeparator(const TBBUTTON& b) {
    return (b.fsStyle & TBSTYLE_SEP) != 0;
}

}  // namespace

LRESULT Toolbar::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_CREATE:
            // The style is read just once, at creation; adding TBSTYLE_TOOLTIPS later creates no
            // tooltip, and the code that uses tooltip_ checks for null.
            if (style() & TBSTYLE_TOOLTIPS)
                tooltip_ =
                    CreateWindowExA(0, kTooltipClass, "", WS_POPUP, 0, 0, 0, 0, hwnd(), 0, nullptr, nullptr);
            return 0;
        case WM_DESTROY:
            if (tooltip_) DestroyWindow(tooltip_);
            tooltip_ = nullptr;
            // Emptying the slots one by one lets setImageList destroy a list shared by several
            // slots once, when its last slot goes.
            for (int slot = 0; slot < kSlots; ++slot)
                setImageList(static_cast<ImageSlot>(slot), nullptr);
            return 0;
        case WM_MOUSEMOVE:
            relayToTooltip(msg, wp, lp);
            onMouseMove(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click; treating it as a press makes
        // each of two fast clicks send its command.
        case WM_LBUTTONDBLCLK:
            relayToTooltip(msg, wp, lp);
            onMouseDown(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_LBUTTONUP:
            relayToTooltip(msg, wp, lp);
            onMouseUp(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        case WM_CAPTURECHANGED:
            // Another window has taken the capture, so the button-up may not arrive here: the
            // press is dropped without a command.
            if (pressed_ >= 0 && reinterpret_cast<HWND>(lp) != hwnd()) {
                pressed_ = -1;
                invalidate();
            }
            return 0;
        case WM_TIMER:
            if (wp == kLeaveTimer) checkLeave();
            return 0;
        case WM_NOTIFY:
            // The tooltip's text requests go on to the parent, which knows the commands.
            if (HWND parent = GetParent(hwnd())) return SendMessageA(parent, WM_NOTIFY, wp, lp);
            return 0;
        case TB_BUTTONSTRUCTSIZE:
        case TB_AUTOSIZE:
            return 0;
        case TB_ADDBUTTONSA:
            return addButtons(static_cast<int>(wp), reinterpret_cast<const TBBUTTON*>(lp));
        case TB_DELETEBUTTON:
            return deleteButton(static_cast<int>(wp));
        case TB_BUTTONCOUNT:
            return count();
        case TB_GETBUTTON:
            return getButton(static_cast<int>(wp), reinterpret_cast<TBBUTTON*>(lp));
        case TB_COMMANDTOINDEX:
            return indexOf(static_cast<int>(wp));
        case TB_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lp);
            if (!r || !valid(static_cast<int>(wp))) return FALSE;
            *r = buttonRect(static_cast<int>(wp));
            return TRUE;
        }
        case TB_HITTEST: {
            const auto* p = reinterpret_cast<const POINT*>(lp);
            return p ? hitTest(*p) : -1;
        }
        case TB_ENABLEBUTTON:
            return changeState(static_cast<int>(wp), TBSTATE_ENABLED,
                               LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_CHECKBUTTON:
            return changeState(static_cast<int>(wp), TBSTATE_CHECKED,
                               LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_HIDEBUTTON:
            return changeState(static_cast<int>(wp), TBSTATE_HIDDEN,
                               LOWORD(static_cast<std::uintptr_t>(lp)) != 0);
        case TB_ISBUTTONENABLED:
        case TB_ISBUTTONCHECKED: {
            // An unknown command gives index -1, which reads as FALSE here; TB_GETSTATE answers -1
            // instead, since 0 is a valid state.
            int i = indexOf(static_cast<int>(wp));
            BYTE bit = msg == TB_ISBUTTONENABLED ? TBSTATE_ENABLED : TBSTATE_CHECKED;
            return i >= 0 && (buttons_[static_cast<size_t>(i)].fsState & bit) ? TRUE : FALSE;
        }
        case TB_GETSTATE: {
            int i = indexOf(static_cast<int>(wp));
            return i >= 0 ? buttons_[static_cast<size_t>(i)].fsState : -1;
        }
        case TB_SETSTATE:
            return setState(static_cast<int>(wp), static_cast<BYTE>(LOWORD(static_cast<std::uintptr_t>(lp))));
        case TB_SETBUTTONSIZE:
        case TB_SETBITMAPSIZE: {
            // The low word is the width and the high word the height, each raised to at least 1:
            // MAKELPARAM(0, 22) gives 1 by 22.
            SIZE s{std::max(1, static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lp)))),
                   std::max(1, static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lp))))};
            (msg == TB_SETBUTTONSIZE ? buttonSize_ : bitmapSize_) = s;
            buttonsChanged();
            return TRUE;
        }
        case TB_GETBUTTONSIZE:
            return MAKELPARAM(buttonSize_.cx, buttonSize_.cy);
        case TB_SETIMAGELIST:
            return setImageList(kNormal, reinterpret_cast<HIMAGELIST>(lp));
        case TB_SETHOTIMAGELIST:
            return setImageList(kHot, reinterpret_cast<HIMAGELIST>(lp));
        case TB_SETDISABLEDIMAGELIST:
            return setImageList(kDisabled, reinterpret_cast<HIMAGELIST>(lp));
        case TB_GETIMAGELIST:
            return reinterpret_cast<LRESULT>(images_[kNormal]);
        case TB_GETHOTIMAGELIST:
            return reinterpret_cast<LRESULT>(images_[kHot]);
        case TB_GETDISABLEDIMAGELIST:
            return reinterpret_cast<LRESULT>(images_[kDisabled]);
        case TB_GETTOOLTIPS:
            return reinterpret_cast<LRESULT>(tooltip_);
        case TB_GETHOTITEM:
            return hot_;
        default:
            return Control::handle(msg, wp, lp);
    }
}

// ---- buttons -------------------------------------------------------------------------------------

int Toolbar::indexOf(int command) const {
    for (int i = 0; i < count(); ++i) {
        const TBBUTTON& b = buttons_[static_cast<size_t>(i)];
        // Separators are skipped so that their idCommand cannot match a real command. With
        // duplicate commands the first button wins.
        if (!IsSeparator(b) && b.idCommand == command) return i;
    }
    return -1;
}

bool Toolbar::usable(int index) const {
    if (!valid(index)) return false;
    const TBBUTTON& b = buttons_[static_cast<size_t>(index)];
    return !IsSeparator(b) && (b.fsState & TBSTATE_ENABLED) && !(b.fsState & TBSTATE_HIDDEN);
}

RECT Toolbar::buttonRect(int index) const {
    // Adds up the widths before the index. With 24 px buttons, a button, a separator and a button
    // start at 0, 24 and 32; hiding the first moves the last to 8. The index must be below
    // count(), as the loop reads the vector unchecked; a negative one gives an empty rectangle.
    int x = 0;
    for (int i = 0; i <= index; ++i) {
        const TBBUTTON& b = buttons_[static_cast<size_t>(i)];
        int width = (b.fsState & TBSTATE_HIDDEN) ? 0
                    : IsSeparator(b)             ? theme::kToolbarSeparatorWidth
                                                 : buttonSize_.cx;
        if (i == index) return RECT{x, kMargin, x + width, kMargin + buttonSize_.cy};
        x += width;
    }
    return RECT{};
}

int Toolbar::hitTest(POINT p) const {
    for (int i = 0; i < count(); ++i) {
        RECT r = buttonRect(i);
        // A hidden button has an empty rectangle, which PtInRect does not match. Separators do
        // match, so the mouse code passes the result through usable().
        if (PtInRect(&r, p)) return i;
    }
    return -1;
}

LRESULT Toolbar::addButtons(int n, const TBBUTTON* buttons) {
    if (!buttons || n <= 0) return FALSE;
    buttons_.insert(buttons_.end(), buttons, buttons + n);
    buttonsChanged();
    return TRUE;
}

LRESULT Toolbar::deleteButton(int index) {
    if (!valid(index)) return FALSE;
    buttons_.erase(buttons_.begin() + index);
    // Later buttons move down by one, so a kept index could name a different button.
    hot_ = pressed_ = -1;
    buttonsChanged();
    return TRUE;
}

LRESULT Toolbar::getButton(int index, TBBUTTON* out) const {
    if (!out || !valid(index)) return FALSE;
    *out = buttons_[static_cast<size_t>(index)];
    return TRUE;
}

LRESULT Toolbar::setState(int command, BYTE state) {
    int i = indexOf(command);
    if (i < 0) return FALSE;
    BYTE& s = buttons_[static_cast<size_t>(i)].fsState;
    if (s == state) return TRUE;
    // XOR leaves the bits that differ: 0x04 to 0x0C leaves 0x08, the hidden bit. A change there
    // shifts the buttons that follow, so the tooltip's rectangles must be rebuilt; other bits need
    // just a repaint.
    bool hiddenChanged = ((s ^ state) & TBSTATE_HIDDEN) != 0;
    s = state;
    // Must follow the assignment, because usable() reads the new state.
    if (!usable(i) && hot_ == i) setHot(-1, 0);
    if (hiddenChanged)
        buttonsChanged();
    else
        InvalidateRect(hwnd(), nullptr, TRUE);
    return TRUE;
}

LRESULT Toolbar::changeState(int command, BYTE bit, bool on) {
    int i = indexOf(command);
    if (i < 0) return FALSE;
    BYTE state = buttons_[static_cast<size_t>(i)].fsState;
    // Changes one bit and keeps the rest: clearing 0x01 in 0x05 gives 0x04.
    return setState(command, static_cast<BYTE>(on ? state | bit : state & ~bit));
}

LRESULT Toolbar::setImageList(ImageSlot slot, HIMAGELIST list) {
    HIMAGELIST old = images_[slot];
    images_[slot] = list;
    // Counted after the slot is overwritten, so it finds other holders of the old list. If one
    // list is in kNormal and kHot, clearing kHot keeps it and clearing kNormal then destroys it.
    // The toolbar thus owns the lists it is given.
    bool stillUsed = std::count(std::begin(images_), std::end(images_), old) > 0;
    if (old && old != list && !stillUsed) ImageList_Destroy(old);
    invalidate();
    return 0;
}

void Toolbar::buttonsChanged() {
    if (tooltip_) {
        // One tool per button: its command is the tool's id, its rectangle the tool's area.
        TOOLINFOA info;
        info.hwnd = hwnd();
        // Old tools are removed by their remembered ids, since the buttons they came from may
        // already be gone from the vector.
        for (int id : toolIds_) {
            info.uId = static_cast<UINT_PTR>(id);
            SendMessageA(tooltip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
        }
        toolIds_.clear();
        for (int i = 0; i < count(); ++i) {
            const TBBUTTON& b = buttons_[static_cast<size_t>(i)];
            if (IsSeparator(b) || (b.fsState & TBSTATE_HIDDEN)) continue;
            info.uId = static_cast<UINT_PTR>(b.idCommand);
            info.rect = buttonRect(i);
            // The tooltip asks for the text when it needs it, through the WM_NOTIFY that handle()
            // passes to the parent.
            info.lpszText = LPSTR_TEXTCALLBACKA;
            if (SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)))
                toolIds_.push_back(b.idCommand);
        }
    }
    invalidate();
}

// ---- the mouse -----------------------------------------------------------------------------------

void Toolbar::relayToTooltip(UINT msg, WPARAM wp, LPARAM lp) {
    if (!tooltip_) return;
    MSG m{hwnd(), msg, wp, lp};
    SendMessageA(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
}

void Toolbar::onMouseMove(POINT p) {
    int at = hitTest(p);
    // While a button is held, hot_ stays as it is and other buttons do not react; the held one
    // just rises or sinks as the pointer crosses its edge.
    if (pressed_ >= 0) {
        bool in = at == pressed_;
        if (in != pressedIn_) {
            pressedIn_ = in;
            invalidate();
        }
        return;
    }
    setHot(usable(at) ? at : -1, HICF_MOUSE);
}

void Toolbar::onMouseDown(POINT p) {
    int at = hitTest(p);
    if (!usable(at)) return;
    pressed_ = at;
    pressedIn_ = true;
    // With the capture, the button-up reaches the toolbar even when the mouse is released outside
    // it.
    SetCapture(hwnd());
    invalidate();
}

void Toolbar::onMouseUp(POINT p) {
    if (pressed_ < 0) return;
    int index = pressed_;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler then
    // finds no press to cancel. The index is kept in a local for the checks below.
    pressed_ = -1;
    if (GetCapture() == hwnd()) ReleaseCapture();
    invalidate();
    // Releasing elsewhere cancels the click, and so does a button that was disabled or hidden
    // while held.
    if (hitTest(p) != index || !usable(index)) return;
    int command = buttons_[static_cast<size_t>(index)].idCommand;
    // Sent last, after the press state is settled, because the parent's handler may change the
    // buttons.
    if (HWND parent = GetParent(hwnd()))
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd()));
}

void Toolbar::setHot(int index, DWORD flags) {
    if (index == hot_) return;
    NMTBHOTITEM nm;
    // The notification carries commands, not indexes, with 0 standing for no button.
    nm.idOld = valid(hot_) ? buttons_[static_cast<size_t>(hot_)].idCommand : 0;
    nm.idNew = valid(index) ? buttons_[static_cast<size_t>(index)].idCommand : 0;
    nm.dwFlags = flags | (index < 0 ? HICF_LEAVING : 0);
    // Stored before the notification goes out, so a parent that asks TB_GETHOTITEM in its handler
    // gets the new index.
    hot_ = index;
    if (index >= 0)
        SetTimer(hwnd(), kLeaveTimer, kLeaveCheckMs, nullptr);
    else
        KillTimer(hwnd(), kLeaveTimer);
    invalidate();
    sendNotify(nm.hdr, TBN_HOTITEMCHANGE);
}

void Toolbar::checkLeave() {
    // There is no message for the mouse leaving a window: the toolbar looks where it is.
    POINT screen = Screen::instance().cursor();
    // Runs every 100 ms while a button is hot, so the hot look can outlast the mouse briefly.
    // Empty space inside the toolbar is left to onMouseMove.
    if (WindowFromPoint(screen) != hwnd()) setHot(-1, HICF_MOUSE);
}

// ---- painting ------------------------------------------------------------------------------------

void Toolbar::paint(HDC dc, const RECT& client) {
    theme::ToolbarBackground(dc, client);
    for (int i = 0; i < count(); ++i) {
        const TBBUTTON& b = buttons_[static_cast<size_t>(i)];
        if (b.fsState & TBSTATE_HIDDEN) continue;
        RECT r = buttonRect(i);
        if (IsSeparator(b)) {
            theme::ToolbarSeparator(dc, r);
            continue;
        }
        theme::ToolButtonLook look;
        look.flat = (style() & TBSTYLE_FLAT) != 0;
        look.disabled = !(b.fsState & TBSTATE_ENABLED);
        look.hot = i == hot_ && !look.disabled;
        // A held button looks sunken just while the pointer is over it; a checked one stays sunken
        // regardless.
        look.pressed = (i == pressed_ && pressedIn_) || (b.fsState & TBSTATE_CHECKED);
        theme::ToolbarButton(dc, r, look);
        // Shifts the image after the frame is drawn, so the picture moves with the press and the
        // frame stays put.
        if (look.pressed) OffsetRect(&r, 1, 1);
        drawImage(dc, i, r);
    }
}

void Toolbar::drawImage(HDC dc, int index, const RECT& r) {
    const TBBUTTON& b = buttons_[static_cast<size_t>(index)];
    bool disabled = !(b.fsState & TBSTATE_ENABLED);
    // A missing disabled or hot list falls back to the next choice, ending at the normal one.
    HIMAGELIST list = disabled && images_[kDisabled]   ? images_[kDisabled]
                      : index == hot_ && images_[kHot] ? images_[kHot]
                                                       : images_[kNormal];
    int cx = bitmapSize_.cx, cy = bitmapSize_.cy;
    ImageList_GetIconSize(list, &cx, &cy);
    // Centres the image: 16 px in a button from 32 to 56 starts at (88 - 16) / 2 = 36, leaving 4
    // px each side.
    int x = (r.left + r.right - cx) / 2;
    int y = (r.top + r.bottom - cy) / 2;
    // Without a list of disabled pictures, the disabled look is made from the list chosen above.
    if (disabled && !images_[kDisabled])
        ImageList_DrawDisabled(list, b.iBitmap, dc, x, y);
    else
        ImageList_Draw(list, b.iBitmap, dc, x, y, ILD_NORMAL);
}

}  // namespace plat::controls
