// Drawing API of the platform: device contexts and their objects (pens, brushes, fonts, regions,
// bitmaps), shaped like the desktop API the pages draw with. A context draws onto a raster surface
// (cairo + pango), records every call, or both.
#pragma once

#include <string>

#include "platform/win/WinTypes.h"

// Pens, brushes, fonts, regions and bitmaps share one opaque handle type, so the compiler accepts
// any of them for another and the kind is checked at run time, when a call looks the handle up.
// The usual path is to create an object, select it into a context, draw, select the previous
// object back and then delete the new one. The LOG structures carry a description in when an
// object is created and back out through GetObject. The constants are the arguments and results of
// these calls, and some groups must stay consecutive because creation checks them as ranges.
struct HGDIOBJ__;
using HGDIOBJ = HGDIOBJ__*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HRGN = HGDIOBJ;
using HBITMAP = HGDIOBJ;

// Counts bytes and includes the closing zero, which leaves 31 bytes for a name: 15 characters when
// each takes two bytes.
constexpr int LF_FACESIZE = 32;
#pragma pack(push, 1)
// Packed so that the bytes follow each other without padding: with a 4-byte LONG that is 20 + 8 +
// 32 = 60 bytes. GetObject copies the structure out whole, so a caller's buffer must hold all of
// it.
struct LOGFONTA {
    LONG lfHeight = 0;  // negative: character height in pixels; positive: cell height
    // The average character width wanted, reached by scaling the face horizontally; 0 leaves the
    // font's own proportions.
    LONG lfWidth = 0;
    LONG lfEscapement = 0;  // tenths of a degree, counter-clockwise
    LONG lfOrientation = 0;
    LONG lfWeight = 0;  // 400 normal, 700 bold
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
#pragma pack(pop)
using LOGFONT = LOGFONTA;

// tmHeight is tmAscent plus tmDescent, and tmInternalLeading is a part of that height, while
// tmExternalLeading is extra space between lines that the height leaves out.
struct TEXTMETRICA {
    LONG tmHeight = 0, tmAscent = 0, tmDescent = 0, tmInternalLeading = 0, tmExternalLeading = 0;
    LONG tmAveCharWidth = 0, tmMaxCharWidth = 0, tmWeight = 0;
};
using TEXTMETRIC = TEXTMETRICA;

// Only the x of lopnWidth carries the width; GetObject fills y with 0.
struct LOGPEN {
    UINT lopnStyle = 0;
    POINT lopnWidth{};
    COLORREF lopnColor = 0;
};
// lbHatch counts only with BS_HATCHED. For the other styles CreateBrushIndirect ignores it and
// stores 0.
struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    LONG_PTR lbHatch = 0;
};
// bmWidthBytes is the distance between rows, so step from row to row with it and not with bmWidth
// * 4. GetObject leaves bmBits null: the pixels are not reachable this way.
struct BITMAP {
    LONG bmType = 0, bmWidth = 0, bmHeight = 0, bmWidthBytes = 0;
    WORD bmPlanes = 1, bmBitsPixel = 32;
    void* bmBits = nullptr;
};

// CreatePen accepts the range from PS_SOLID to PS_INSIDEFRAME, so a style added outside it is
// refused until that check changes.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
// The same value as BS_NULL, so a test for one also matches the other.
inline constexpr UINT BS_HOLLOW = 1;
inline constexpr UINT BS_HATCHED = 2;
// The hatch values are checked as a range from HS_HORIZONTAL to HS_DIAGCROSS; keep them
// consecutive.
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE GB2312_CHARSET = 134;
inline constexpr int OBJ_PEN = 1;
inline constexpr int OBJ_BRUSH = 2;
inline constexpr int OBJ_FONT = 6;
inline constexpr int OBJ_BITMAP = 7;
inline constexpr int OBJ_REGION = 8;
// CombineRgn checks its mode as a range from RGN_AND to RGN_COPY.
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;
// Zero is the failure result of CombineRgn, distinct from NULLREGION, which reports success with
// an empty region.
inline constexpr int ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
// The stock numbers are indexes into an array of DEFAULT_GUI_FONT + 1 entries. Those from 9 to 16
// have no object, and GetStockObject gives null for them.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int DEFAULT_GUI_FONT = 17;
// DT_TOP and DT_LEFT are zero and so cannot be tested with a mask: they hold when the other
// alignment bits are clear.
inline constexpr UINT DT_TOP = 0x0;
inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
inline constexpr UINT DT_VCENTER = 0x4;
inline constexpr UINT DT_BOTTOM = 0x8;
inline constexpr UINT DT_WORDBREAK = 0x10;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_NOCLIP = 0x100;
inline constexpr UINT DT_NOPREFIX = 0x800;
inline constexpr UINT DT_CALCRECT = 0x400;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;
inline constexpr UINT SRCCOPY = 0x00CC0020;
// All bits set, which RGB cannot produce because it leaves the top byte zero.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
inline constexpr UINT BF_LEFT = 1;
inline constexpr UINT BF_TOP = 2;
inline constexpr UINT BF_RIGHT = 4;
inline constexpr UINT BF_BOTTOM = 8;
// The four sides together: 1 + 2 + 4 + 8 = 15.
inline constexpr UINT BF_RECT = 15;
inline constexpr UINT BF_MIDDLE = 0x800;
inline constexpr UINT BF_ADJUST = 0x2000;
// Each edge joins an outer and an inner border: 1 raised outer, 2 sunken outer, 4 raised inner, 8
// sunken inner. EDGE_SUNKEN is 2 + 8 = 0xA and EDGE_ETCHED is 2 + 4 = 6.
inline constexpr UINT EDGE_SUNKEN = 0xA;
inline constexpr UINT EDGE_ETCHED = 0x6;
inline constexpr UINT EDGE_RAISED = 0x5;
inline constexpr UINT EDGE_BUMP = 0x9;

// ---- objects ------------------------------------------------------------------------------------
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* lb);
HFONT CreateFontIndirect(const LOGFONTA* lf);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
// The result replaces what dest held, so dest must be an existing region; it may be a or b as
// well. With RGN_COPY b is not used and may be null.
int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode);
BOOL PtInRegion(HRGN rgn, int x, int y);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateBitmap32(int width, int height, const void* bgraPixels);  // rows top-down, 4 bytes a pixel
// Fails for stock objects and for objects still selected, so select another object into the
// context first.
BOOL DeleteObject(HGDIOBJ obj);
HGDIOBJ GetStockObject(int which);
int GetObject(HGDIOBJ obj, int size, void* out);  // LOGPEN, LOGBRUSH, LOGFONTA or BITMAP
int GetObjectType(HGDIOBJ obj);

namespace plat {
// Objects created and not yet deleted (stock objects not counted).
size_t LiveGdiObjectCount();
// The platform's UI font (12 px, the UI face); a stock object, also DEFAULT_GUI_FONT.
HFONT UiFont();
// The UTF-8 family name that a font's face name resolves to on this system ("" for no font).
std::string ResolvedFontFamily(HFONT font);
}  // namespace plat

// ---- contexts -----------------------------------------------------------------------------------
HDC CreateCompatibleDC(HDC dc);  // a memory context; select a bitmap into it to draw there
BOOL DeleteDC(HDC dc);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
HGDIOBJ GetCurrentObject(HDC dc, int type);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old);
BOOL GetViewportOrgEx(HDC dc, POINT* org);

BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN rgn);  // fills with the selected brush
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height);
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
BOOL TextOutA(HDC dc, int x, int y, const char* text, int length);
// A macro renames the word wherever it appears after this header, including methods of that name
// in other classes.
#define TextOut TextOutA
int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format);
#define DrawText DrawTextA
BOOL GetTextExtentPoint32A(HDC dc, const char* text, int length, SIZE* size);
#define GetTextExtentPoint32 GetTextExtentPoint32A
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm);
#define GetTextMetrics GetTextMetricsA
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop);
BOOL TransparentBlt(HDC dest, int x, int y, int width, int height, HDC src, int sx, int sy, int sw, int sh,
                    COLORREF transparent);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int SelectClipRgn(HDC dc, HRGN rgn);
int GetClipBox(HDC dc, RECT* rect);

// ---- system colours -----------------------------------------------------------------------------
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
namespace plat {
// Replaces a system colour (tests and the setting-change path use it).
void SetSysColor(int index, COLORREF color);
}  // namespace plat
