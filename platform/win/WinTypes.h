// Basic types, messages and styles of the window system.
// The names follow the desktop API the attribute pages were written against, so page code reads
// the same here; the set is kept to what the pages and the platform's own controls use.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using COLORREF = DWORD;
using WCHAR = char16_t;
using LPCSTR = const char*;
using LPSTR = char*;

#ifndef TRUE
// Both macros hang on the one test for TRUE, so a TRUE defined earlier also suppresses FALSE here.
// BOOL is a plain int: test it against zero, because a nonzero result other than 1 still means
// true but differs from TRUE.
#define TRUE 1
#define FALSE 0
#endif

namespace plat {
// The forward declaration is enough for HWND, which is a plain pointer to the window object.
// Handles therefore compare by address, and code that only passes them along does not need the
// class definition.
class Window;
}
using HWND = plat::Window*;
// The struct stays an incomplete type here. Its only purpose is to make the handle a distinct
// pointer type, so the compiler rejects an HICON or HWND where a module is expected.
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;  // a module: the key of its resource table
using HMODULE = HINSTANCE;
struct HICON__;
using HICON = HICON__*;  // an icon loaded from a module's resources

struct POINT {
    LONG x = 0, y = 0;
};
struct SIZE {
    LONG cx = 0, cy = 0;
};
// By the desktop convention right and bottom lie just outside the area, so the width is right -
// left. The default rectangle is empty, and negative coordinates are valid because LONG is signed.
struct RECT {
    LONG left = 0, top = 0, right = 0, bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

// The parameter is unsigned, so a signed LPARAM or LRESULT is converted before the mask;
// 0x00120034 gives 0x0034. The result is a WORD and has no sign: use GET_X_LPARAM for coordinates.
constexpr WORD LOWORD(std::uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
// Takes bits 16 to 31 and drops whatever lies above them in a 64-bit value; 0x00120034 gives
// 0x0012.
constexpr WORD HIWORD(std::uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
// Each half is cut to 16 bits before the two are joined. Without that a negative lo would spread
// its sign bits over hi: with the casts, lo = -1 and hi = 2 give 0x0002FFFF. Values outside 16
// bits lose their upper part silently.
constexpr LPARAM MAKELPARAM(int lo, int hi) {
    return static_cast<LPARAM>(
        static_cast<DWORD>((static_cast<WORD>(lo)) | (static_cast<DWORD>(static_cast<WORD>(hi)) << 16)));
}
// Uses the same packing as MAKELPARAM, and the mask bounds the result to 32 bits. MAKEWPARAM(5,
// EN_CHANGE) gives 0x03000005, the form in which WM_COMMAND carries a control id and its
// notification.
constexpr WPARAM MAKEWPARAM(int lo, int hi) {
    return static_cast<WPARAM>(MAKELPARAM(lo, hi)) & 0xFFFFFFFF;
}
// The cast to short restores the sign that LOWORD loses: a low word of 0xFFFB is -5 here but 65531
// as a WORD. Mouse positions do go negative, for example left of the window during capture or on a
// monitor left of the primary one.
constexpr short GET_X_LPARAM(LPARAM l) {
    return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(l)));
}
constexpr short GET_Y_LPARAM(LPARAM l) {
    return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(l)));
}
// Red sits in the lowest byte, so RGB(0x12, 0x34, 0x56) is 0x00563412, the reverse of the usual
// web notation. Channels are masked, not clamped: 256 becomes 0 and -1 becomes 255, so clamp
// computed shades before the call.
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) {
    return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    return static_cast<BYTE>((c >> 8) & 0xFF);
}
// The top byte of the colour is ignored, as it is by the other two getters, so a value carrying
// extra bits there still splits into the same channels.
constexpr BYTE GetBValue(COLORREF c) {
    return static_cast<BYTE>((c >> 16) & 0xFF);
}

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// ---- messages ---------------------------------------------------------------------------------
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
// In the desktop API a parent gets this while its children still exist; WM_NCDESTROY follows as
// the window's last message. Per-window data that later messages may still need is therefore
// released in the latter.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_SETTINGCHANGE = 0x001A;
inline constexpr UINT WM_SETCURSOR = 0x0020;
// lParam points to a DRAWITEMSTRUCT, and the message goes to the owner of the control, not to the
// control itself.
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
// lParam points to an NMHDR, which may be the head of a larger structure. Check code, and the
// sender where codes could overlap, before casting to the larger type.
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
// Arrives before WM_CREATE, which makes it the early place to attach per-window data. Some
// messages can come earlier still, so a window procedure has to cope with data that is not
// attached yet.
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCPAINT = 0x0085;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// The low word of wParam is the control id, the high word its notification code, and lParam the
// control's window. Codes are reused between control classes, so decide on the id before
// interpreting the code.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
// The six colour messages from here to WM_CTLCOLORSTATIC have consecutive values, 0x0133 to
// 0x0138, so one range test covers them. Keep that in mind before placing another message between
// them.
inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136;
inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
// The high word of wParam holds the signed rotation and the low word the MK_ flags. Unlike the
// other mouse messages, lParam is in screen coordinates and needs converting before a hit test in
// the client area.
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;
// Values from here on belong to the window class, so their meaning depends on the receiver.
// DM_SETDEFID, TB_ENABLEBUTTON and TTM_ACTIVATE are all WM_USER + 1 (0x0401); sending one to the
// wrong kind of window triggers something unrelated.
inline constexpr UINT WM_USER = 0x0400;
// Lies above the control message ranges defined here, the highest of which are in the 0x1500s, so
// application messages starting at this value do not collide with them.
inline constexpr UINT WM_APP = 0x8000;

// WM_SYSCOMMAND
inline constexpr UINT SC_CLOSE = 0xF060;

// WM_ACTIVATE
inline constexpr UINT WA_INACTIVE = 0;
inline constexpr UINT WA_ACTIVE = 1;

// WM_GETDLGCODE results
inline constexpr UINT DLGC_WANTARROWS = 0x0001;
inline constexpr UINT DLGC_WANTTAB = 0x0002;
// The DLGC_ values are bits, and a control returns a combination of them. Claiming all keys also
// takes Tab, Enter and Escape away from dialog navigation, so the control has to handle leaving it
// by keyboard.
inline constexpr UINT DLGC_WANTALLKEYS = 0x0004;
inline constexpr UINT DLGC_HASSETSEL = 0x0008;
inline constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr UINT DLGC_RADIOBUTTON = 0x0040;
inline constexpr UINT DLGC_WANTCHARS = 0x0080;
inline constexpr UINT DLGC_STATIC = 0x0100;
inline constexpr UINT DLGC_BUTTON = 0x2000;

// WM_NOTIFY header and codes
struct NMHDR {
    // This header must remain the first member of every notification structure, because receivers
    // start from an NMHDR pointer and cast it to the full type once they know the code.
    HWND hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};
// Common notification codes are negative numbers stored as UINT: -2 becomes 0xFFFFFFFE. Keep the
// code in an unsigned 32-bit variable when comparing; widened to a 64-bit signed value it no
// longer equals -2.
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
inline constexpr UINT NM_RCLICK = static_cast<UINT>(-5);

// WM_DRAWITEM
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODT_LISTVIEW = 102;
inline constexpr UINT ODA_DRAWENTIRE = 1;
inline constexpr UINT ODA_SELECT = 2;
inline constexpr UINT ODA_FOCUS = 4;
// State bits can be combined, so a row may be selected and focused at once (0x0011). Test each
// with &, not with equality.
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;
struct HDC__;
using HDC = HDC__*;
// Tells an owner what to paint: itemAction says why the drawing is requested, while itemState is
// the look the item must have afterwards. Paint from itemState, so that a complete redraw and a
// focus change end in the same picture.
struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    // The context is lent for the duration of the message. The receiver restores the objects and
    // modes it changed and does not release it.
    HDC hDC = nullptr;
    RECT rcItem{};
    UINT_PTR itemData = 0;
};

// ---- window styles ------------------------------------------------------------------------------
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
// Occupies the top bit, so a style word held in a signed 32-bit variable turns negative. Keep
// styles in a DWORD when shifting or comparing them.
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
// Equals WS_BORDER | WS_DLGFRAME (0x00800000 | 0x00400000). A window with just a border passes a
// plain & test, so check (style & WS_CAPTION) == WS_CAPTION to find a title bar.
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
// Marks the first control of a group, which runs until the next control that has the style. Arrow
// keys and automatic radio buttons work within that span, so moving or removing the flag changes
// which radio buttons exclude each other.
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
inline constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
inline constexpr DWORD WS_EX_TOPMOST = 0x00000008;
inline constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
inline constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
// Extended styles form a second word with its own numbering: this value equals WS_TABSTOP, and
// WS_EX_STATICEDGE equals WS_GROUP. Both words are DWORD, so the compiler does not notice a flag
// passed in the wrong one.
inline constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;

// Dialog styles
inline constexpr DWORD DS_MODALFRAME = 0x80;
// The low 16 bits of a style belong to the window class. 0x40 means this for a dialog,
// ES_AUTOVSCROLL for an edit and CBS_AUTOHSCROLL for a combo box, so know the class before reading
// them.
inline constexpr DWORD DS_SETFONT = 0x40;
// Meant for a dialog that lives as a child inside another one, such as a page, so that keyboard
// navigation treats its controls as part of the outer dialog.
inline constexpr DWORD DS_CONTROL = 0x0400;
inline constexpr DWORD DS_CENTER = 0x0800;

// Edit styles and messages
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NUMBER = 0x2000;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;
inline constexpr UINT EM_GETSEL = 0x00B0;
// wParam is the start and lParam the end of the selection; 0 and -1 select the whole text, while a
// start of -1 removes the selection.
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_REPLACESEL = 0x00C2;
// Limits what the user can enter. By the desktop convention text set by program may exceed it, so
// code that relies on a maximum length checks the text it reads back.
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_SETREADONLY = 0x00CF;
inline constexpr UINT EM_POSFROMCHAR = 0x00D6;
inline constexpr UINT EM_CHARFROMPOS = 0x00D7;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
// Also follows a change made by WM_SETTEXT, not just typing. A handler that writes to the same
// edit needs a guard against calling itself again.
inline constexpr UINT EN_CHANGE = 0x0300;
inline constexpr UINT EN_UPDATE = 0x0400;

// Button styles, messages and notifications
inline constexpr DWORD BS_PUSHBUTTON = 0x0;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
inline constexpr DWORD BS_CHECKBOX = 0x2;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3;
inline constexpr DWORD BS_RADIOBUTTON = 0x4;
inline constexpr DWORD BS_GROUPBOX = 0x7;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9;
inline constexpr DWORD BS_OWNERDRAW = 0xB;
// The kinds are numbers, not flags: BS_AUTOCHECKBOX (0x3) has the same bits as BS_DEFPUSHBUTTON |
// BS_CHECKBOX. Mask first, then compare: for 0x10009, a tab stop with an automatic radio button,
// the mask leaves 0x9.
inline constexpr DWORD BS_TYPEMASK = 0xF;
inline constexpr DWORD BS_LEFTTEXT = 0x20;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT BM_GETSTATE = 0x00F2;
inline constexpr UINT BM_SETSTATE = 0x00F3;
inline constexpr UINT BM_SETSTYLE = 0x00F4;
inline constexpr UINT BM_CLICK = 0x00F5;
inline constexpr UINT BST_UNCHECKED = 0;
inline constexpr UINT BST_CHECKED = 1;
// A bit in the BM_GETSTATE result, like BST_FOCUS. The check state shares that result as a number
// in the two lowest bits, so a pressed, checked button reads 5 and must be masked with 3 before
// comparing with BST_CHECKED.
inline constexpr UINT BST_PUSHED = 4;
inline constexpr UINT BST_FOCUS = 8;
// Zero, so a WM_COMMAND carrying a click has just the id in wParam. STN_CLICKED is zero too, which
// is another reason to look at the id first.
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT BN_SETFOCUS = 6;
inline constexpr UINT BN_KILLFOCUS = 7;

// Static styles
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
inline constexpr DWORD SS_BLACKRECT = 0x04;
inline constexpr DWORD SS_GRAYRECT = 0x05;
inline constexpr DWORD SS_WHITERECT = 0x06;
inline constexpr DWORD SS_BLACKFRAME = 0x07;
inline constexpr DWORD SS_GRAYFRAME = 0x08;
inline constexpr DWORD SS_WHITEFRAME = 0x09;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_OWNERDRAW = 0x0D;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12;
// Five bits wide, because SS_ETCHEDFRAME (0x12) does not fit in four. The kinds are numbers here
// too: SS_GRAYRECT (0x05) contains the bit of SS_CENTER, so compare the masked value for equality.
inline constexpr DWORD SS_TYPEMASK = 0x1F;
// Without this style a static control does not report clicks to its parent, and STN_CLICKED and
// STN_DBLCLK do not arrive.
inline constexpr DWORD SS_NOTIFY = 0x0100;
inline constexpr DWORD SS_CENTERIMAGE = 0x0200;
inline constexpr DWORD SS_SUNKEN = 0x1000;

// Combo box styles, messages and notifications
inline constexpr DWORD CBS_SIMPLE = 0x1;
inline constexpr DWORD CBS_DROPDOWN = 0x2;
// Equals CBS_SIMPLE | CBS_DROPDOWN. Take style & 3 and compare it with the wanted kind; testing
// the CBS_DROPDOWN bit alone also matches the list without an edit field.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40;
inline constexpr DWORD CBS_SORT = 0x100;
inline constexpr DWORD CBS_HASSTRINGS = 0x200;
inline constexpr UINT CB_GETEDITSEL = 0x0140;
inline constexpr UINT CB_LIMITTEXT = 0x0141;
inline constexpr UINT CB_SETEDITSEL = 0x0142;
inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
// The message has no parameter for a buffer size. Ask CB_GETLBTEXTLEN for the same index first and
// allocate one more character for the terminator.
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
// Matches the beginning of an entry, ignoring case, so "10" finds "100" if that comes first. Use
// CB_FINDSTRINGEXACT when the whole entry must match.
inline constexpr UINT CB_FINDSTRING = 0x014C;
inline constexpr UINT CB_SELECTSTRING = 0x014D;
// An index of -1 clears the selection. Setting it by program does not produce CBN_SELCHANGE, so
// the caller refreshes dependent controls itself.
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x014F;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
// Signed, unlike the message numbers around it: keep results in an int or LRESULT and compare
// before using them as an index. For CB_GETITEMDATA an entry whose stored value is -1 looks the
// same as the error.
inline constexpr int CB_ERR = -1;
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;

// Scroll bars
inline constexpr DWORD SBS_HORZ = 0x0;
inline constexpr DWORD SBS_VERT = 0x1;
// Horizontal bars use the same codes: line up and page up mean left, line down and page down mean
// right.
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
// Sent when the thumb is released, whereas SB_THUMBTRACK repeats during the drag. The position
// travels in the high word of wParam, just 16 bits: 70000 would arrive as 4464, so large ranges
// must read the position from the bar.
inline constexpr UINT SB_THUMBPOSITION = 4;
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_ENDSCROLL = 8;

// Tab control
inline constexpr UINT TCM_FIRST = 0x1300;
inline constexpr UINT TCM_GETITEMCOUNT = TCM_FIRST + 4;
inline constexpr UINT TCM_GETITEM = TCM_FIRST + 5;
inline constexpr UINT TCM_SETITEM = TCM_FIRST + 6;
inline constexpr UINT TCM_INSERTITEM = TCM_FIRST + 7;
inline constexpr UINT TCM_DELETEITEM = TCM_FIRST + 8;
inline constexpr UINT TCM_DELETEALLITEMS = TCM_FIRST + 9;
inline constexpr UINT TCM_GETITEMRECT = TCM_FIRST + 10;
inline constexpr UINT TCM_GETCURSEL = TCM_FIRST + 11;
// Changes the selected tab without sending TCN_SELCHANGE or TCN_SELCHANGING, so code that selects
// a tab also has to show the matching page.
inline constexpr UINT TCM_SETCURSEL = TCM_FIRST + 12;
// wParam gives the direction: nonzero turns a display area into the control's outer rectangle,
// zero turns the outer rectangle into the area left for a page. The rectangle behind lParam is
// rewritten in place.
inline constexpr UINT TCM_ADJUSTRECT = TCM_FIRST + 40;
inline constexpr UINT TCN_SELCHANGE = static_cast<UINT>(-551);
// Comes before the switch, and a nonzero answer keeps the current tab; TCN_SELCHANGE follows once
// the new one is in place. Validate the page being left here, and show the new page in the later
// one.
inline constexpr UINT TCN_SELCHANGING = static_cast<UINT>(-552);
inline constexpr UINT TCIF_TEXT = 0x1;
inline constexpr UINT TCIF_IMAGE = 0x2;
inline constexpr UINT TCIF_PARAM = 0x8;
// The mask names the fields that take part in a call; the others are ignored or left alone. When
// reading text the caller supplies the buffer in pszText and its size, terminator included, in
// cchTextMax. The image index starts at -1, meaning no image.
struct TCITEMA {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

// Dialog messages and ids
inline constexpr UINT DM_GETDEFID = WM_USER + 0;
inline constexpr UINT DM_SETDEFID = WM_USER + 1;
// Stands in the high word of a DM_GETDEFID result to show that the low word really is an id:
// 0x534B0001 means the default button is IDOK. A result of zero means there is no default.
inline constexpr WORD DC_HASDEFID = 0x534B;
inline constexpr int IDOK = 1;
// Escape and the window's close box also arrive as this id, so a dialog without a visible cancel
// button still has to handle it.
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDHELP = 9;
// Meant for controls that nobody looks up, so several may share it. In a 16-bit id field it reads
// 0xFFFF, which does not equal -1 without a cast back to short.
inline constexpr int IDC_STATIC = -1;

// ShowWindow
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
// The SW_ values are alternatives, not flags to combine: SW_SHOW (5) would otherwise equal
// SW_SHOWNORMAL | SW_SHOWNOACTIVATE.
inline constexpr int SW_SHOWNA = 8;

// SetWindowPos
inline constexpr UINT SWP_NOSIZE = 0x0001;
// These bits switch parts of the call off. With flags of 0 the position, size and stacking order
// are all applied, so a pure resize passes SWP_NOMOVE | SWP_NOZORDER.
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
// Needed after a style change that affects borders or the caption, because the frame is otherwise
// not calculated anew.
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline const HWND HWND_TOP = nullptr;
// A marker, not a window: the address 1 must be compared and never dereferenced, although its type
// is a real object pointer. It is const and not constexpr because a reinterpret_cast is not
// allowed in a constant expression.
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);

// Get/SetWindowLongPtr
inline constexpr int GWLP_WNDPROC = -4;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;
// The predefined indices are negative, which keeps them apart from the zero-based offsets into a
// window's extra bytes.
inline constexpr int GWLP_USERDATA = -21;

// Get/SetWindow relations
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
// Yields the child at the top of the stacking order; GW_HWNDNEXT then walks downwards through its
// siblings. Fetch the next sibling before destroying the current one, or the walk loses its place.
inline constexpr UINT GW_CHILD = 5;

// RedrawWindow
inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
// Covers the border area outside the client rectangle and takes effect together with
// RDW_INVALIDATE.
inline constexpr UINT RDW_FRAME = 0x0400;

// Message boxes
inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_ICONHAND = 0x10;
// An alias with the same value, as are the warning and information names below. Using both names
// of a pair as case labels in one switch does not compile.
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
// Separates the button set from the icon: MB_YESNO | MB_ICONQUESTION is 0x24, which gives 0x4 here
// and 0x20 under MB_ICONMASK. Compare the masked values, since MB_ICONEXCLAMATION (0x30) contains
// the bits of both lower icons.
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONMASK = 0xF0;

// Virtual keys
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
// VK_PRIOR is the Page Up key and VK_NEXT is Page Down; VK_MENU above is Alt.
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
// Key codes and characters overlap: 0x2E is Delete in WM_KEYDOWN but a full stop in WM_CHAR, and
// 0x71 is F2 or the letter q. Do not share one switch between the two messages.
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F2 = 0x71;
inline constexpr UINT VK_F4 = 0x73;

// Mouse key state flags of mouse messages
inline constexpr WPARAM MK_LBUTTON = 0x1;
inline constexpr WPARAM MK_RBUTTON = 0x2;
inline constexpr WPARAM MK_SHIFT = 0x4;
inline constexpr WPARAM MK_CONTROL = 0x8;

// System colours (classic light theme)
inline constexpr int COLOR_SCROLLBAR = 0;
inline constexpr int COLOR_BACKGROUND = 1;
inline constexpr int COLOR_ACTIVECAPTION = 2;
inline constexpr int COLOR_INACTIVECAPTION = 3;
inline constexpr int COLOR_MENU = 4;
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_MENUTEXT = 7;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_CAPTIONTEXT = 9;
inline constexpr int COLOR_ACTIVEBORDER = 10;
inline constexpr int COLOR_INACTIVEBORDER = 11;
inline constexpr int COLOR_APPWORKSPACE = 12;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
// The number of indices, 0 to 24, and so the size for a colour table, not an index itself. Raise
// it with each new index; the three names below are aliases and add no entry.
inline constexpr int COLOR_COUNT = 25;
inline constexpr int COLOR_3DFACE = COLOR_BTNFACE;
inline constexpr int COLOR_3DSHADOW = COLOR_BTNSHADOW;
inline constexpr int COLOR_3DHIGHLIGHT = COLOR_BTNHIGHLIGHT;

// ---- controls: further styles, messages and notifications ---------------------------------------
// Edit
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_GETMODIFY = 0x00B8;
inline constexpr UINT EM_SETMODIFY = 0x00B9;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;
inline constexpr UINT EM_LINEINDEX = 0x00BB;
inline constexpr UINT EM_LINELENGTH = 0x00C1;
inline constexpr UINT EM_LINEFROMCHAR = 0x00C9;
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
inline constexpr UINT EN_MAXTEXT = 0x0501;
inline constexpr UINT EM_GETCARETINDEX = 0x1512;  // the caret's byte offset (the selection's moving end)

// Button
inline constexpr DWORD BS_3STATE = 0x5;
inline constexpr DWORD BS_AUTO3STATE = 0x6;
inline constexpr DWORD BS_MULTILINE = 0x2000;
inline constexpr DWORD BS_NOTIFY = 0x4000;
// The third state is nonzero, so a plain truth test counts it as checked. Compare with BST_CHECKED
// where "undecided" must be kept apart.
inline constexpr UINT BST_INDETERMINATE = 2;

// Static
inline constexpr UINT STN_CLICKED = 0;
inline constexpr UINT STN_DBLCLK = 1;

// Combo box
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
inline constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0152;
// wParam is an entry, or -1 for the closed selection field, whose height is separate from that of
// the list entries.
inline constexpr UINT CB_SETITEMHEIGHT = 0x0153;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0154;
inline constexpr UINT CB_GETTOPINDEX = 0x015B;
inline constexpr UINT CBN_SELENDCANCEL = 10;

// List of a combo box's popup (read by automation)
inline constexpr UINT LB_GETCURSEL = 0x0188;
inline constexpr UINT LB_GETTEXT = 0x0189;
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETTOPINDEX = 0x018E;
inline constexpr UINT LB_SETTOPINDEX = 0x0197;
inline constexpr UINT LB_GETITEMRECT = 0x0198;
// The low word of the result is the nearest entry and the high word is nonzero when the point lies
// outside the list. Check the high word first, or a miss is taken for a hit.
inline constexpr UINT LB_ITEMFROMPOINT = 0x01A9;
inline constexpr int LB_ERR = -1;

// Scroll bar
inline constexpr UINT SBM_SETPOS = 0x00E0;
inline constexpr UINT SBM_GETPOS = 0x00E1;
inline constexpr UINT SBM_SETRANGE = 0x00E2;
inline constexpr UINT SBM_GETRANGE = 0x00E3;

// Tab control
inline constexpr DWORD TCS_FOCUSNEVER = 0x8000;
inline constexpr UINT TCM_HITTEST = TCM_FIRST + 13;
inline constexpr UINT TCHT_NOWHERE = 0x1;
// Combines the icon bit (0x2) and the label bit (0x4). A hit usually reports one of them, so test
// flags & TCHT_ONITEM and not equality.
inline constexpr UINT TCHT_ONITEM = 0x6;
struct TCHITTESTINFO {
    POINT pt{};
    UINT flags = 0;
};

// Mouse wheel
inline constexpr int WHEEL_DELTA = 120;
// The sign gives the direction: a high word of 0xFF88 is -120, one notch towards the user.
// Fine-grained wheels send smaller steps, and 40 / WHEEL_DELTA is 0 in integer arithmetic, so add
// up the remainders.
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM wp) {
    return static_cast<short>(HIWORD(wp));
}

// ---- list views, headers, toolbars and tooltips -------------------------------------------------
inline constexpr UINT WM_MEASUREITEM = 0x002C;
// Travels the opposite way to DRAWITEMSTRUCT: the control fills in the identifying fields, and the
// owner answers by writing the size fields before it returns.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    UINT_PTR itemData = 0;
};

// List view ("SysListView32"): styles
inline constexpr DWORD LVS_ICON = 0x0000;
inline constexpr DWORD LVS_REPORT = 0x0001;
inline constexpr DWORD LVS_SMALLICON = 0x0002;
inline constexpr DWORD LVS_LIST = 0x0003;
// LVS_ICON is 0 and LVS_LIST has both bits set, so the view can be told just by masking and
// comparing. For LVS_REPORT | LVS_SINGLESEL (0x5) the mask leaves 0x1.
inline constexpr DWORD LVS_TYPEMASK = 0x0003;
inline constexpr DWORD LVS_SINGLESEL = 0x0004;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
inline constexpr DWORD LVS_EDITLABELS = 0x0200;
// Hands the painting of rows to the parent through WM_DRAWITEM with ODT_LISTVIEW; it applies to
// the report view, where all rows have one height.
inline constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
inline constexpr DWORD LVS_NOSCROLL = 0x2000;
inline constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000;

// List view: messages
inline constexpr UINT LVM_FIRST = 0x1000;
inline constexpr UINT LVM_GETIMAGELIST = LVM_FIRST + 2;
inline constexpr UINT LVM_SETIMAGELIST = LVM_FIRST + 3;
inline constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
inline constexpr UINT LVM_GETITEMA = LVM_FIRST + 5;
inline constexpr UINT LVM_SETITEMA = LVM_FIRST + 6;
inline constexpr UINT LVM_INSERTITEMA = LVM_FIRST + 7;
inline constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;
inline constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
// The search begins after the row in wParam, so -1 includes row 0 and passing the last result
// continues the walk. It ends with -1. When deleting selected rows, restart from -1, because the
// indices behind a deleted row move up.
inline constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;
inline constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;
inline constexpr UINT LVM_HITTEST = LVM_FIRST + 18;
inline constexpr UINT LVM_ENSUREVISIBLE = LVM_FIRST + 19;
inline constexpr UINT LVM_SCROLL = LVM_FIRST + 20;
inline constexpr UINT LVM_EDITLABELA = LVM_FIRST + 23;
inline constexpr UINT LVM_GETEDITCONTROL = LVM_FIRST + 24;
inline constexpr UINT LVM_GETCOLUMNA = LVM_FIRST + 25;
inline constexpr UINT LVM_SETCOLUMNA = LVM_FIRST + 26;
inline constexpr UINT LVM_INSERTCOLUMNA = LVM_FIRST + 27;
inline constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;
inline constexpr UINT LVM_GETCOLUMNWIDTH = LVM_FIRST + 29;
inline constexpr UINT LVM_SETCOLUMNWIDTH = LVM_FIRST + 30;
inline constexpr UINT LVM_GETHEADER = LVM_FIRST + 31;
inline constexpr UINT LVM_GETTOPINDEX = LVM_FIRST + 39;
inline constexpr UINT LVM_GETCOUNTPERPAGE = LVM_FIRST + 40;
// wParam is the row, with -1 meaning all rows. Of the item behind lParam just state and stateMask
// count.
inline constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;
inline constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;
inline constexpr UINT LVM_GETITEMTEXTA = LVM_FIRST + 45;
inline constexpr UINT LVM_SETITEMTEXTA = LVM_FIRST + 46;
inline constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
inline constexpr UINT LVM_GETSUBITEMRECT = LVM_FIRST + 56;
inline constexpr UINT LVM_SUBITEMHITTEST = LVM_FIRST + 57;
inline constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;
inline constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;
inline constexpr UINT LVM_CANCELEDITLABEL = LVM_FIRST + 179;
// This platform's own: opens the in-place editor over any text cell (wParam row, lParam column),
// as LVM_EDITLABEL does for column 0; returns the edit, or null.
inline constexpr UINT LVM_EDITSUBITEMA = LVM_FIRST + 0x180;

// List view: items, columns and hit tests
inline constexpr UINT LVIF_TEXT = 0x0001;
inline constexpr UINT LVIF_IMAGE = 0x0002;
inline constexpr UINT LVIF_PARAM = 0x0004;
inline constexpr UINT LVIF_STATE = 0x0008;
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVNI_ALL = 0x0000;
inline constexpr UINT LVNI_FOCUSED = 0x0001;
inline constexpr UINT LVNI_SELECTED = 0x0002;
inline constexpr int LVSIL_NORMAL = 0;  // the icon view's images
inline constexpr int LVSIL_SMALL = 1;
// For LVM_GETITEMRECT the caller writes one of these codes into the rectangle's left field before
// sending; the reply overwrites it. Reset the field before every call when reusing a rectangle.
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;
inline constexpr int LVIR_SELECTBOUNDS = 3;
inline constexpr UINT LVCF_FMT = 0x0001;
inline constexpr UINT LVCF_WIDTH = 0x0002;
inline constexpr UINT LVCF_TEXT = 0x0004;
inline constexpr UINT LVCF_SUBITEM = 0x0008;
inline constexpr int LVCFMT_LEFT = 0x0000;
inline constexpr int LVCFMT_RIGHT = 0x0001;
inline constexpr int LVCFMT_CENTER = 0x0002;
inline constexpr UINT LVHT_NOWHERE = 0x0001;
inline constexpr UINT LVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT LVHT_ONITEM = 0x000E;
// This bit also lies inside LVHT_ONITEM (0x000E), so a point above the rows passes a test with
// that mask. Check iItem as well: it is -1 when no row was hit.
inline constexpr UINT LVHT_ABOVE = 0x0008;
inline constexpr UINT LVHT_BELOW = 0x0010;
// Addresses a cell by iItem and iSubItem, with column 0 being the item itself. As in TCITEMA, mask
// selects the fields that count, so the zero in iImage means image 0 only if LVIF_IMAGE is set.
struct LVITEMA {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    // Limits which state bits change. With state = LVIS_SELECTED and stateMask = LVIS_SELECTED |
    // LVIS_FOCUSED (0x3), the row becomes selected and loses the focus mark; with a mask of 0
    // nothing changes.
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};
struct LVCOLUMNA {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};
struct LVHITTESTINFO {
    POINT pt{};
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

// List view: notifications
inline constexpr UINT LVN_FIRST = static_cast<UINT>(-100);
// The subtraction is done in unsigned arithmetic, where wrapping is defined: -100 - 1 ends as
// 0xFFFFFF9B, the same bits as -101.
inline constexpr UINT LVN_ITEMCHANGED = LVN_FIRST - 1;
inline constexpr UINT LVN_BEGINLABELEDITA = LVN_FIRST - 5;
inline constexpr UINT LVN_ENDLABELEDITA = LVN_FIRST - 6;
inline constexpr UINT NM_RETURN = static_cast<UINT>(-4);
// LVN_ITEMCHANGED and the row that a click or double-click hit (iItem -1: beside the rows).
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    // Compare the new and old bits to find out what happened: a row was just selected if
    // LVIS_SELECTED is set here and clear in uOldState. Moving a selection reports the old row and
    // the new one separately.
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction{};
    LPARAM lParam = 0;
};
// Inherits the list view fields, so a handler written for NMLISTVIEW can take it unchanged; cast
// to this type just for codes that carry it, such as clicks.
struct NMITEMACTIVATE : NMLISTVIEW {
    UINT uKeyFlags = 0;
};
// LVN_BEGINLABELEDIT and LVN_ENDLABELEDIT: the cell (iItem, iSubItem) and, when editing ended,
// its new text (pszText null when the edit was cancelled).
struct NMLVDISPINFOA {
    NMHDR hdr;
    LVITEMA item;
};

// Header ("SysHeader32"), the column titles of a list view
inline constexpr UINT HDM_FIRST = 0x1200;
// The control families have separate bases. The highest list view message, at 0x1180, stays below
// this range at 0x1200, which in turn ends before the tab messages at 0x1300.
inline constexpr UINT HDM_GETITEMCOUNT = HDM_FIRST + 0;
inline constexpr UINT HDM_GETITEMA = HDM_FIRST + 3;
inline constexpr UINT HDM_GETITEMRECT = HDM_FIRST + 7;
inline constexpr UINT HDI_WIDTH = 0x0001;
inline constexpr UINT HDI_TEXT = 0x0002;
inline constexpr UINT HDI_FORMAT = 0x0004;
struct HDITEMA {
    UINT mask = 0;
    int cxy = 0;
    LPSTR pszText = nullptr;
    void* hbm = nullptr;
    int cchTextMax = 0;
    int fmt = 0;
    LPARAM lParam = 0;
};

// Toolbar ("ToolbarWindow32")
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;
inline constexpr DWORD CCS_TOP = 0x0001;
inline constexpr DWORD CCS_NOMOVEY = 0x0002;
inline constexpr DWORD CCS_NORESIZE = 0x0004;
inline constexpr DWORD CCS_NOPARENTALIGN = 0x0008;
inline constexpr DWORD CCS_NODIVIDER = 0x0040;
inline constexpr BYTE TBSTYLE_BUTTON = 0x00;
// The button styles are BYTE values for TBBUTTON::fsStyle, whereas TBSTYLE_TOOLTIPS and
// TBSTYLE_FLAT share the prefix but are window styles and do not fit in a byte.
inline constexpr BYTE TBSTYLE_SEP = 0x01;
inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_PRESSED = 0x02;
// A set bit means usable, so a state of 0 is a visible but disabled button. TB_SETSTATE replaces
// the whole byte: include this bit when setting TBSTATE_CHECKED, giving 0x05.
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTATE_HIDDEN = 0x08;
inline constexpr UINT TB_ENABLEBUTTON = WM_USER + 1;
inline constexpr UINT TB_CHECKBUTTON = WM_USER + 2;
inline constexpr UINT TB_HIDEBUTTON = WM_USER + 4;
inline constexpr UINT TB_ISBUTTONENABLED = WM_USER + 9;
inline constexpr UINT TB_ISBUTTONCHECKED = WM_USER + 10;
inline constexpr UINT TB_SETSTATE = WM_USER + 17;
inline constexpr UINT TB_GETSTATE = WM_USER + 18;
inline constexpr UINT TB_ADDBUTTONSA = WM_USER + 20;
inline constexpr UINT TB_DELETEBUTTON = WM_USER + 22;
inline constexpr UINT TB_GETBUTTON = WM_USER + 23;
inline constexpr UINT TB_BUTTONCOUNT = WM_USER + 24;
// Translates between two ways of naming a button. Enabling, checking, hiding and state messages
// take the command id, while TB_GETBUTTON, TB_DELETEBUTTON and TB_GETITEMRECT take the zero-based
// position.
inline constexpr UINT TB_COMMANDTOINDEX = WM_USER + 25;
inline constexpr UINT TB_GETITEMRECT = WM_USER + 29;
// By the desktop convention wParam is sizeof(TBBUTTON), sent before the first button is added, so
// that the control knows how far apart the array elements are.
inline constexpr UINT TB_BUTTONSTRUCTSIZE = WM_USER + 30;
inline constexpr UINT TB_SETBUTTONSIZE = WM_USER + 31;
inline constexpr UINT TB_SETBITMAPSIZE = WM_USER + 32;
inline constexpr UINT TB_AUTOSIZE = WM_USER + 33;
inline constexpr UINT TB_GETTOOLTIPS = WM_USER + 35;
inline constexpr UINT TB_SETIMAGELIST = WM_USER + 48;
inline constexpr UINT TB_GETIMAGELIST = WM_USER + 49;
inline constexpr UINT TB_SETHOTIMAGELIST = WM_USER + 52;
inline constexpr UINT TB_GETHOTIMAGELIST = WM_USER + 53;
inline constexpr UINT TB_SETDISABLEDIMAGELIST = WM_USER + 54;
inline constexpr UINT TB_GETDISABLEDIMAGELIST = WM_USER + 55;
inline constexpr UINT TB_GETBUTTONSIZE = WM_USER + 58;
inline constexpr UINT TB_HITTEST = WM_USER + 69;
inline constexpr UINT TB_GETHOTITEM = WM_USER + 71;
// A default button is enabled, unlike one cleared to zero bytes. The command id comes back in the
// low word of WM_COMMAND's wParam, so it has to fit in 16 bits.
struct TBBUTTON {
    int iBitmap = 0;
    int idCommand = 0;
    BYTE fsState = TBSTATE_ENABLED;
    BYTE fsStyle = TBSTYLE_BUTTON;
    UINT_PTR dwData = 0;
    LPARAM iString = 0;
};
inline constexpr UINT TBN_FIRST = static_cast<UINT>(-700);
inline constexpr UINT TBN_HOTITEMCHANGE = TBN_FIRST - 13;
inline constexpr DWORD HICF_MOUSE = 0x0001;
inline constexpr DWORD HICF_LEAVING = 0x0020;
// TBN_HOTITEMCHANGE: the command under the mouse before and after (0: none).
struct NMTBHOTITEM {
    NMHDR hdr;
    int idOld = 0;
    int idNew = 0;
    DWORD dwFlags = 0;
};

// Tooltip ("tooltips_class32"): a small top-level popup that shows a tool's text after the mouse
// rested on the tool for the initial delay.
inline constexpr UINT TTF_IDISHWND = 0x0001;
inline constexpr UINT TTF_CENTERTIP = 0x0002;
// Lets the tooltip watch the tool window's mouse messages itself. Without the flag, the owner has
// to pass them on with TTM_RELAYEVENT, or the tip does not appear.
inline constexpr UINT TTF_SUBCLASS = 0x0010;
inline constexpr int TTDT_AUTOMATIC = 0;
inline constexpr int TTDT_RESHOW = 1;
inline constexpr int TTDT_AUTOPOP = 2;
inline constexpr int TTDT_INITIAL = 3;
inline constexpr UINT TTM_ACTIVATE = WM_USER + 1;
// wParam is one of the TTDT_ codes and lParam the time in milliseconds; TTDT_AUTOMATIC derives all
// three delays from one value.
inline constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
inline constexpr UINT TTM_ADDTOOLA = WM_USER + 4;
inline constexpr UINT TTM_DELTOOLA = WM_USER + 5;
inline constexpr UINT TTM_NEWTOOLRECTA = WM_USER + 6;
inline constexpr UINT TTM_RELAYEVENT = WM_USER + 7;
inline constexpr UINT TTM_GETTEXTA = WM_USER + 11;
inline constexpr UINT TTM_UPDATETIPTEXTA = WM_USER + 12;
inline constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
inline constexpr UINT TTM_GETDELAYTIME = WM_USER + 21;
inline constexpr UINT TTM_POP = WM_USER + 28;
// A marker address with all bits set. Compare against it before treating the pointer as text; like
// HWND_BOTTOM it is const because the cast rules out constexpr.
inline const LPSTR LPSTR_TEXTCALLBACKA = reinterpret_cast<LPSTR>(static_cast<std::intptr_t>(-1));
struct TOOLINFOA {
    // Filled in by default, since a class counts as complete inside its member initialisers.
    // Clearing the structure with memset afterwards would wipe the size.
    UINT cbSize = sizeof(TOOLINFOA);
    UINT uFlags = 0;
    HWND hwnd = nullptr;  // the window the tool is in (and that gets TTN_NEEDTEXT)
    UINT_PTR uId = 0;     // the tool's id, or its window with TTF_IDISHWND
    RECT rect{};          // with an id: the tool's area in hwnd's client coordinates
    HINSTANCE hinst = nullptr;
    LPSTR lpszText = nullptr;  // the text, LPSTR_TEXTCALLBACKA to ask for it, or a string id
    LPARAM lParam = 0;
};
inline constexpr UINT TTN_FIRST = static_cast<UINT>(-520);
inline constexpr UINT TTN_GETDISPINFOA = TTN_FIRST - 0;
inline constexpr UINT TTN_NEEDTEXTA = TTN_GETDISPINFOA;
inline constexpr UINT TTN_SHOW = TTN_FIRST - 1;
// The notification families occupy separate ranges: tooltips from -520 to -522, tabs at -551 and
// -552, the toolbar at -713. The code alone therefore tells which structure stands behind the
// header.
inline constexpr UINT TTN_POP = TTN_FIRST - 2;
// TTN_NEEDTEXT, sent to the tool's window: hdr.idFrom is the tool's id (its window with
// TTF_IDISHWND); the answer is lpszText, or the text copied into szText.
struct NMTTDISPINFOA {
    NMHDR hdr;
    LPSTR lpszText = nullptr;
    // Holds 79 characters and the terminator. Longer text goes through lpszText, which must point
    // to storage that outlives the handler, so not to a local buffer.
    char szText[80] = {};
    HINSTANCE hinst = nullptr;
    UINT uFlags = 0;
    LPARAM lParam = 0;
};

// ---- framework layer ------------------------------------------------------------------------------
// An image list (the tab strip takes one; the list itself comes with the image-list control).
struct IMAGELIST__;
using HIMAGELIST = IMAGELIST__*;
