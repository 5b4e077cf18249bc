// "选择字体": the list of the font library's faces, a sample drawn in the chosen one, the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogLayout.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;
using namespace plat::dialog;

DialogTemplate Build() {
    DialogTemplate t = Dialog(ids::kFontPicker, "选择字体", 200, 110, kModal);
    t.items = {
        Label("字体:", IDC_STATIC, 7, 9, 24, 8),
        DropList(ids::kFontList, 34, 7, 159, 120),
        Label("样例:", IDC_STATIC, 7, 27, 40, 8),
        Label("", ids::kSample, 7, 38, 186, 44),
    };
    items::AddOkCancel(t, 193, 89);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
