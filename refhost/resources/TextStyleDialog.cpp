// "注释参数": the two fonts with their names and the colour and style bits on the left, size,
// spacing and angle on the right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;
using items::Row;

// The columns are this dialog's own, while Row is the shared one. A 42-wide caption at 7 ends at
// 49, just before the fields at 50. The right fields end at 230 + 56 = 286, which leaves 7 of the
// dialog's 293.
constexpr int kLeft = 7, kLeftField = 50, kRight = 190, kRightField = 230, kWidth = 56;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kTextStyle, "注释参数", 293, 192, kModal);
    // Beside a font number, the button starts 2 after the 30-wide field (50 + 32 = 82) and the
    // name starts at 102; its 78 end at 180, 10 before the right column. The three check boxes
    // share row 3 at 50, 90 and 130, the last one ending at 174.
    t.items = {
        Label("中文字体:", IDC_STATIC, kLeft, Row(0) + 2, 42, 8),
        Edit(ids::kTextFont, kLeftField, Row(0), 30, 12, WS_BORDER),
        Button("...", ids::kTextFontPick, kLeftField + 32, Row(0), 16, 12),
        Label("", ids::kTextFontName, kLeftField + 52, Row(0) + 2, 78, 8),
        Label("西文字体:", IDC_STATIC, kLeft, Row(1) + 2, 42, 8),
        Edit(ids::kTextFont2, kLeftField, Row(1), 30, 12, WS_BORDER),
        Button("...", ids::kTextFont2Pick, kLeftField + 32, Row(1), 16, 12),
        Label("", ids::kTextFont2Name, kLeftField + 52, Row(1) + 2, 78, 8),
        Label("颜色:", IDC_STATIC, kLeft, Row(2) + 2, 42, 8),
        OwnerDrawn(ids::kTextColor, kLeftField, Row(2), kWidth, 13),
        CheckBox("粗体", ids::kTextBold, kLeftField, Row(3) + 1, 36, 10),
        CheckBox("斜体", ids::kTextItalic, kLeftField + 40, Row(3) + 1, 36, 10),
        CheckBox("下划线", ids::kTextUnderline, kLeftField + 80, Row(3) + 1, 44, 10),
        Label("字高:", IDC_STATIC, kRight, Row(0) + 2, 38, 8),
        Edit(ids::kTextHeight, kRightField, Row(0), kWidth, 12, WS_BORDER),
        Label("字宽:", IDC_STATIC, kRight, Row(1) + 2, 38, 8),
        Edit(ids::kTextWidth, kRightField, Row(1), kWidth, 12, WS_BORDER),
        Label("字间距:", IDC_STATIC, kRight, Row(2) + 2, 38, 8),
        Edit(ids::kTextSpacing, kRightField, Row(2), kWidth, 12, WS_BORDER),
        Label("角度:", IDC_STATIC, kRight, Row(3) + 2, 38, 8),
        Edit(ids::kTextAngle, kRightField, Row(3), kWidth, 12, WS_BORDER),
        Label("预览:", IDC_STATIC, kLeft, Row(4) + 4, 40, 8),
        Label("", ids::kPreview, kLeft, Row(4) + 14, 279, 70),
    };
    // 286 is also where the preview ends (7 + 279). The preview's lower end, Row(4) + 84, has to
    // stay above 171.
    items::AddOkCancel(t, 286, 171);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
