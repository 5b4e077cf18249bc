// "线型参数": the line's own settings on the left, the auxiliary line and the dash pattern on the
// right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;
using namespace refhost::items;

// Runs from g_dialog's constructor, before main, so it should rely on nothing that another source
// file initialises dynamically at namespace scope.
DialogTemplate Build() {
    // The width of 276 is the preview's 262 with a margin of 7 on both sides, so the two change
    // together.
    DialogTemplate t = Dialog(ids::kLineStyle, "线型参数", 276, 222, kModal);
    // Captions sit 2 below their row because 8-high text centres in a 12-high field: (12 - 8) / 2.
    // A drop list's 80 counts its opened list, not only the closed box. Captions share IDC_STATIC,
    // so only controls with an id of their own can be told apart at run time.
    t.items = {
        Label("线类:", IDC_STATIC, kLeft, Row(0) + 2, 48, 8),
        DropList(ids::kLineClass, kLeftField, Row(0), kWidth, 80),
        Label("线型:", IDC_STATIC, kLeft, Row(1) + 2, 48, 8),
        Edit(ids::kLineStyleNo, kLeftField, Row(1), 44, 12, WS_BORDER),
        Button("...", ids::kLineStylePick, kLeftField + 46, Row(1), 16, 12),
        Label("线宽:", IDC_STATIC, kLeft, Row(2) + 2, 48, 8),
        Edit(ids::kLineWidth, kLeftField, Row(2), kWidth, 12, WS_BORDER),
        Label("颜色:", IDC_STATIC, kLeft, Row(3) + 2, 48, 8),
        OwnerDrawn(ids::kLineColor, kLeftField, Row(3), kWidth, 13),
        Label("端点:", IDC_STATIC, kLeft, Row(4) + 2, 48, 8),
        DropList(ids::kLineCap, kLeftField, Row(4), kWidth, 80),
        Label("拐角:", IDC_STATIC, kLeft, Row(5) + 2, 48, 8),
        DropList(ids::kLineJoin, kLeftField, Row(5), kWidth, 80),
        Label("透明度(%):", IDC_STATIC, kLeft, Row(6) + 2, 48, 8),
        Edit(ids::kLineTransparency, kLeftField, Row(6), kWidth, 12, WS_BORDER),
        Label("辅助线宽:", IDC_STATIC, kRight, Row(0) + 2, 52, 8),
        Edit(ids::kLineAuxWidth, kRightField, Row(0), kWidth, 12, WS_BORDER),
        Label("辅助线颜色:", IDC_STATIC, kRight, Row(1) + 2, 52, 8),
        OwnerDrawn(ids::kLineAuxColor, kRightField, Row(1), kWidth, 13),
        Label("辅助线偏移:", IDC_STATIC, kRight, Row(2) + 2, 52, 8),
        Edit(ids::kLineAuxOffset, kRightField, Row(2), kWidth, 12, WS_BORDER),
        Label("图案相位:", IDC_STATIC, kRight, Row(3) + 2, 52, 8),
        Edit(ids::kLinePhase, kRightField, Row(3), kWidth, 12, WS_BORDER),
        Label("X系数:", IDC_STATIC, kRight, Row(4) + 2, 52, 8),
        Edit(ids::kLineXCoef, kRightField, Row(4), kWidth, 12, WS_BORDER),
        Label("Y系数:", IDC_STATIC, kRight, Row(5) + 2, 52, 8),
        Edit(ids::kLineYCoef, kRightField, Row(5), kWidth, 12, WS_BORDER),
        Label("预览:", IDC_STATIC, kLeft, Row(7) + 2, 40, 8),
        Label("", ids::kPreview, kLeft, Row(7) + 12, 262, 50),
    };
    // Has to follow the assignment above, which replaces the whole item list. 269 leaves 7 to the
    // right edge (276 - 269) and 201 leaves 21 to the bottom (222 - 201).
    AddOkCancel(t, 269, 201);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
