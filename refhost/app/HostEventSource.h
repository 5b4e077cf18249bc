// The event source of a plenaro-host run. It hands every request for input to the source that
// really has it (the script, the SDL2 window, or none) and decides when the run is over:
//
//   innermost loop   script given, none left   interrupted   otherwise
//   page view        end the run               end the run   ask the input
//   a sheet/dialog   the script fails loudly   cancel        ask the input
//
// So a script that ends with its sheets closed ends the run cleanly, and one that leaves a dialog
// waiting fails with that dialog's caption, in a window as headless.
#pragma once

#include <csignal>

#include "platform/screen/EventSource.h"
#include "platform/screen/ScriptEventSource.h"

namespace refhost::app {

class HostEventSource : public plat::EventSource {
public:
    // `input` is where input comes from; `script` (may be null) is the script it plays, if any.
    HostEventSource(plat::EventSource& input, plat::ScriptEventSource* script, HWND pageView)
        : input_(input), script_(script), pageView_(pageView) {}

    bool pump(const plat::ModalState& state) override;
    void present() override { input_.present(); }

    // Set from a signal handler (SIGINT, SIGTERM): every loop is cancelled and the run unwinds, so
    // the log and the document are still written.
    static volatile std::sig_atomic_t interrupted;

private:
    plat::EventSource& input_;
    plat::ScriptEventSource* script_;
    HWND pageView_;
};

}  // namespace refhost::app
