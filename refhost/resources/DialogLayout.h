// How the reference host lays out its dialogs, on top of the platform's template builders
// (platform/win/DialogTemplate.h): OK and Cancel at the bottom right, and the style dialogs' two
// columns of labelled fields. The host's edits are 12 dialog units high and add a plain border
// (WS_BORDER) inside their sunken edge.
#pragma once

#include "platform/win/DialogTemplate.h"

namespace refhost::items {

// OK (the default button) and Cancel side by side, their right edge at `right`.
inline void AddOkCancel(DialogTemplate& t, int right, int y) {
    t.items.push_back(plat::dialog::DefButton("确定", IDOK, right - 104, y, 50, 14));
    t.items.push_back(plat::dialog::Button("取消", IDCANCEL, right - 50, y, 50, 14));
}

// The style dialogs: a row of fields every 17 dialog units; labels at kLeft and kRight, their
// fields kWidth wide at kLeftField and kRightField.
constexpr int Row(int i) {
    return 7 + 17 * i;
}
inline constexpr int kLeft = 7, kLeftField = 58, kRight = 152, kRightField = 207, kWidth = 62;

}  // namespace refhost::items
