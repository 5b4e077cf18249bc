// "选择字体": the list of the font library's faces, a sample drawn in the chosen one, the buttons.
#include "refhost/resources/DialogIds.h"
#include "refhost/resources/DialogItems.h"
#include "refhost/resources/RefhostModule.h"

namespace {

using namespace refhost;

DialogTemplate Build() {
    DialogTemplate t = items::Modal(ids::kFontPicker, "选择字体", 200, 110);
    t.items = {
        items::Label("字体:", 7, 9, 24),
        items::DropList(ids::kFontList, 34, 7, 159, 120),
        items::Label("样例:", 7, 27, 40),
        items::Preview(ids::kSample, 7, 38, 186, 44),
    };
    items::AddOkCancel(t, 193, 89);
    return t;
}

const DialogResource g_dialog(&Build);

}  // namespace
