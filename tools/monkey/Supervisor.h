// The monkey's supervisor: runs every sheet in a child process (a crash, a sanitizer report or a
// hang ends only that child), follows what it reports, carries each layout's document from sheet to
// sheet, and for a failure finds a minimal script that still shows it, by replaying subsets of the
// failing sheet's events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/monkey/SheetTrial.h"

namespace monkey {

struct ChildResult {
    std::string category;  // empty when every check held; "crash", "hang", "cancel", "save", ...
    std::string message;
    std::vector<std::string> script;  // the events done, as script lines, in order
    size_t events = 0;
    bool ok = false;        // the sheet ended with OK
    int leftOpen = 0;       // replays: modal windows the lines left open, cancelled at the end
    std::string document;   // the document after the sheet
    std::string errorText;  // what the child wrote on standard error
};

class Supervisor {
public:
    Supervisor(refhost::app::FrameAttributteDlgFn entry, int timeoutSeconds, int minimizeSeconds)
        : entry_(entry), timeoutSeconds_(timeoutSeconds), minimizeSeconds_(minimizeSeconds) {}

    ChildResult run(const TrialPlan& plan) const;
    // The smallest subset of `script` found whose replay fails in the same category, within a
    // budget of replays and of time.
    std::vector<std::string> minimize(const TrialPlan& plan, const std::vector<std::string>& script,
                                      const std::string& category) const;

private:
    bool reproduces(const TrialPlan& plan, const std::vector<std::string>& lines,
                    const std::string& category) const;

    refhost::app::FrameAttributteDlgFn entry_;
    int timeoutSeconds_;
    int minimizeSeconds_;
};

std::string Join(const std::vector<std::string>& lines);
double MonotonicSeconds();

}  // namespace monkey
