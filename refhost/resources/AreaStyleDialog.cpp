// "区域参数": the fill on the left, the pattern on the right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;
using namespace refhost::items;

// Item order is the tab order, so focus runs down the left column and then down the right one.
// Row(i) is 7 + 17 * i, so both columns share the same lines, from y 7 to y 92 for rows 0 to 5.
DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kAreaStyle, "区域参数", 276, 205, kModal);
    // Labels sit 2 units below the top of their row to line up with the text inside the fields.
    // The drop-down's height of 80 includes its opened list. The preview starts at Row(6) + 12 =
    // 121 and ends at 171, above the buttons.
    t.items = {
        Label("填充方式:", IDC_STATIC, kLeft, Row(0) + 2, 48, 8),
        DropList(ids::kAreaFillMode, kLeftField, Row(0), kWidth, 80),
        Label("填充颜色:", IDC_STATIC, kLeft, Row(1) + 2, 48, 8),
        OwnerDrawn(ids::kAreaFillColor, kLeftField, Row(1), kWidth, 13),
        Label("渐变颜色:", IDC_STATIC, kLeft, Row(2) + 2, 48, 8),
        OwnerDrawn(ids::kAreaGradient, kLeftField, Row(2), kWidth, 13),
        Label("透明度(%):", IDC_STATIC, kLeft, Row(3) + 2, 48, 8),
        Edit(ids::kAreaTransparency, kLeftField, Row(3), kWidth, 12, WS_BORDER),
        CheckBox("叠印", ids::kAreaOverprint, kLeftField, Row(4) + 1, kWidth, 10),
        CheckBox("画轮廓", ids::kAreaOutline, kLeftField, Row(5) + 1, kWidth, 10),
        Label("图案:", IDC_STATIC, kRight, Row(0) + 2, 52, 8),
        Edit(ids::kAreaPattern, kRightField, Row(0), 44, 12, WS_BORDER),
        Button("...", ids::kAreaPatternPick, kRightField + 46, Row(0), 16, 12),
        Label("图案颜色:", IDC_STATIC, kRight, Row(1) + 2, 52, 8),
        OwnerDrawn(ids::kAreaPatColor, kRightField, Row(1), kWidth, 13),
        Label("图案高度:", IDC_STATIC, kRight, Row(2) + 2, 52, 8),
        Edit(ids::kAreaPatHeight, kRightField, Row(2), kWidth, 12, WS_BORDER),
        Label("图案宽度:", IDC_STATIC, kRight, Row(3) + 2, 52, 8),
        Edit(ids::kAreaPatWidth, kRightField, Row(3), kWidth, 12, WS_BORDER),
        Label("图案角度:", IDC_STATIC, kRight, Row(4) + 2, 52, 8),
        Edit(ids::kAreaPatAngle, kRightField, Row(4), kWidth, 12, WS_BORDER),
        Label("图案笔宽:", IDC_STATIC, kRight, Row(5) + 2, 52, 8),
        Edit(ids::kAreaPenWidth, kRightField, Row(5), kWidth, 12, WS_BORDER),
        Label("预览:", IDC_STATIC, kLeft, Row(6) + 2, 40, 8),
        Label("", ids::kPreview, kLeft, Row(6) + 12, 262, 50),
    };
    // The right edge, 269, leaves a margin of 7 in the width of 276. OK spans 165 to 215 and
    // Cancel 219 to 269; both end at y 198, again 7 from the bottom.
    AddOkCancel(t, 269, 184);
    return t;
}

// Build has internal linkage, so this object is what makes the template reachable.
const DialogResource g_dialog(&Build);

}  // namespace
