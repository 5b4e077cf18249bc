// Dialogs made from templates: the dialog window class, its default procedure, modeless and
// modal creation.
#include <algorithm>
#include <cstdio>

#include "platform/win/DialogTemplate.h"
#include "platform/win/WinInternal.h"

namespace {

constexpr const char* kDialogClass = "#32770";

// The dialog's own procedure sees each message first, and a nonzero result ends the handling.
// Messages sent while the window is still being created find no dlgProc yet and go straight to the
// default.
LRESULT CALLBACK_DialogWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (w && w->dlgProc) {
        LRESULT handled = w->dlgProc(hwnd, msg, wp, lp);
        if (handled) return handled;
    }
    return DefDlgProcA(hwnd, msg, wp, lp);
}

struct RegisterDialogClass {
    RegisterDialogClass() {
        WNDCLASSA wc;
        wc.lpfnWndProc = CALLBACK_DialogWndProc;
        wc.lpszClassName = kDialogClass;
        RegisterClassA(&wc);
    }
} g_registerDialogClass;

HFONT DialogFont(const DialogTemplate& t) {
    if (t.fontFace.empty()) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    // Dialog fonts are shared by every dialog of the same face and size and live for the process.
    static std::vector<std::pair<std::pair<std::string, int>, HFONT>> fonts;
    auto key = std::make_pair(t.fontFace, t.fontPoints);
    for (auto& f : fonts)
        if (f.first == key) return f.second;
    LOGFONTA lf;
    // Points to pixels at 96 dots an inch: 9 points give 12. The minus sign asks for character
    // height, not cell height.
    lf.lfHeight = -MulDiv(t.fontPoints, 4, 3);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", t.fontFace.c_str());
    HFONT font = CreateFontIndirect(&lf);
    fonts.push_back({key, font});
    return font;
}

RECT ItemRect(const DialogItemTemplate& item) {
    int x = plat::DialogUnitsToPixelsX(item.x);
    int y = plat::DialogUnitsToPixelsY(item.y);
    // Position and size are converted separately and then added, so controls of equal template
    // size get equal pixel size wherever they sit.
    return RECT{x, y, x + plat::DialogUnitsToPixelsX(item.cx), y + plat::DialogUnitsToPixelsY(item.cy)};
}

}  // namespace

// Builds the window hidden, then its controls, then sends WM_INITDIALOG, and only then shows it,
// so the procedure can fill in controls that already exist. Returns null without a template, for a
// child without a live parent, or when the window fails to be created or is destroyed during
// setup.
HWND CreateDialogIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param) {
    if (!tmpl) return nullptr;
    bool child = (tmpl->style & (WS_CHILD | DS_CONTROL)) != 0;
    if (child && !plat::FromHandle(parent)) return nullptr;
    DWORD style = tmpl->style & ~WS_VISIBLE;
    DWORD exStyle = tmpl->exStyle;
    if (child) {
        // A page embedded in another window loses its frame and popup styles, which do not go with
        // WS_CHILD. WS_EX_CONTROLPARENT lets keyboard navigation descend into its controls.
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)) | WS_CHILD;
        exStyle |= WS_EX_CONTROLPARENT;
    }
    int cx = plat::DialogUnitsToPixelsX(tmpl->cx);
    int cy = plat::DialogUnitsToPixelsY(tmpl->cy);
    int x = plat::DialogUnitsToPixelsX(tmpl->x);
    int y = plat::DialogUnitsToPixelsY(tmpl->y);
    RECT outer{0, 0, cx, cy};
    if (!child) {
        // The template gives the client size; this grows it to the outer size with frame and
        // caption.
        AdjustWindowRectEx(&outer, style, FALSE, exStyle);
        // Top-level dialogs open centred over their owner, or over the screen.
        RECT area{0, 0, 1280, 800};
        if (HWND owner = GetAncestorTopLevel(parent)) GetWindowRect(owner, &area);
        int w = outer.right - outer.left, h = outer.bottom - outer.top;
        // With no owner, a window 400 wide opens at x = (1280 - 400) / 2 = 440. The lower limit of
        // 0 keeps a dialog larger than its owner from starting off the left or top of the screen.
        x = std::max(0, area.left + (area.right - area.left - w) / 2);
        y = std::max(0, area.top + (area.bottom - area.top - h) / 2);
        outer = RECT{x, y, x + w, y + h};
    } else {
        outer = RECT{x, y, x + cx, y + cy};
    }
    HWND dlg = CreateWindowExA(exStyle, kDialogClass, tmpl->caption.c_str(), style, outer.left, outer.top,
                               outer.right - outer.left, outer.bottom - outer.top, parent,
                               static_cast<UINT_PTR>(tmpl->id), instance, nullptr);
    plat::Window* w = plat::FromHandle(dlg);
    if (!w) return nullptr;
    // Set before the controls are made, so that messages they cause already reach the dialog's
    // procedure.
    w->isDialog = true;
    w->dlgProc = proc;
    HFONT font = DialogFont(*tmpl);
    w->font = font;
    for (const auto& item : tmpl->items) {
        RECT r = ItemRect(item);
        // The bit test alone also matches other button types that share the bit, so the masked
        // comparison decides. With several default buttons the last one wins.
        if (item.style & BS_DEFPUSHBUTTON && item.className == "Button" &&
            (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            w->defId = item.id;
        // The id is cut to 16 bits, so -1 becomes 65535.
        HWND ctl = CreateWindowExA(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                                   r.left, r.top, r.right - r.left, r.bottom - r.top, dlg,
                                   static_cast<UINT_PTR>(static_cast<WORD>(item.id)), instance, nullptr);
        if (ctl) SendMessageA(ctl, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
    // The procedure may have destroyed the dialog while its controls were being made; the same
    // check follows WM_INITDIALOG, which can do so too.
    if (!plat::FromHandle(dlg)) return nullptr;
    HWND first = GetNextDlgTabItem(dlg, nullptr, FALSE);
    LRESULT setFocus = SendMessageA(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!plat::FromHandle(dlg)) return nullptr;
    if (tmpl->style & WS_VISIBLE) ShowWindow(dlg, SW_SHOWNORMAL);
    // A child dialog leaves the focus where it is. The first control is looked up again below
    // because WM_INITDIALOG may have destroyed it.
    if (setFocus && !child) {
        // A dialog with nothing to focus takes the keyboard itself, so Enter and Escape reach it.
        if (first && plat::FromHandle(first))
            plat::internal::DialogFocus(dlg, first);
        else
            SetFocus(dlg);
    }
    return dlg;
}

HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND parent, DLGPROC proc, LPARAM param) {
    return CreateDialogIndirectParamA(instance, plat::FindDialogTemplate(instance, templateId), parent, proc, param);
}

// Runs a dialog until EndDialog and returns its result, or -1 if it could not be made. The
// template is copied because its style is changed here.
LRESULT DialogBoxIndirectParamA(HINSTANCE instance, const DialogTemplate* tmpl, HWND parent, DLGPROC proc,
                                LPARAM param) {
    if (!tmpl) return -1;
    // The top-level window is used, so a parent that is only a control still blocks its whole
    // window.
    HWND owner = GetAncestorTopLevel(parent);
    DialogTemplate visible = *tmpl;
    visible.style |= WS_VISIBLE;
    visible.style &= ~WS_CHILD;
    HWND dlg = CreateDialogIndirectParamA(instance, &visible, owner, proc, param);
    if (!dlg) return -1;
    // Remembered so that an owner already disabled, say by an outer modal dialog, is not enabled
    // when this one closes.
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    if (!GetFocus() || GetAncestorTopLevel(GetFocus()) != dlg) SetActiveWindow(dlg);
    LRESULT result = plat::RunModalLoop(dlg);
    // Enabled before the dialog is destroyed, since a disabled window cannot take over activation.
    // The owner may have gone during the loop, hence the check.
    if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    DestroyWindow(dlg);
    if (owner && IsWindow(owner)) SetActiveWindow(owner);
    return result;
}

LRESULT DialogBoxParamA(HINSTANCE instance, int templateId, HWND parent, DLGPROC proc, LPARAM param) {
    return DialogBoxIndirectParamA(instance, plat::FindDialogTemplate(instance, templateId), parent, proc, param);
}

// Only stores the result, marks the dialog as ended and hides it. DialogBoxIndirectParamA destroys
// a modal dialog once its loop returns; a modeless one stays alive, hidden, until its owner
// destroys it.
BOOL EndDialog(HWND dlg, LRESULT result) {
    plat::Window* w = plat::FromHandle(dlg);
    if (!w) return FALSE;
    w->dialogResult = result;
    w->dialogEnded = true;
    ShowWindow(dlg, SW_HIDE);
    return TRUE;
}

LRESULT DefDlgProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    plat::Window* w = plat::FromHandle(hwnd);
    if (!w) return 0;
    switch (msg) {
        case WM_ERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(wp);
            // Sent to the dialog itself, so its procedure can supply a background brush before the
            // system colour is used.
            auto brush = reinterpret_cast<HBRUSH>(SendMessageA(hwnd, WM_CTLCOLORDLG, wp, reinterpret_cast<LPARAM>(hwnd)));
            if (!brush) brush = GetSysColorBrush(COLOR_BTNFACE);
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(dc, &r, brush);
            return 1;
        }
        // Closing acts as pressing Cancel: a disabled Cancel button blocks it, while a dialog
        // without one still gets the command. The window is not destroyed here.
        case WM_CLOSE: {
            HWND cancel = GetDlgItem(hwnd, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) return 0;
            SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
            return 0;
        }
        // The id is in the low word, which is the part the keyboard code takes out.
        case DM_GETDEFID: return MAKELPARAM(w->defId, DC_HASDEFID);
        case DM_SETDEFID: w->defId = static_cast<int>(wp); return TRUE;
        case WM_INITDIALOG: return TRUE;
        default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}
