/*
 * Serves a frame's state to the library by copy: getters fill the caller's variables, setters
 * change state_ and append to the call log. The rectangle is the only setting whose values are
 * checked, through RectProblem. A null record is refused before state or log is touched.
 */
#include "refhost/model/LayoutFrame.h"

#include <cmath>
#include <sstream>

#include "refhost/elements/Element.h"
#include "refhost/records/RecordFields.h"
#include "refhost/services/CallLog.h"

namespace refhost {

namespace {
std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

std::string RectProblem(const D_RECT& r) {
    // This must come first: comparisons with NaN are false, so the two tests below would let it
    // through.
    if (!std::isfinite(r.xmin) || !std::isfinite(r.ymin) || !std::isfinite(r.xmax) || !std::isfinite(r.ymax))
        return "not a finite rectangle";
    // Equal edges pass, so zero width or height is accepted; edges 5 and 3 give "xmin 5 > xmax 3".
    if (r.xmin > r.xmax) return "xmin " + Number(r.xmin) + " > xmax " + Number(r.xmax);
    if (r.ymin > r.ymax) return "ymin " + Number(r.ymin) + " > ymax " + Number(r.ymax);
    return {};
}

LayoutFrame::LayoutFrame(std::string name, LONG key, std::unique_ptr<Element> element,
                         const FrameState& state)
    : ComObject(std::move(name)), key_(key), element_(std::move(element)), state_(state) {
    // Gives the element its way back to the frame; the paper frame has none, hence the test.
    if (element_) element_->setFrame(this);
}

// Defined here, where Element is a complete type, because unique_ptr needs that to delete it.
LayoutFrame::~LayoutFrame() = default;

HRESULT LayoutFrame::GetKey(LONG* key) {
    if (key == nullptr) return E_POINTER;
    *key = key_;
    return S_OK;
}

HRESULT LayoutFrame::GetFramedElement(ICartoElement** element) {
    if (element == nullptr) return E_POINTER;
    *element = nullptr;
    // The out pointer is already null, so the caller has nothing to release; otherwise it owes one
    // Release for the AddRef below.
    if (!element_) return S_FALSE;
    *element = element_->carto();
    (*element)->AddRef();
    return S_OK;
}

HRESULT LayoutFrame::GetFrameRect(D_RECT* rect, short* valid) {
    if (rect) *rect = state_.rect;
    if (valid) *valid = state_.valid;
    // Either pointer may be null; the call fails only when both are.
    return rect || valid ? S_OK : E_POINTER;
}

HRESULT LayoutFrame::SetFrameRect(double xmin, double ymin, double xmax, double ymax) {
    D_RECT r{xmin, ymin, xmax, ymax};
    // Logged before the check so that refused calls appear too; the reference lets the reason be
    // added to this same entry.
    ordered_json& entry =
        CallLog::instance().append("SetFrameRect", {{"key", key_}, {"rect", {xmin, ymin, xmax, ymax}}});
    std::string problem = RectProblem(r);
    if (!problem.empty()) {
        entry["refused"] = problem;
        return E_INVALIDARG;
    }
    // A refused call never gets here, so the old rectangle survives it. An accepted one also makes
    // an invalid frame valid.
    state_.rect = r;
    state_.valid = 1;
    return S_OK;
}

HRESULT LayoutFrame::GetShowBorder(BOOL* shown) {
    if (shown == nullptr) return E_POINTER;
    *shown = state_.showBorder ? TRUE : FALSE;
    return S_OK;
}

HRESULT LayoutFrame::SetShowBorder(BOOL shown) {
    // Any non-zero value counts as shown, but the log keeps the raw one: 5 is logged as 5 and
    // reads back as TRUE.
    state_.showBorder = shown != 0;
    CallLog::instance().append("SetShowBorder", {{"key", key_}, {"shown", shown}});
    return S_OK;
}

HRESULT LayoutFrame::GetShowBackground(BOOL* shown) {
    if (shown == nullptr) return E_POINTER;
    *shown = state_.showBackground ? TRUE : FALSE;
    return S_OK;
}

HRESULT LayoutFrame::SetShowBackground(BOOL shown) {
    state_.showBackground = shown != 0;
    CallLog::instance().append("SetShowBackground", {{"key", key_}, {"shown", shown}});
    return S_OK;
}

HRESULT LayoutFrame::GetBorderLine(LINSTYLE_INFOstruct* line) {
    if (line == nullptr) return E_POINTER;
    *line = state_.borderLine;
    return S_OK;
}

HRESULT LayoutFrame::SetBorderLine(const LINSTYLE_INFOstruct* line) {
    if (line == nullptr) return E_POINTER;
    state_.borderLine = *line;
    CallLog::instance().append("SetBorderLine", {{"key", key_}, {"line", ToJson(*line)}});
    return S_OK;
}

HRESULT LayoutFrame::GetBackground(PATTERN_INFOstruct* fill) {
    if (fill == nullptr) return E_POINTER;
    *fill = state_.background;
    return S_OK;
}

HRESULT LayoutFrame::SetBackground(const PATTERN_INFOstruct* fill) {
    if (fill == nullptr) return E_POINTER;
    state_.background = *fill;
    CallLog::instance().append("SetBackground", {{"key", key_}, {"fill", ToJson(*fill)}});
    return S_OK;
}

}  // namespace refhost
