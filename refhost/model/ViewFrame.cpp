/*
 * Logs each non-null view rectangle and queues it, so that takeRedraws() hands the queue over in
 * call order and leaves it empty.
 */
#include "refhost/model/ViewFrame.h"

#include "refhost/services/CallLog.h"

namespace refhost {

HRESULT ViewFrame::SetViewRect(const D_RECT* rect, const short* flag) {
    if (rect == nullptr) return E_POINTER;
    ordered_json args = {{"rect", {rect->xmin, rect->ymin, rect->xmax, rect->ymax}}};
    args["flag"] = flag != nullptr ? ordered_json(*flag) : ordered_json(nullptr);
    CallLog::instance().append("SetViewRect", std::move(args));
    redraws_.push_back(*rect);
    return S_OK;
}

}  // namespace refhost
