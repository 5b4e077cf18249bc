// A map frame (kind 10): a map of a given scale and data extent shown in a rectangle of the page,
// with its map items.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/records/MapParameters.h"
#include "refhost/elements/Element.h"
#include "refhost/elements/MapItem.h"

namespace refhost {

class MapFrameElement final : public ElementImpl<IMapFrameElement> {
public:
    MapFrameElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_MAPFRAME, std::move(name)) {}

    HRESULT HasMapParameters(LONG* has) override;
    HRESULT GetMapParameters(MAPPARAM_INFO** params) override;
    HRESULT GetRatioFitAllowed(LONG* allowed) override;
    HRESULT GetMapName(WCHAR** name) override;
    HRESULT EnumMapItem(LONG next, IMapItem** item) override;
    // Resizes the extent, keeping its lower-left corner; refuses sizes that are negative or not
    // finite.
    HRESULT SetFrameSize(double width, double height) override;
    HRESULT GetDataRect(D_RECT* rect, LONG* hasData) override;
    D_RECT extent() override { return extent_; }

    std::u16string mapName;  // empty: no name
    bool hasMapParameters = true;
    MAPPARAM_INFO mapParameters{};
    bool ratioFitAllowed = true;
    D_RECT dataRect{};
    bool hasData = true;
    void setExtent(const D_RECT& extent) { extent_ = extent; }
    MapItem& addItem(bool excluded);
    const std::vector<std::unique_ptr<MapItem>>& items() const { return items_; }

private:
    D_RECT extent_{};
    std::vector<std::unique_ptr<MapItem>> items_;
    size_t enumNext_ = 0;
};

}  // namespace refhost
