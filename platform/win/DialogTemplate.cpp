/*
 * Builds dialog descriptions as plain data, without creating a window or registering anything.
 * Dialog() fills in the dialog itself and takes its controls as a list, while the builder for each
 * kind of control picks a window class and base style and passes them to Control(), which
 * assembles the item. The functions share no state, so they can be called in any order.
 */
#include "platform/win/DialogTemplate.h"

namespace plat::dialog {

DialogTemplate Dialog(int id, const char* caption, int cx, int cy, DWORD style,
                      std::vector<DialogItemTemplate> items) {
    // Fields not set here (x, y, exStyle and the font) keep the struct's defaults; a caller that
    // needs other values sets them on the result.
    DialogTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = cx;
    t.cy = cy;
    t.style = style;
    t.items = std::move(items);
    return t;
}

DialogItemTemplate Control(const char* className, const char* text, int id, int x, int y, int cx, int cy,
                           DWORD style, DWORD exStyle) {
    // The initializer follows the member order of DialogItemTemplate, where id precedes text,
    // unlike the parameters. WS_CHILD and WS_VISIBLE are ORed in, so no style argument can leave
    // them out. Both pointers become std::string and must not be null.
    return DialogItemTemplate{className, id, text, x, y, cx, cy, WS_CHILD | WS_VISIBLE | style, exStyle};
}

DialogItemTemplate Label(const char* text, int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Static", text, id, x, y, cx, cy, kLabel | extra);
}

DialogItemTemplate Static(int id, int x, int y, int cx, int cy, DWORD kind) {
    return Control("Static", "", id, x, y, cx, cy, kind);
}

DialogItemTemplate GroupBox(const char* text, int id, int x, int y, int cx, int cy) {
    return Control("Button", text, id, x, y, cx, cy, kGroupBox);
}

DialogItemTemplate Edit(int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Edit", "", id, x, y, cx, cy, kEdit | extra, WS_EX_CLIENTEDGE);
}

DialogItemTemplate MultiLineEdit(int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Edit", "", id, x, y, cx, cy, kMultiLineEdit | extra, WS_EX_CLIENTEDGE);
}

DialogItemTemplate Button(const char* text, int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Button", text, id, x, y, cx, cy, kButton | extra);
}

DialogItemTemplate DefButton(const char* text, int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Button", text, id, x, y, cx, cy, kDefButton | extra);
}

DialogItemTemplate OwnerDrawn(int id, int x, int y, int cx, int cy) {
    return Control("Button", "", id, x, y, cx, cy, kOwnerDrawn);
}

DialogItemTemplate CheckBox(const char* text, int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Button", text, id, x, y, cx, cy, kCheckBox | extra);
}

DialogItemTemplate Radio(const char* text, int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("Button", text, id, x, y, cx, cy, kRadio | extra);
}

DialogItemTemplate DropList(int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("ComboBox", "", id, x, y, cx, cy, kDropList | extra);
}

DialogItemTemplate DropDown(int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("ComboBox", "", id, x, y, cx, cy, kDropDown | extra);
}

DialogItemTemplate ScrollBar(int id, int x, int y, int cx, int cy, DWORD extra) {
    // There is no base style for this kind, so a tab stop or SBS_VERT has to come from extra; with
    // 0 the bar is horizontal.
    return Control("ScrollBar", "", id, x, y, cx, cy, extra);
}

DialogItemTemplate ReportList(int id, int x, int y, int cx, int cy, DWORD extra) {
    return Control("SysListView32", "", id, x, y, cx, cy, kReportList | extra);
}

}  // namespace plat::dialog
