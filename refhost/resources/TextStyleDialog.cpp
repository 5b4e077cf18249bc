// "注释参数": the two fonts with their names and the colour and style bits on the left, size,
// spacing and angle on the right, the preview below them.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using items::Check, items::Edit, items::Label, items::Push, items::Swatch;

constexpr int kLeft = 7, kLeftField = 50, kRight = 190, kRightField = 230, kWidth = 56;

int Row(int i) {
    return 7 + 17 * i;
}

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kTextStyle, "注释参数", 293, 192);
    t.items = {
        Label("中文字体:", kLeft, Row(0) + 2, 42),
        Edit(ids::kTextFont, kLeftField, Row(0), 30),
        Push(ids::kTextFontPick, "...", kLeftField + 32, Row(0), 16, 12),
        Label("", kLeftField + 52, Row(0) + 2, 78),
        Label("西文字体:", kLeft, Row(1) + 2, 42),
        Edit(ids::kTextFont2, kLeftField, Row(1), 30),
        Push(ids::kTextFont2Pick, "...", kLeftField + 32, Row(1), 16, 12),
        Label("", kLeftField + 52, Row(1) + 2, 78),
        Label("颜色:", kLeft, Row(2) + 2, 42),
        Swatch(ids::kTextColor, kLeftField, Row(2), kWidth),
        Check(ids::kTextBold, "粗体", kLeftField, Row(3) + 1, 36),
        Check(ids::kTextItalic, "斜体", kLeftField + 40, Row(3) + 1, 36),
        Check(ids::kTextUnderline, "下划线", kLeftField + 80, Row(3) + 1, 44),
        Label("字高:", kRight, Row(0) + 2, 38),
        Edit(ids::kTextHeight, kRightField, Row(0), kWidth),
        Label("字宽:", kRight, Row(1) + 2, 38),
        Edit(ids::kTextWidth, kRightField, Row(1), kWidth),
        Label("字间距:", kRight, Row(2) + 2, 38),
        Edit(ids::kTextSpacing, kRightField, Row(2), kWidth),
        Label("角度:", kRight, Row(3) + 2, 38),
        Edit(ids::kTextAngle, kRightField, Row(3), kWidth),
        Label("预览:", kLeft, Row(4) + 4, 40),
        items::Preview(ids::kPreview, kLeft, Row(4) + 14, 279, 70),
    };
    t.items[3].id = ids::kTextFontName;
    t.items[7].id = ids::kTextFont2Name;
    items::AddOkCancel(t, 286, 171);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
