// A dialog of every standard control the driver acts on, and a log of what its procedure heard.
#pragma once

#include <string>
#include <vector>

#include "platform/win/DialogTemplate.h"

namespace formtest {

enum : int {
    kX = 1001,      // edit after the static "X:"
    kName = 1002,   // edit after the static "名称:"
    kShow = 1003,   // auto check box "显示(&B)"
    kSolid = 1004,  // radio group: "实线", "虚线"
    kDashed = 1005,
    kStyle = 1006,   // drop-down list: "实线", "虚线", "点线"
    kBar = 1007,     // vertical scroll bar
    kAsk = 1008,     // push button: opens a message box
    kHidden = 1009,  // hidden edit
    kTabs = 1010,    // tab control: "常规", "边框", "背景"
    kLocked = 1011,  // disabled edit
};

struct FormLog {
    std::vector<std::string> events;  // "command 1006 1", "vscroll 0", "tab 1", "timer"
    int boxResult = -1;               // what the message box opened by kAsk returned
    int changes = 0;                  // EN_CHANGE of kX
    int timerTicks = 0;
    std::string xOnOk;  // the text of kX when OK was pressed
};

extern FormLog g_form;

DialogTemplate FormTemplate();
// The procedure of FormTemplate: fills the combo box and the tabs, logs into g_form, ends on OK
// and Cancel.
LRESULT FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT RunForm(bool withTimer = false);  // modal; resets g_form first

}  // namespace formtest
