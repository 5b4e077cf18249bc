/*
 * Answers viewport calls from stored state: the getters hand out the view frame or the current
 * frame, and the notifications are logged and, apart from Refresh, kept as flags for the header's
 * accessors.
 */
#include "refhost/model/ViewPort.h"

#include "refhost/model/LayoutFrame.h"
#include "refhost/services/CallLog.h"

namespace refhost {

ViewPort::ViewPort(std::string name) : ComObject(name), viewFrame_(name + " view frame") {}

HRESULT ViewPort::GetViewFrame(IViewFrame** viewFrame) {
    // While the view frame is marked unavailable, HandOut gets null in its place.
    return HandOut<IViewFrame>(viewFrameAvailable_ ? &viewFrame_ : nullptr, viewFrame);
}

HRESULT ViewPort::Refresh(LONG mode) {
    CallLog::instance().append("Refresh", {{"viewport", objectName()}, {"mode", mode}});
    return S_OK;
}

HRESULT ViewPort::GetCurrentFrame(ILayoutFrame** frame) {
    return HandOut<ILayoutFrame>(current_, frame);
}

HRESULT ViewPort::SetModified(LONG modified) {
    modified_ = modified != 0;
    CallLog::instance().append("SetModified", {{"viewport", objectName()}, {"modified", modified}});
    return S_OK;
}

HRESULT ViewPort::SetOneToOneOutput(LONG oneToOne) {
    oneToOne_ = oneToOne != 0;
    CallLog::instance().append("SetOneToOneOutput", {{"viewport", objectName()}, {"oneToOne", oneToOne}});
    return S_OK;
}

}  // namespace refhost
