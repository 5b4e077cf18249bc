/*
 * Answers the host's questions about a map frame from its fields, and lets the host resize it and
 * walk its items. A name, parameter record or next item that is not there comes back as null with
 * S_FALSE.
 */
#include "refhost/elements/MapFrameElement.h"

#include <cmath>
#include <cstring>

namespace refhost {

HRESULT MapFrameElement::HasMapParameters(LONG* has) {
    if (has == nullptr) return E_POINTER;
    *has = hasMapParameters ? 1 : 0;
    return S_OK;
}

HRESULT MapFrameElement::GetMapParameters(MAPPARAM_INFO** params) {
    if (params == nullptr) return E_POINTER;
    *params = hasMapParameters ? &mapParameters : nullptr;
    return hasMapParameters ? S_OK : S_FALSE;
}

HRESULT MapFrameElement::GetRatioFitAllowed(LONG* allowed) {
    if (allowed == nullptr) return E_POINTER;
    *allowed = ratioFitAllowed ? 1 : 0;
    return S_OK;
}

// Gives the caller a copy made with new[], zero terminator included, to be released with
// FreeHostString.
HRESULT MapFrameElement::GetMapName(WCHAR** name) {
    if (name == nullptr) return E_POINTER;
    *name = nullptr;
    if (mapName.empty()) return S_FALSE;
    *name = new WCHAR[mapName.size() + 1];
    std::memcpy(*name, mapName.c_str(), (mapName.size() + 1) * sizeof(WCHAR));
    return S_OK;
}

HRESULT MapFrameElement::EnumMapItem(LONG next, IMapItem** item) {
    if (item == nullptr) return E_POINTER;
    // Zero restarts the walk; other values continue it from one cursor shared by all callers. With
    // two items, calls with 0, 1, 1 give the first, the second and S_FALSE. An item returned
    // carries a reference for the caller to release.
    if (next == 0) enumNext_ = 0;
    *item = nullptr;
    if (enumNext_ >= items_.size()) return S_FALSE;
    *item = items_[enumNext_++]->item();
    (*item)->AddRef();
    return S_OK;
}

HRESULT MapFrameElement::SetFrameSize(double width, double height) {
    // Logged before the check, so refused sizes are recorded too, with the reason added to the
    // same entry.
    ordered_json& entry =
        CallLog::instance().append("SetFrameSize", {{"key", key()}, {"width", width}, {"height", height}});
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0) {
        entry["refused"] = "the size must be finite and not negative";
        return E_INVALIDARG;
    }
    extent_.xmax = extent_.xmin + width;
    extent_.ymax = extent_.ymin + height;
    return S_OK;
}

HRESULT MapFrameElement::GetDataRect(D_RECT* rect, LONG* hasDataOut) {
    if (rect) *rect = dataRect;
    if (hasDataOut) *hasDataOut = hasData ? 1 : 0;
    // Either pointer may be null; only both null is an error.
    return rect || hasDataOut ? S_OK : E_POINTER;
}

MapItem& MapFrameElement::addItem(bool excluded) {
    std::string objectName =
        "map item " + std::to_string(items_.size()) + " of element " + std::to_string(key());
    if (excluded)
        items_.push_back(std::make_unique<ExcludedMapItem>(std::move(objectName)));
    else
        items_.push_back(std::make_unique<IncludedMapItem>(std::move(objectName)));
    return *items_.back();
}

}  // namespace refhost

// delete[] matches the new[] in GetMapName and accepts null.
void FreeHostString(WCHAR* text) {
    delete[] text;
}
