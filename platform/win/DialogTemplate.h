// Dialog templates: data describing a dialog and its controls in dialog units, registered per
// module like the resources of a desktop executable.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

struct DialogItemTemplate {
    std::string className;  // "Button", "Edit", "Static", "ComboBox", "ScrollBar", "SysTabControl32", ...
    int id = IDC_STATIC;
    std::string text;                  // ANSI
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;  // ANSI
    int cx = 0, cy = 0;   // dialog units
    int x = 0, y = 0;     // dialog units; where a child dialog sits in its parent
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    DWORD exStyle = 0;
    std::string fontFace;  // empty: the platform's UI face
    int fontPoints = 9;
    std::vector<DialogItemTemplate> items;
};

namespace plat {

// Dialog units to pixels: 1.5 px across and 1.625 px down (base units 6 x 13).
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;
int DialogUnitsToPixelsX(int du);
int DialogUnitsToPixelsY(int du);
// The fewest dialog units that cover `px` pixels, for templates laid out in pixels.
int PixelsToDialogUnitsX(int px);
int PixelsToDialogUnitsY(int px);

// A module's resources: dialog templates, binary resources (bitmaps, icons, toolbars) and strings.
struct ResourceTable {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, std::vector<unsigned char>> bitmaps;   // BMP file bytes
    std::map<int, std::vector<unsigned char>> icons;     // icon file bytes
    std::map<int, std::vector<unsigned char>> toolbars;  // toolbar resource bytes
    std::map<int, std::string> strings;                  // ANSI
};

// Registers (or returns) the resource table of a module. A module is any stable address of it,
// usually the address of a static object in that module.
HINSTANCE RegisterModule(const char* name);
ResourceTable& Resources(HINSTANCE module);
// Registers the template in `module` under its id, replacing one of the same id.
void AddDialogTemplate(HINSTANCE module, DialogTemplate tmpl);
const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id);
const char* ModuleName(HINSTANCE module);

// Adds string-table entries to a module ("prompt\ntip" for a command's fly-by text and tooltip).
struct StringEntry {
    int id;
    const char* text;  // ANSI
};
void RegisterStrings(HINSTANCE module, std::initializer_list<StringEntry> entries);
// Adds a bitmap resource: the bytes of a BMP file, as embedded at build time.
void RegisterBitmap(HINSTANCE module, int id, const unsigned char* bmp, size_t size);
// Adds an icon resource: the bytes of an icon file, as embedded at build time.
void RegisterIcon(HINSTANCE module, int id, const unsigned char* ico, size_t size);
// Adds a toolbar resource: its button image size and the command of each button in order, 0 for a
// separator. Stored as the desktop stores it: version 1, width, height, count, then the commands,
// each a 16-bit word.
void RegisterToolbar(HINSTANCE module, int id, int width, int height, std::initializer_list<int> commands);

}  // namespace plat

// Builders of templates, in the order of a resource script: a dialog's id, caption, size and style,
// then each control's text, id, position and size in dialog units. Template order is the tab
// order. docs/platform.md shows a whole resource file.
//
//   DialogTemplate t = Dialog(1021, "线", 250, 150, kPage);
//   t.items = {
//       GroupBox("线型参数", IDC_STATIC, 7, 7, 236, 82),
//       Label("线宽:", IDC_STATIC, 17, 45, 30, 8),
//       Edit(1000, 51, 42, 66, 14),
//       Button("线型风格", 1009, 51, 66, 66, 14),
//   };
//
// Every control is WS_CHILD | WS_VISIBLE with the style of its kind below; `extra` adds bits to
// that (WS_DISABLED, WS_GROUP, ES_READONLY, SS_CENTER ...). Control() makes any other class.
namespace plat::dialog {

// Dialog styles: a dialog of its own, and a property page or a panel inside another dialog.
inline constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
inline constexpr DWORD kPage = WS_CHILD | DS_CONTROL;

// The style of each kind of control, added to WS_CHILD | WS_VISIBLE.
inline constexpr DWORD kLabel = SS_LEFT;
inline constexpr DWORD kGroupBox = BS_GROUPBOX;
inline constexpr DWORD kEdit = WS_TABSTOP | ES_AUTOHSCROLL;  // sunken: WS_EX_CLIENTEDGE
inline constexpr DWORD kMultiLineEdit = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
inline constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
inline constexpr DWORD kDefButton = WS_TABSTOP | BS_DEFPUSHBUTTON;
inline constexpr DWORD kOwnerDrawn = WS_TABSTOP | BS_OWNERDRAW;  // the pages' colour swatches
inline constexpr DWORD kCheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;
inline constexpr DWORD kRadio = BS_AUTORADIOBUTTON;  // the first of a group adds WS_GROUP | WS_TABSTOP
inline constexpr DWORD kDropList = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
inline constexpr DWORD kDropDown = WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
inline constexpr DWORD kReportList = WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

DialogTemplate Dialog(int id, const char* caption, int cx, int cy, DWORD style,
                      std::vector<DialogItemTemplate> items = {});

// Static texts, and text-less statics: frames, rectangles and previews (SS_ETCHEDFRAME ...).
DialogItemTemplate Label(const char* text, int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate Static(int id, int x, int y, int cx, int cy, DWORD kind);
DialogItemTemplate GroupBox(const char* text, int id, int x, int y, int cx, int cy);
DialogItemTemplate Edit(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate MultiLineEdit(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate Button(const char* text, int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate DefButton(const char* text, int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate OwnerDrawn(int id, int x, int y, int cx, int cy);
DialogItemTemplate CheckBox(const char* text, int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate Radio(const char* text, int id, int x, int y, int cx, int cy, DWORD extra = 0);
// Combo boxes: `cy` is the height with the list open.
DialogItemTemplate DropList(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate DropDown(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate ScrollBar(int id, int x, int y, int cx, int cy, DWORD extra = 0);  // SBS_VERT ...
// A list view in report view, one row selectable, the selection shown without the focus
// (LVS_OWNERDRAWFIXED as `extra` for rows the dialog draws).
DialogItemTemplate ReportList(int id, int x, int y, int cx, int cy, DWORD extra = 0);
DialogItemTemplate Control(const char* className, const char* text, int id, int x, int y, int cx, int cy,
                           DWORD style, DWORD exStyle = 0);

}  // namespace plat::dialog
