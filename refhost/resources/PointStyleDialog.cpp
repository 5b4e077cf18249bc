// "点图元参数": the symbol and its geometry on the left, its colours, fill and offset on the
// right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;
using namespace refhost::items;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kPointStyle, "点图元参数", 276, 239, kModal);
    // The left column fills rows 0 to 7 and the right one rows 0 to 6, so the preview starts at
    // Row(8), the first row free in both. Its caption ends at Row(8) + 10, 2 above the frame. The
    // check box carries its own text and is 10 high, so 1 down centres it among the 12-high
    // fields.
    t.items = {
        Label("类型:", IDC_STATIC, kLeft, Row(0) + 2, 48, 8),
        DropList(ids::kPointClass, kLeftField, Row(0), kWidth, 80),
        Label("符号:", IDC_STATIC, kLeft, Row(1) + 2, 48, 8),
        Edit(ids::kPointSymbol, kLeftField, Row(1), kWidth, 12, WS_BORDER),
        Label("高度:", IDC_STATIC, kLeft, Row(2) + 2, 48, 8),
        Edit(ids::kPointHeight, kLeftField, Row(2), kWidth, 12, WS_BORDER),
        Label("宽度:", IDC_STATIC, kLeft, Row(3) + 2, 48, 8),
        Edit(ids::kPointWidth, kLeftField, Row(3), kWidth, 12, WS_BORDER),
        Label("角度:", IDC_STATIC, kLeft, Row(4) + 2, 48, 8),
        Edit(ids::kPointAngle, kLeftField, Row(4), kWidth, 12, WS_BORDER),
        Label("笔宽:", IDC_STATIC, kLeft, Row(5) + 2, 48, 8),
        Edit(ids::kPointPenWidth, kLeftField, Row(5), kWidth, 12, WS_BORDER),
        Label("对齐:", IDC_STATIC, kLeft, Row(6) + 2, 48, 8),
        DropList(ids::kPointAlign, kLeftField, Row(6), kWidth, 80),
        Label("透明度(%):", IDC_STATIC, kLeft, Row(7) + 2, 48, 8),
        Edit(ids::kPointTransparency, kLeftField, Row(7), kWidth, 12, WS_BORDER),
        Label("颜色:", IDC_STATIC, kRight, Row(0) + 2, 52, 8),
        OwnerDrawn(ids::kPointColor, kRightField, Row(0), kWidth, 13),
        Label("填充颜色:", IDC_STATIC, kRight, Row(1) + 2, 52, 8),
        OwnerDrawn(ids::kPointFillColor, kRightField, Row(1), kWidth, 13),
        Label("辅助颜色:", IDC_STATIC, kRight, Row(2) + 2, 52, 8),
        OwnerDrawn(ids::kPointAuxColor, kRightField, Row(2), kWidth, 13),
        Label("辅助线宽:", IDC_STATIC, kRight, Row(3) + 2, 52, 8),
        Edit(ids::kPointAuxWidth, kRightField, Row(3), kWidth, 12, WS_BORDER),
        CheckBox("填充", ids::kPointFilled, kRightField, Row(4) + 1, kWidth, 10),
        Label("X偏移:", IDC_STATIC, kRight, Row(5) + 2, 52, 8),
        Edit(ids::kPointOffsetX, kRightField, Row(5), kWidth, 12, WS_BORDER),
        Label("Y偏移:", IDC_STATIC, kRight, Row(6) + 2, 52, 8),
        Edit(ids::kPointOffsetY, kRightField, Row(6), kWidth, 12, WS_BORDER),
        Label("预览:", IDC_STATIC, kLeft, Row(8) + 2, 40, 8),
        Label("", ids::kPreview, kLeft, Row(8) + 12, 262, 50),
    };
    // The preview ends at Row(8) + 12 + 50, which has to stay above the 218 given here. Another
    // row therefore needs the preview's row, this figure and the dialog's height of 239 raised
    // together.
    AddOkCancel(t, 269, 218);
    return t;
}

// Nothing refers to this object by name; constructing it is what registers the template. In a
// static library the linker may leave such a file out, and the dialog would then have no template.
const DialogResource g_dialog(&Build);

}  // namespace
