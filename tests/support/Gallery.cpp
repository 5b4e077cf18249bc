#include "tests/support/Gallery.h"

namespace {

DialogItemTemplate Item(const char* cls, int id, const char* text, int x, int y, int cx, int cy, DWORD style,
                        DWORD exStyle = 0) {
    DialogItemTemplate item;
    item.className = cls;
    item.id = id;
    item.text = text;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = WS_CHILD | WS_VISIBLE | style;
    item.exStyle = exStyle;
    return item;
}

DialogItemTemplate Label(const char* text, int x, int y, int cx, DWORD style = SS_LEFT) {
    return Item("Static", IDC_STATIC, text, x, y, cx, 8, style);
}

DialogItemTemplate Group(const char* text, int x, int y, int cx, int cy) {
    return Item("Button", IDC_STATIC, text, x, y, cx, cy, BS_GROUPBOX);
}

DialogItemTemplate Edit(int id, const char* text, int x, int y, int cx, int cy, DWORD style = 0) {
    return Item("Edit", id, text, x, y, cx, cy, WS_TABSTOP | ES_AUTOHSCROLL | style, WS_EX_CLIENTEDGE);
}

}  // namespace

DialogTemplate GalleryTemplate() {
    DialogTemplate t;
    t.id = 9000;
    t.caption = "控件一览";
    t.cx = 304;
    t.cy = 177;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    auto& v = t.items;
    // Edits.
    v.push_back(Group("编辑框", 7, 4, 96, 90));
    v.push_back(Label("单行:", 13, 18, 28));
    v.push_back(Edit(kGalleryEdit, "位置与大小 12.5", 42, 16, 55, 13));
    v.push_back(Label("多行:", 13, 34, 28));
    v.push_back(Item("Edit", kGalleryMultiEdit, "第一行文字\r\n第二行 text", 42, 32, 55, 24,
                     WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE));
    v.push_back(Label("只读:", 13, 62, 28));
    v.push_back(Edit(kGalleryReadOnlyEdit, "只读 46.000000", 42, 60, 55, 13, ES_READONLY));
    v.push_back(Label("禁用:", 13, 78, 28));
    v.push_back(Edit(kGalleryDisabledEdit, "禁用的编辑框", 42, 76, 55, 13, WS_DISABLED));
    // Buttons.
    v.push_back(Group("按钮", 108, 4, 92, 90));
    v.push_back(Item("Button", IDOK, "确定", 114, 16, 40, 14, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON));
    v.push_back(Item("Button", IDCANCEL, "取消", 155, 16, 40, 14, WS_TABSTOP | BS_PUSHBUTTON));
    v.push_back(Label("颜色:", 114, 37, 22));
    v.push_back(Item("Button", kGalleryOwnerDraw, "", 138, 34, 36, 14, WS_TABSTOP | BS_OWNERDRAW));
    v.push_back(Item("ScrollBar", kGalleryScrollBar, "", 180, 34, 10, 14, SBS_VERT));
    v.push_back(Item("Button", kGalleryCheckBorder, "显示边框", 114, 56, 80, 10,
                     WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX));
    v.push_back(
        Item("Button", kGalleryCheckBackground, "显示背景", 114, 70, 80, 10, WS_TABSTOP | BS_AUTOCHECKBOX));
    // Radio buttons and combo boxes.
    v.push_back(Group("选项", 205, 4, 92, 90));
    v.push_back(Item("Button", kGalleryRadioFirst, "适应到数据", 211, 16, 80, 10,
                     WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON));
    v.push_back(Item("Button", kGalleryRadioFirst + 1, "等比例缩放", 211, 28, 80, 10, BS_AUTORADIOBUTTON));
    v.push_back(Item("Button", kGalleryRadioFirst + 2, "按比例尺缩放", 211, 40, 80, 10, BS_AUTORADIOBUTTON));
    v.push_back(Label("单位:", 211, 58, 22));
    v.push_back(Item("ComboBox", kGalleryDropList, "", 236, 56, 55, 80,
                     WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST | WS_VSCROLL));
    v.push_back(Label("比例:", 211, 76, 22));
    v.push_back(Item("ComboBox", kGalleryDropDown, "", 236, 74, 55, 80,
                     WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL));
    // Tab control.
    v.push_back(Item("SysTabControl32", kGalleryTab, "", 7, 99, 140, 72, WS_TABSTOP | WS_GROUP));
    v.push_back(Label("页面内容", 20, 130, 60));
    // Statics.
    v.push_back(Group("静态控件", 153, 99, 144, 72));
    const char* frames[] = {"蚀刻", "灰框", "黑框", "白框"};
    DWORD kinds[] = {SS_ETCHEDFRAME, SS_GRAYFRAME, SS_BLACKFRAME, SS_WHITEFRAME};
    for (int i = 0; i < 4; ++i) {
        v.push_back(Item("Static", IDC_STATIC, "", 160 + i * 34, 112, 26, 18, kinds[i]));
        v.push_back(Label(frames[i], 160 + i * 34, 133, 26, SS_CENTER));
    }
    v.push_back(Item("Static", IDC_STATIC, "", 160, 148, 12, 14, SS_GRAYRECT));
    v.push_back(Item("Static", IDC_STATIC, "", 176, 148, 12, 14, SS_BLACKRECT));
    v.push_back(Item("Static", IDC_STATIC, "凹陷", 194, 148, 40, 14, SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN));
    v.push_back(Item("Static", IDC_STATIC, "右对齐(&R)", 238, 151, 52, 8, SS_RIGHT));
    return t;
}

void FillGallery(HWND dlg) {
    for (const char* unit : {"米", "厘米", "毫米", "千米", "英寸"})
        SendDlgItemMessageA(dlg, kGalleryDropList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(unit));
    SendDlgItemMessageA(dlg, kGalleryDropList, CB_SETCURSEL, 1, 0);
    for (const char* ratio : {"1:2", "1:5", "1:10", "2:1", "5:1"})
        SendDlgItemMessageA(dlg, kGalleryDropDown, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ratio));
    SetDlgItemTextA(dlg, kGalleryDropDown, "1:5");
    const char* tabs[] = {"位置与大小", "外框和背景", "线"};
    for (int i = 0; i < 3; ++i) {
        TCITEMA item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(tabs[i]);
        SendDlgItemMessageA(dlg, kGalleryTab, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    CheckRadioButton(dlg, kGalleryRadioFirst, kGalleryRadioFirst + 2, kGalleryRadioFirst);
    CheckDlgButton(dlg, kGalleryCheckBorder, BST_CHECKED);
}

LRESULT GalleryDialogProc(HWND dlg, UINT msg, WPARAM, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG:
            FillGallery(dlg);
            return TRUE;
        case WM_DRAWITEM: {
            // The owner-drawn button is a colour swatch, as on the style pages.
            auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            if (!dis || dis->CtlID != kGalleryOwnerDraw) return FALSE;
            HBRUSH brush = CreateSolidBrush(RGB(200, 40, 40));
            HGDIOBJ old = SelectObject(dis->hDC, brush);
            RECT r = dis->rcItem;
            Rectangle(dis->hDC, r.left + 2, r.top + 1, r.right - 2, r.bottom - 1);
            SelectObject(dis->hDC, old);
            DeleteObject(brush);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
