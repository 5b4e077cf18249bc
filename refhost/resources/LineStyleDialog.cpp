// "线型参数": the line's own settings on the left, the auxiliary line and the dash pattern on the
// right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using items::DropList, items::Edit, items::Label, items::Swatch;

constexpr int kLeft = 7, kLeftField = 58, kRight = 152, kRightField = 207, kWidth = 62;

int Row(int i) {
    return 7 + 17 * i;
}

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kLineStyle, "线型参数", 276, 222);
    t.items = {
        Label("线类:", kLeft, Row(0) + 2, 48),
        DropList(ids::kLineClass, kLeftField, Row(0), kWidth),
        Label("线型:", kLeft, Row(1) + 2, 48),
        Edit(ids::kLineStyleNo, kLeftField, Row(1), 44),
        items::Push(ids::kLineStylePick, "...", kLeftField + 46, Row(1), 16, 12),
        Label("线宽:", kLeft, Row(2) + 2, 48),
        Edit(ids::kLineWidth, kLeftField, Row(2), kWidth),
        Label("颜色:", kLeft, Row(3) + 2, 48),
        Swatch(ids::kLineColor, kLeftField, Row(3), kWidth),
        Label("端点:", kLeft, Row(4) + 2, 48),
        DropList(ids::kLineCap, kLeftField, Row(4), kWidth),
        Label("拐角:", kLeft, Row(5) + 2, 48),
        DropList(ids::kLineJoin, kLeftField, Row(5), kWidth),
        Label("透明度(%):", kLeft, Row(6) + 2, 48),
        Edit(ids::kLineTransparency, kLeftField, Row(6), kWidth),
        Label("辅助线宽:", kRight, Row(0) + 2, 52),
        Edit(ids::kLineAuxWidth, kRightField, Row(0), kWidth),
        Label("辅助线颜色:", kRight, Row(1) + 2, 52),
        Swatch(ids::kLineAuxColor, kRightField, Row(1), kWidth),
        Label("辅助线偏移:", kRight, Row(2) + 2, 52),
        Edit(ids::kLineAuxOffset, kRightField, Row(2), kWidth),
        Label("图案相位:", kRight, Row(3) + 2, 52),
        Edit(ids::kLinePhase, kRightField, Row(3), kWidth),
        Label("X系数:", kRight, Row(4) + 2, 52),
        Edit(ids::kLineXCoef, kRightField, Row(4), kWidth),
        Label("Y系数:", kRight, Row(5) + 2, 52),
        Edit(ids::kLineYCoef, kRightField, Row(5), kWidth),
        Label("预览:", kLeft, Row(7) + 2, 40),
        items::Preview(ids::kPreview, kLeft, Row(7) + 12, 262, 50),
    };
    items::AddOkCancel(t, 269, 201);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
