// One sheet of a monkey run, in a process of its own (the supervisor forks it): the layout is
// loaded, the sheet of one element is opened through the library's entry and driven by random
// events (or by the lines of a script, to replay a run), and then checked:
//   - every reference the library took was given back;
//   - after Cancel the document is byte for byte what it was when the sheet opened (or at its
//     last Apply, except in the chart sheet, whose Apply writes nothing), and after OK it saves, and what it saves loads again to the same text;
//   - no memory was leaked (with the sanitizers);
// while the supervisor sees crashes, sanitizer reports and events that do not return.
#pragma once

#include <cstdint>
#include <string>

#include "host/HostApi.h"
#include "refhost/app/PlenaroLibrary.h"
#include "tools/monkey/MonkeySource.h"

namespace monkey {

struct TrialPlan {
    std::string layout;  // the document's text
    LONG key = 0;        // the element whose sheet opens
    uint64_t seed = 0;   // random events from this seed ...
    std::string script;  // ... or, when not empty, these script lines (UTF-8), without `open`
    Budgets budgets;
};

// Runs the trial and ends the process, reporting on `fd` (see Trail.h).
[[noreturn]] void RunTrial(const TrialPlan& plan, refhost::app::FrameAttributteDlgFn entry, int fd);

}  // namespace monkey
