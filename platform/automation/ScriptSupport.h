// What the script steps' source files share for their failure messages.
#pragma once

#include <string>

#include "platform/screen/ScriptEventSource.h"
#include "platform/win/Encoding.h"

namespace plat::script {

// An ANSI text as the failure message shows it: UTF-8 in double quotes.
inline std::string Q(const std::string& ansi) {
    return "\"" + AnsiToUtf8(ansi) + "\"";
}

// A check that did not hold: "found <what>".
[[noreturn]] inline void Found(const std::string& what) {
    throw StepFailure("found " + what);
}

}  // namespace plat::script
