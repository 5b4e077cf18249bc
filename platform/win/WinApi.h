// The window system's functions, shaped like the desktop API the pages were written against.
// Window texts are ANSI (code page 936) bytes.
#pragma once

#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/win/WinTypes.h"

struct CREATESTRUCTA {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0, cx = 0, y = 0, x = 0;
    LONG style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using CREATESTRUCT = CREATESTRUCTA;

struct WNDCLASSA {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char* lpszClassName = nullptr;
};
using WNDCLASS = WNDCLASSA;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint{};
};

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0, y = 0, cx = 0, cy = 0;
    UINT flags = 0;
};

using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// ---- classes and windows ------------------------------------------------------------------------
BOOL RegisterClassA(const WNDCLASSA* wc);
#define RegisterClass RegisterClassA
BOOL GetClassInfoA(HINSTANCE, const char* name, WNDCLASSA* out);
int GetClassNameA(HWND hwnd, char* buffer, int size);
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* text, DWORD style, int x, int y,
                     int width, int height, HWND parent, UINT_PTR idOrMenu, HINSTANCE instance, void* param);
#define CreateWindowEx CreateWindowExA
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
#define DefWindowProc DefWindowProcA
LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
#define CallWindowProc CallWindowProcA
LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
#define GetWindowLongPtr GetWindowLongPtrA
#define SetWindowLongPtr SetWindowLongPtrA
#define GetWindowLong GetWindowLongPtrA
#define SetWindowLong SetWindowLongPtrA

// ---- messages -----------------------------------------------------------------------------------
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
#define SendMessage SendMessageA
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
#define PostMessage PostMessageA
LRESULT SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp);
#define SendDlgItemMessage SendDlgItemMessageA

// ---- text, ids, tree ----------------------------------------------------------------------------
BOOL SetWindowTextA(HWND hwnd, const char* text);
#define SetWindowText SetWindowTextA
int GetWindowTextA(HWND hwnd, char* buffer, int size);
#define GetWindowText GetWindowTextA
int GetWindowTextLengthA(HWND hwnd);
#define GetWindowTextLength GetWindowTextLengthA
BOOL SetDlgItemTextA(HWND dlg, int id, const char* text);
#define SetDlgItemText SetDlgItemTextA
UINT GetDlgItemTextA(HWND dlg, int id, char* buffer, int size);
#define GetDlgItemText GetDlgItemTextA
HWND GetDlgItem(HWND dlg, int id);
int GetDlgCtrlID(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetAncestorTopLevel(HWND hwnd);  // the top-level window that holds hwnd

// ---- state --------------------------------------------------------------------------------------
BOOL ShowWindow(HWND hwnd, int cmd);
BOOL IsWindowVisible(HWND hwnd);  // it and all its ancestors visible
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
BOOL CheckDlgButton(HWND dlg, int id, UINT check);
UINT IsDlgButtonChecked(HWND dlg, int id);
BOOL CheckRadioButton(HWND dlg, int first, int last, int check);

// ---- geometry -----------------------------------------------------------------------------------
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int width, int height, UINT flags);
BOOL GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
BOOL GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, client width, client height)
BOOL ClientToScreen(HWND hwnd, POINT* p);
BOOL ScreenToClient(HWND hwnd, POINT* p);
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
HWND ChildWindowFromPoint(HWND parent, POINT p);  // p in parent's client coordinates
HWND WindowFromPoint(POINT p);                    // screen coordinates

// ---- focus, capture, activation -----------------------------------------------------------------
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND hwnd);
short GetKeyState(int vk);  // high bit set while the key is down (Shift and Ctrl of the input source)

// ---- painting -----------------------------------------------------------------------------------
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);  // null rect: the whole client area
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);  // paints it and its children now if they need it
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
HDC GetDC(HWND hwnd);        // draws onto the top-level surface, clipped to hwnd's client area
HDC GetWindowDC(HWND hwnd);  // the same over the whole window, frame included
int ReleaseDC(HWND hwnd, HDC dc);
HWND WindowFromDC(HDC dc);

// ---- timers -------------------------------------------------------------------------------------
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
DWORD GetTickCount();  // milliseconds on the screen's clock

// ---- dialogs ------------------------------------------------------------------------------------
using DLGPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);  // returns TRUE when it handled the message
struct DialogTemplate;
HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param);
HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND parent, DLGPROC proc, LPARAM param);
LRESULT DialogBoxParamA(HINSTANCE instance, int templateId, HWND parent, DLGPROC proc, LPARAM param);
LRESULT DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param);
BOOL EndDialog(HWND dlg, LRESULT result);
BOOL IsDialogMessageA(HWND dlg, UINT msg, WPARAM wp, LPARAM lp);
HWND GetNextDlgTabItem(HWND dlg, HWND ctl, BOOL previous);
HWND GetNextDlgGroupItem(HWND dlg, HWND ctl, BOOL previous);
BOOL MapDialogRect(HWND dlg, RECT* rect);  // dialog units to pixels
LONG GetDialogBaseUnits();                 // LOWORD horizontal, HIWORD vertical base unit in pixels
LRESULT DefDlgProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
#define DefDlgProc DefDlgProcA
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);
#define MessageBox MessageBoxA
BOOL MessageBeep(UINT type);

// ---- cursor -------------------------------------------------------------------------------------
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
HCURSOR LoadCursorWait();
HCURSOR LoadCursorArrow();
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// ---- caret: one per process, owned by the window that has the focus ----------------------------
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);  // client coordinates of the caret's window
BOOL GetCaretPos(POINT* p);
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
namespace plat {
// Whether hwnd's caret is in the shown half of its blink. It blinks on the screen's clock: shown
// when it is made or moved, then hidden and shown again every 530 ms.
bool CaretBlinkShown(HWND hwnd);
}  // namespace plat

// ---- clipboard (text only) ----------------------------------------------------------------------
namespace plat {
void SetClipboardText(const std::string& ansi);
std::string GetClipboardText();
}  // namespace plat

// ---- resources: strings and bitmaps of a module ----------------------------------------------
// (Only the A names exist: a LoadString macro would rename CString::LoadString where this header is
// included and not where it is not.)
// A resource named by number, as MAKEINTRESOURCE makes it.
inline LPCSTR MAKEINTRESOURCEA(int id) {
    return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(id)));
}
#define MAKEINTRESOURCE MAKEINTRESOURCEA
inline bool IS_INTRESOURCE(LPCSTR name) {
    return reinterpret_cast<std::uintptr_t>(name) < 0x10000;
}
// Copies string `id` of the module into buffer (at most size - 1 bytes, never half a GBK
// character); returns the bytes copied, 0 when there is no such string.
int LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int size);
inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT LR_DEFAULTSIZE = 0x0040;
inline constexpr UINT LR_CREATEDIBSECTION = 0x2000;
// A bitmap resource of the module (a BMP of 1, 4, 8, 24 or 32 bits a pixel), or null when the
// module has none by that name or its data is no bitmap. The caller deletes it.
HGDIOBJ LoadImageA(HINSTANCE module, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name);
// An icon resource of the module (an icon file; its first image), or null when the module has
// none by that name or its data is no icon. The caller destroys it.
HICON LoadIconA(HINSTANCE module, LPCSTR name);
BOOL DestroyIcon(HICON icon);

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0;  // positive: rows bottom-up
    WORD biPlanes = 1;
    WORD biBitCount = 24;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0, biYPelsPerMeter = 0;
    DWORD biClrUsed = 0, biClrImportant = 0;
};
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
};
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD BI_RGB = 0;
// Reads a bitmap's pixels as a device-independent bitmap of 24 or 32 bits a pixel: rows of
// `info`'s width, bottom-up when its height is positive, each padded to 4 bytes, blue, green, red
// (and a zero byte) a pixel. With null `bits` only fills in the size. Returns the rows copied.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

// ---- rectangles ---------------------------------------------------------------------------------
BOOL SetRect(RECT* r, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* r);
BOOL IsRectEmpty(const RECT* r);
BOOL OffsetRect(RECT* r, int dx, int dy);
BOOL InflateRect(RECT* r, int dx, int dy);
BOOL PtInRect(const RECT* r, POINT p);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL CopyRect(RECT* out, const RECT* in);
int MulDiv(int number, int numerator, int denominator);

namespace plat {
// Calls `hook` once for the next window created, right after its object exists and before it gets
// WM_NCCREATE, so a framework can subclass a dialog before its first message.
using CreationHook = void (*)(HWND hwnd, void* context);
void HookNextWindowCreation(CreationHook hook, void* context);

// The text and type a message box was made with; false when hwnd is not a message box.
bool GetMessageBoxInfo(HWND hwnd, std::string* text, UINT* type);

// Test hook: while set, creating a window of this class fails (CreateWindowEx returns null), so
// that fallback paths can be exercised.
void SetWindowCreationFailure(const char* className, bool fail);
}  // namespace plat
