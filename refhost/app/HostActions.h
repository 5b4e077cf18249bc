// The script lines plenaro-host adds to the UI script language:
//
//   open KEY                           opens the attribute sheet of the element with that key, from
//                                      the page view (no other sheet may be open)
//   answer SERVICE RESULT [VALUE ...]  queues the reply of one of the host's dialogs
//                                      (docs/script-answers.md)
//   shot NAME                          as in the language, but refused when the load finds no
//                                      --screenshots folder to write to
//
// Like every line, they are checked when the file is loaded: an unknown key, a bad answer or a
// shot without a folder stops the run before it starts.
#pragma once

#include <string>

#include "platform/automation/Script.h"
#include "platform/screen/ScriptEventSource.h"

namespace refhost {
class Document;
}

namespace refhost::app {

class SheetLauncher;

struct HostActionContext {
    Document& document;
    SheetLauncher& sheets;
    plat::Driver& driver;
    plat::ScriptEventSource& source;  // names the line an answer came from
    HWND pageView = nullptr;
    bool hasShotFolder = false;
};

void AddHostActions(plat::Script& script, HostActionContext context);

}  // namespace refhost::app
