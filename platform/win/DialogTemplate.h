// Dialog templates: data describing a dialog and its controls in dialog units, registered per
// module like the resources of a desktop executable.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

struct DialogItemTemplate {
    std::string className;  // "Button", "Edit", "Static", "ComboBox", "ScrollBar", "SysTabControl32", ...
    int id = IDC_STATIC;
    std::string text;  // ANSI
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;  // ANSI
    int cx = 0, cy = 0;  // dialog units
    int x = 0, y = 0;  // dialog units; where a child dialog sits in its parent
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

// A module's resources: dialog templates, binary resources (bitmaps, icons, toolbars) and strings.
struct ResourceTable {
    std::map<int, DialogTemplate> dialogs;
    std::map<int, std::vector<unsigned char>> bitmaps;  // BMP file bytes
    std::map<int, std::vector<unsigned char>> icons;  // image file bytes
    std::map<int, std::vector<unsigned char>> toolbars;  // toolbar resource bytes
    std::map<int, std::string> strings;  // ANSI
};

// Registers (or returns) the resource table of a module. A module is any stable address of it,
// usually the address of a static object in that module.
HINSTANCE RegisterModule(const char* name);
ResourceTable& Resources(HINSTANCE module);
const DialogTemplate* FindDialogTemplate(HINSTANCE module, int id);
const char* ModuleName(HINSTANCE module);

}  // namespace plat
