#include "refhost/app/HostEventSource.h"

namespace refhost::app {

volatile std::sig_atomic_t HostEventSource::interrupted = 0;

bool HostEventSource::pump(const plat::ModalState& state) {
    if (interrupted) return false;
    if (script_ != nullptr && !script_->failed() && script_->pending() == 0) {
        if (state.window == pageView_) return false;
        return script_->pump(state);  // records "ran out of steps while ... waited"
    }
    return input_.pump(state);
}

}  // namespace refhost::app
