// "区域参数": the fill on the left, the pattern on the right, the preview below them.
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
    DialogTemplate t = items::Modal(ids::kAreaStyle, "区域参数", 276, 205);
    t.items = {
        Label("填充方式:", kLeft, Row(0) + 2, 48),
        DropList(ids::kAreaFillMode, kLeftField, Row(0), kWidth),
        Label("填充颜色:", kLeft, Row(1) + 2, 48),
        Swatch(ids::kAreaFillColor, kLeftField, Row(1), kWidth),
        Label("渐变颜色:", kLeft, Row(2) + 2, 48),
        Swatch(ids::kAreaGradient, kLeftField, Row(2), kWidth),
        Label("透明度(%):", kLeft, Row(3) + 2, 48),
        Edit(ids::kAreaTransparency, kLeftField, Row(3), kWidth),
        Check(ids::kAreaOverprint, "叠印", kLeftField, Row(4) + 1, kWidth),
        Check(ids::kAreaOutline, "画轮廓", kLeftField, Row(5) + 1, kWidth),
        Label("图案:", kRight, Row(0) + 2, 52),
        Edit(ids::kAreaPattern, kRightField, Row(0), 44),
        items::Push(ids::kAreaPatternPick, "...", kRightField + 46, Row(0), 16, 12),
        Label("图案颜色:", kRight, Row(1) + 2, 52),
        Swatch(ids::kAreaPatColor, kRightField, Row(1), kWidth),
        Label("图案高度:", kRight, Row(2) + 2, 52),
        Edit(ids::kAreaPatHeight, kRightField, Row(2), kWidth),
        Label("图案宽度:", kRight, Row(3) + 2, 52),
        Edit(ids::kAreaPatWidth, kRightField, Row(3), kWidth),
        Label("图案角度:", kRight, Row(4) + 2, 52),
        Edit(ids::kAreaPatAngle, kRightField, Row(4), kWidth),
        Label("图案笔宽:", kRight, Row(5) + 2, 52),
        Edit(ids::kAreaPenWidth, kRightField, Row(5), kWidth),
        Label("预览:", kLeft, Row(6) + 2, 40),
        items::Preview(ids::kPreview, kLeft, Row(6) + 12, 262, 50),
    };
    items::AddOkCancel(t, 269, 184);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
