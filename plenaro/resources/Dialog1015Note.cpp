// Dialog 1015, the page "文本": the title on several lines, its angle, spacing and colour, the
// text-style button, the font with its picker, and the preview below. Template order is the tab
// order.
#include "plenaro/resources/DialogItems.h"
#include "plenaro/resources/LibraryModule.h"

namespace {

using namespace plenaro::dialog_items;

constexpr DWORD kTitle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
constexpr DWORD kFontName = WS_CHILD | WS_VISIBLE | WS_DISABLED | ES_AUTOHSCROLL;

DialogTemplate Build() {
    DialogTemplate t;
    t.id = 1015;
    t.caption = "文本";
    t.cx = 250;
    t.cy = 150;
    t.style = WS_CHILD | DS_CONTROL;
    t.items = {
        Item("Static", IDC_STATIC, "标题:", 9, 10, 30, 8, kLabel),
        Item("Edit", 1000, "", 43, 7, 200, 30, kTitle, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "角度:", 9, 46, 30, 8, kLabel),
        Item("Edit", 1002, "", 43, 43, 70, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "字间距:", 131, 46, 36, 8, kLabel),
        Item("Edit", 1101, "", 173, 43, 70, 14, kEdit, WS_EX_CLIENTEDGE),
        Item("Static", IDC_STATIC, "颜色:", 9, 65, 30, 8, kLabel),
        Item("Button", 1011, "", 43, 62, 70, 14, kSwatch),
        Item("Button", 1010, "更多风格...", 173, 62, 70, 14, kButton),
        Item("Static", IDC_STATIC, "字体:", 9, 84, 30, 8, kLabel),
        Item("Edit", 1001, "", 43, 81, 170, 14, kFontName, WS_EX_CLIENTEDGE),
        Item("Button", 1009, "字体", 217, 81, 26, 14, kButton),
        Item("Button", IDC_STATIC, "预览", 7, 100, 236, 43, kGroup),
        Item("Static", 1109, "", 17, 112, 216, 25, kFrame),
    };
    return t;
}

const plenaro::DialogResource g_dialog(&Build);

}  // namespace
