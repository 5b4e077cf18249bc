// "点图元参数": the symbol and its geometry on the left, its colours, fill and offset on the
// right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using items::Check, items::DropList, items::Edit, items::Label, items::Swatch;

constexpr int kLeft = 7, kLeftField = 58, kRight = 152, kRightField = 207, kWidth = 62;

int Row(int i) {
    return 7 + 17 * i;
}

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kPointStyle, "点图元参数", 276, 239);
    t.items = {
        Label("类型:", kLeft, Row(0) + 2, 48),
        DropList(ids::kPointClass, kLeftField, Row(0), kWidth),
        Label("符号:", kLeft, Row(1) + 2, 48),
        Edit(ids::kPointSymbol, kLeftField, Row(1), kWidth),
        Label("高度:", kLeft, Row(2) + 2, 48),
        Edit(ids::kPointHeight, kLeftField, Row(2), kWidth),
        Label("宽度:", kLeft, Row(3) + 2, 48),
        Edit(ids::kPointWidth, kLeftField, Row(3), kWidth),
        Label("角度:", kLeft, Row(4) + 2, 48),
        Edit(ids::kPointAngle, kLeftField, Row(4), kWidth),
        Label("笔宽:", kLeft, Row(5) + 2, 48),
        Edit(ids::kPointPenWidth, kLeftField, Row(5), kWidth),
        Label("对齐:", kLeft, Row(6) + 2, 48),
        DropList(ids::kPointAlign, kLeftField, Row(6), kWidth),
        Label("透明度(%):", kLeft, Row(7) + 2, 48),
        Edit(ids::kPointTransparency, kLeftField, Row(7), kWidth),
        Label("颜色:", kRight, Row(0) + 2, 52),
        Swatch(ids::kPointColor, kRightField, Row(0), kWidth),
        Label("填充颜色:", kRight, Row(1) + 2, 52),
        Swatch(ids::kPointFillColor, kRightField, Row(1), kWidth),
        Label("辅助颜色:", kRight, Row(2) + 2, 52),
        Swatch(ids::kPointAuxColor, kRightField, Row(2), kWidth),
        Label("辅助线宽:", kRight, Row(3) + 2, 52),
        Edit(ids::kPointAuxWidth, kRightField, Row(3), kWidth),
        Check(ids::kPointFilled, "填充", kRightField, Row(4) + 1, kWidth),
        Label("X偏移:", kRight, Row(5) + 2, 52),
        Edit(ids::kPointOffsetX, kRightField, Row(5), kWidth),
        Label("Y偏移:", kRight, Row(6) + 2, 52),
        Edit(ids::kPointOffsetY, kRightField, Row(6), kWidth),
        Label("预览:", kLeft, Row(8) + 2, 40),
        items::Preview(ids::kPreview, kLeft, Row(8) + 12, 262, 50),
    };
    items::AddOkCancel(t, 269, 218);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
