/*
 * Describes a dialog in memory, fills its lists once the window exists, and paints its one
 * owner-drawn button. The template fixes ids, styles and positions in dialog units; FillGallery
 * then finds the controls by those ids, so it can run only on a dialog made from this template.
 * GalleryDialogProc ties the two together through WM_INITDIALOG and answers WM_DRAWITEM for the
 * swatch.
 */
#include "tests/support/Gallery.h"

using namespace plat::dialog;

DialogTemplate GalleryTemplate() {
    DialogTemplate t = Dialog(9000, "控件一览", 304, 177, kModal);
    // The order of the items is also the tab order, and a WS_GROUP style starts a group that lasts
    // until the next item with that style. Moving an item can therefore change keyboard behaviour
    // as well as the picture.
    auto& v = t.items;
    // Edits.
    v.push_back(GroupBox("编辑框", IDC_STATIC, 7, 4, 96, 90));
    v.push_back(Label("单行:", IDC_STATIC, 13, 18, 28, 8));
    v.push_back(Control("Edit", "位置与大小 12.5", kGalleryEdit, 42, 16, 55, 13, kEdit, WS_EX_CLIENTEDGE));
    v.push_back(Label("多行:", IDC_STATIC, 13, 34, 28, 8));
    // A multi-line edit breaks lines at \r\n; a lone \n would not start the second line.
    v.push_back(Control("Edit", "第一行文字\r\n第二行 text", kGalleryMultiEdit, 42, 32, 55, 24,
                        kMultiLineEdit, WS_EX_CLIENTEDGE));
    v.push_back(Label("只读:", IDC_STATIC, 13, 62, 28, 8));
    v.push_back(Control("Edit", "只读 46.000000", kGalleryReadOnlyEdit, 42, 60, 55, 13, kEdit | ES_READONLY,
                        WS_EX_CLIENTEDGE));
    v.push_back(Label("禁用:", IDC_STATIC, 13, 78, 28, 8));
    v.push_back(Control("Edit", "禁用的编辑框", kGalleryDisabledEdit, 42, 76, 55, 13, kEdit | WS_DISABLED,
                        WS_EX_CLIENTEDGE));
    // Buttons.
    v.push_back(GroupBox("按钮", IDC_STATIC, 108, 4, 92, 90));
    v.push_back(DefButton("确定", IDOK, 114, 16, 40, 14, WS_GROUP));
    v.push_back(Button("取消", IDCANCEL, 155, 16, 40, 14));
    v.push_back(Label("颜色:", IDC_STATIC, 114, 37, 22, 8));
    v.push_back(OwnerDrawn(kGalleryOwnerDraw, 138, 34, 36, 14));
    v.push_back(ScrollBar(kGalleryScrollBar, 180, 34, 10, 14, SBS_VERT));
    v.push_back(CheckBox("显示边框", kGalleryCheckBorder, 114, 56, 80, 10, WS_GROUP));
    v.push_back(CheckBox("显示背景", kGalleryCheckBackground, 114, 70, 80, 10));
    // Radio buttons and combo boxes.
    v.push_back(GroupBox("选项", IDC_STATIC, 205, 4, 92, 90));
    // WS_GROUP starts the radio group, so the arrow keys move among the three choices. Their ids
    // must stay consecutive because FillGallery passes them to CheckRadioButton as a range.
    v.push_back(Radio("适应到数据", kGalleryRadioFirst, 211, 16, 80, 10, WS_TABSTOP | WS_GROUP));
    v.push_back(Radio("等比例缩放", kGalleryRadioFirst + 1, 211, 28, 80, 10));
    v.push_back(Radio("按比例尺缩放", kGalleryRadioFirst + 2, 211, 40, 80, 10));
    v.push_back(Label("单位:", IDC_STATIC, 211, 58, 22, 8));
    // For a combo box the height of 80 includes the dropped list; the closed field is much lower.
    // WS_GROUP here also keeps the combo out of the radio group.
    v.push_back(DropList(kGalleryDropList, 236, 56, 55, 80, WS_GROUP));
    v.push_back(Label("比例:", IDC_STATIC, 211, 76, 22, 8));
    v.push_back(DropDown(kGalleryDropDown, 236, 74, 55, 80));
    // Tab control.
    v.push_back(Control("SysTabControl32", "", kGalleryTab, 7, 99, 140, 72, WS_TABSTOP | WS_GROUP));
    // Lies within the tab control's rectangle but is a sibling of it, not a child, so switching
    // tabs does not hide it.
    v.push_back(Label("页面内容", IDC_STATIC, 20, 130, 60, 8));
    // Statics.
    v.push_back(GroupBox("静态控件", IDC_STATIC, 153, 99, 144, 72));
    const char* frames[] = {"蚀刻", "灰框", "黑框", "白框"};
    DWORD kinds[] = {SS_ETCHEDFRAME, SS_GRAYFRAME, SS_BLACKFRAME, SS_WHITEFRAME};
    // Columns are 34 units apart: the frames start at 160, 194, 228 and 262, and the last ends at
    // 288, inside the group box's right edge at 297.
    for (int i = 0; i < 4; ++i) {
        v.push_back(Static(IDC_STATIC, 160 + i * 34, 112, 26, 18, kinds[i]));
        v.push_back(Label(frames[i], IDC_STATIC, 160 + i * 34, 133, 26, 8, SS_CENTER));
    }
    v.push_back(Static(IDC_STATIC, 160, 148, 12, 14, SS_GRAYRECT));
    v.push_back(Static(IDC_STATIC, 176, 148, 12, 14, SS_BLACKRECT));
    v.push_back(Label("凹陷", IDC_STATIC, 194, 148, 40, 14, SS_CENTER | SS_CENTERIMAGE | SS_SUNKEN));
    v.push_back(Label("右对齐(&R)", IDC_STATIC, 238, 151, 52, 8, SS_RIGHT));
    return t;
}

// Call it once per dialog: the add and insert messages append to what is there, so a second call
// would double the entries.
void FillGallery(HWND dlg) {
    for (const char* unit : {"米", "厘米", "毫米", "千米", "英寸"})
        SendDlgItemMessageA(dlg, kGalleryDropList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(unit));
    // The index counts from zero, so 1 picks the second entry.
    SendDlgItemMessageA(dlg, kGalleryDropList, CB_SETCURSEL, 1, 0);
    for (const char* ratio : {"1:2", "1:5", "1:10", "2:1", "5:1"})
        SendDlgItemMessageA(dlg, kGalleryDropDown, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ratio));
    // This combo has an edit field, so its text is set directly instead of through an index.
    SetDlgItemTextA(dlg, kGalleryDropDown, "1:5");
    const char* tabs[] = {"位置与大小", "外框和背景", "线"};
    for (int i = 0; i < 3; ++i) {
        TCITEMA item;
        // The mask marks the text as the only member to be read, so the others need no value.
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
            // FALSE reports the message as unhandled for any other owner-drawn control.
            if (!dis || dis->CtlID != kGalleryOwnerDraw) return FALSE;
            HBRUSH brush = CreateSolidBrush(RGB(200, 40, 40));
            HGDIOBJ old = SelectObject(dis->hDC, brush);
            RECT r = dis->rcItem;
            // Rectangle leaves out the right and bottom edge it is given. An item of 0, 0, 54, 23
            // is called with 2, 1, 52, 22, which paints columns 2 to 51 and rows 1 to 21.
            Rectangle(dis->hDC, r.left + 2, r.top + 1, r.right - 2, r.bottom - 1);
            // The brush must be out of the context before it is deleted, since a selected GDI
            // object may not be deleted.
            SelectObject(dis->hDC, old);
            DeleteObject(brush);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
