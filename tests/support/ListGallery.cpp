/*
 * Builds a dialog in two stages. The template holds only labels and empty lists; on WM_INITDIALOG
 * the procedure adds columns, rows and selections, then creates the toolbars, which take their
 * place from the lists' actual pixel rectangles. Button pictures travel from generated BMP bytes
 * through a registered bitmap resource into image lists. Later the toolbars ask for tip texts
 * through WM_NOTIFY.
 */
#include "tests/support/ListGallery.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/win/DialogTemplate.h"
#include "platform/win/controls/ImageList.h"
#include "tests/support/ControlTestSupport.h"
#include "tests/support/ToolbarImages.h"

namespace {

// LVS_SHOWSELALWAYS keeps the selected row marked without focus; with two lists in one dialog, at
// least one of them never has it.
DialogItemTemplate ReportList(int id, int x, int y, int cx, int cy) {
    return plat::dialog::Control("SysListView32", "", id, x, y, cx, cy,
                                 WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
}

DialogItemTemplate Label(const char* text, int x, int y, int cx) {
    return plat::dialog::Label(text, IDC_STATIC, x, y, cx, 8);
}

void AddColumn(HWND list, int index, const char* title, int width) {
    LVCOLUMNA c;
    c.mask = LVCF_TEXT | LVCF_WIDTH;
    c.pszText = const_cast<char*>(title);
    c.cx = width;
    SendMessageA(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&c));
}

// Inserts the row with its first cell, then sets the text of each cell by column, the first one
// again included. `cells` must not be empty, because its first element is read unconditionally,
// and there should be a column for each cell.
void AddRow(HWND list, int row, std::initializer_list<const char*> cells) {
    LVITEMA item;
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.pszText = const_cast<char*>(*cells.begin());
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    int column = 0;
    for (const char* text : cells) {
        item.iSubItem = column++;
        item.pszText = const_cast<char*>(text);
        SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    }
}

void Select(HWND list, int row) {
    LVITEMA item;
    // stateMask names the bits to change and state their new values, so setting both alike turns
    // on selection and focus and leaves other state bits alone.
    item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Returns a new image list on each call, two per toolbar. The module is registered once, on the
// first call; the coloured strip goes in as bitmap 1 and the grey one as bitmap 2.
HIMAGELIST StripImages(bool grey) {
    static HINSTANCE module = plat::RegisterModule("gallery");
    std::vector<unsigned char> bmp = testimages::ArrowStrip(grey);
    plat::RegisterBitmap(module, grey ? 2 : 1, bmp.data(), bmp.size());
    // LR_CREATEDIBSECTION keeps the file's 24-bit colours instead of converting them to the
    // display's format, so the background still matches the mask colour exactly.
    HBITMAP strip =
        LoadImageA(module, MAKEINTRESOURCEA(grey ? 2 : 1), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 0);
    // Cuts the 48-pixel strip into three 16-pixel images and makes pixels of the background colour
    // transparent. The list keeps its own copy, which is why the strip can be deleted next.
    ImageList_AddMasked(list, strip, testimages::kBackground);
    DeleteObject(strip);
    return list;
}

// A flat toolbar of up, down and delete, 25 pixels above the list and as wide as it.
void AddToolbar(HWND dlg, int id, HWND list, const int (&commands)[3]) {
    // GetWindowRect answers in screen coordinates, while a child window is placed in its parent's
    // client coordinates, hence the conversion.
    RECT r;
    GetWindowRect(list, &r);
    POINT p{r.left, r.top};
    ScreenToClient(dlg, &p);
    HWND bar = CreateWindowExA(0, "ToolbarWindow32", "",
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS, p.x, p.y - 25,
                               r.right - r.left, 24, dlg, static_cast<UINT_PTR>(id), nullptr, nullptr);
    // The bitmap and button sizes have to be set before any button is added.
    SendMessageA(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 16));
    SendMessageA(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(23, 22));
    TBBUTTON buttons[3];
    for (int i = 0; i < 3; ++i) {
        // The image index follows the strip's order of up arrow, down arrow and cross, so
        // `commands` must list up, down and delete in that order.
        buttons[i].iBitmap = i;
        buttons[i].idCommand = commands[i];
    }
    SendMessageA(bar, TB_ADDBUTTONSA, 3, reinterpret_cast<LPARAM>(buttons));
    SendMessageA(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(StripImages(false)));
    SendMessageA(bar, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(StripImages(true)));
}

void FillListGallery(HWND dlg) {
    HWND groups = GetDlgItem(dlg, kListGalleryGroups);
    HWND items = GetDlgItem(dlg, kListGalleryItems);
    RECT c;
    GetClientRect(groups, &c);
    AddColumn(groups, 0, "分组标题", c.right);
    int row = 0;
    for (const char* title : {"水系", "道路", "居民地", ""})
        AddRow(groups, row++, {title});
    Select(groups, 1);
    GetClientRect(items, &c);
    // The widths are shares of the client width while the list is still empty, before its rows
    // bring a scroll bar. Integer division rounds down, so the two never exceed the total: 262
    // pixels give 78 and 183.
    AddColumn(items, 0, "条目符号", c.right * 3 / 10);
    AddColumn(items, 1, "条目名称", c.right * 7 / 10);
    const char* names[] = {"国道",     "省道", "县道", "乡道", "铁路",
                           "高速公路", "轻轨", "小路", "隧道", "桥梁"};
    row = 0;
    for (const char* name : names)
        AddRow(items, row++, {"线图元", name});
    // `row` is 10 after the loop, so the blank entry becomes the eleventh and last row.
    AddRow(items, row, {"", ""});
    Select(items, 2);
    AddToolbar(dlg, kListGalleryGroupBar, groups, {kListGalleryUp, kListGalleryDown, kListGalleryDelete});
    AddToolbar(dlg, kListGalleryItemBar, items, {32772, 32773, 32771});
    // Disabling one button puts an image from the grey strip on show beside the coloured ones.
    SendDlgItemMessageA(dlg, kListGalleryGroupBar, TB_ENABLEBUTTON, kListGalleryDown, FALSE);
}

}  // namespace

// Both lists start at y 28, which leaves the band between them and the labels free for the
// toolbars created later.
DialogTemplate ListGalleryTemplate() {
    DialogTemplate t;
    t.id = 9001;
    t.caption = "图例分组条目设置";
    t.cx = 304;
    t.cy = 177;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.items.push_back(Label("图例分组", 3, 1, 88));
    t.items.push_back(ReportList(kListGalleryGroups, 3, 28, 108, 147));
    t.items.push_back(Label("图例条目", 131, 1, 88));
    t.items.push_back(ReportList(kListGalleryItems, 131, 28, 170, 133));
    return t;
}

LRESULT ListGalleryDialogProc(HWND dlg, UINT msg, WPARAM, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            FillListGallery(dlg);
            return TRUE;
        case WM_NOTIFY: {
            auto* info = reinterpret_cast<NMTTDISPINFOA*>(lp);
            // Every WM_NOTIFY structure begins with an NMHDR, so the code can be read through this
            // type before it is known to be a tip request; nothing beyond the header is touched
            // until then.
            if (info->hdr.code != TTN_NEEDTEXTA) return FALSE;
            const char* tip = info->hdr.idFrom == kListGalleryUp     ? "上移分组标题"
                              : info->hdr.idFrom == kListGalleryDown ? "下移分组标题"
                                                                     : "删除分组标题";
            // szText has room for 80 bytes; each of these tips takes 12 in GBK plus the
            // terminator.
            std::strcpy(info->szText, tip);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
