// A stand-in for libplenaro.so, built only for the end-to-end tests of plenaro-host. It exports
// the same entry under the same decorated name and, like the library, leaves the host's symbols
// undefined for the host process to provide. Its one dialog, "替身属性", shows the edited frame's
// xmin in the edit "X:"; the button "颜色..." asks the host's colour picker; OK moves the frame to
// the new xmin (keeping its width) and tells the viewport SetModified(1), then Refresh(0).
//
// With PLENARO_STANDIN_LEAK set it keeps one reference to the edited frame, so the host's reference
// check has something to find.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/Elements.h"
#include "host/LayoutModel.h"
#include "host/services/Pickers.h"
#include "platform/win/DialogTemplate.h"
#include "platform/win/WinApi.h"

namespace {

constexpr int kEditX = 1001;
constexpr int kColorButton = 1002;
constexpr int kColorText = 1003;

struct Call {
    IFrameViewPort* viewport;
    ILayoutFrame* frame;  // with a reference, released after the dialog
    D_RECT rect;
};

DialogTemplate StandInTemplate() {
    using namespace plat::dialog;
    DialogTemplate t = Dialog(0, "替身属性", 160, 70, kModal);
    t.items = {
        Label("X:", IDC_STATIC, 8, 10, 20, 8),
        Control("Edit", "", kEditX, 30, 8, 60, 12, WS_TABSTOP | WS_BORDER),
        Button("颜色...", kColorButton, 96, 7, 56, 14),
        Label("", kColorText, 30, 28, 120, 8),
        DefButton("确定", IDOK, 50, 48, 48, 14),
        Button("取消", IDCANCEL, 104, 48, 48, 14),
    };
    return t;
}

void Confirm(HWND dlg, Call& call) {
    char text[64] = "";
    GetDlgItemTextA(dlg, kEditX, text, sizeof text);
    double x = std::strtod(text, nullptr);
    call.frame->SetFrameRect(x, call.rect.ymin, x + (call.rect.xmax - call.rect.xmin), call.rect.ymax);
    call.viewport->SetModified(1);
    call.viewport->Refresh(0);
}

Call* g_call = nullptr;  // the call in progress; one at a time

LRESULT StandInProc(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
    Call* call = g_call;
    switch (msg) {
        case WM_INITDIALOG: {
            g_call = call = reinterpret_cast<Call*>(lp);
            char text[64];
            std::snprintf(text, sizeof text, "%g", call->rect.xmin);
            SetDlgItemTextA(dlg, kEditX, text);
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wp) == kColorButton) {
                LONG color = 0;
                LONG result = PickColor(&color, 0);  // a host service: resolved from the host process
                std::string shown = "颜色 " + std::to_string(color) + " (" + std::to_string(result) + ")";
                SetDlgItemTextA(dlg, kColorText, shown.c_str());
                return TRUE;
            }
            if (LOWORD(wp) == IDOK) Confirm(dlg, *call);
            if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
                EndDialog(dlg, LOWORD(wp));
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

__attribute__((visibility("default"))) void FrameAttributteDlg(IGisDocument*, IFrameViewPort* viewport,
                                                               ICartoElement*) {
    Call call{viewport, nullptr, {}};
    viewport->GetCurrentFrame(&call.frame);
    if (call.frame == nullptr) return;
    short valid = 0;
    call.frame->GetFrameRect(&call.rect, &valid);
    if (std::getenv("PLENARO_STANDIN_LEAK") != nullptr) {
        ILayoutFrame* kept = nullptr;
        viewport->GetCurrentFrame(&kept);  // never released: the fault the host must report
    }
    DialogTemplate t = StandInTemplate();
    DialogBoxIndirectParamA(nullptr, &t, nullptr, StandInProc, reinterpret_cast<LPARAM>(&call));
    g_call = nullptr;
    call.frame->Release();
}
