// A map shown in a map frame: its data ratio and map parameters. Excluded items (insets, key maps)
// also answer IExcludedMapItem.
#pragma once

#include <string>

#include "host/Elements.h"
#include "host/records/MapParameters.h"
#include "refhost/model/ComObject.h"

namespace refhost {

class MapItem {
public:
    virtual ~MapItem() = default;
    virtual IMapItem* item() = 0;
    virtual bool excluded() const = 0;

    std::string name;  // UTF-8
    double dataRatio = 1.0;
    MAPPARAM_INFO params{};
};

template <class... Extra>
class MapItemImpl final : public MapItem, public ComObject<IMapItem, Extra...> {
public:
    explicit MapItemImpl(std::string objectName) : ComObject<IMapItem, Extra...>(std::move(objectName)) {}

    HRESULT GetDataRatio(double* ratio) override {
        if (ratio == nullptr) return E_POINTER;
        *ratio = dataRatio;
        return S_OK;
    }
    HRESULT GetMapParameters(MAPPARAM_INFO* out) override {
        if (out == nullptr) return E_POINTER;
        *out = params;
        return S_OK;
    }
    IMapItem* item() override { return this->template as<IMapItem>(); }
    bool excluded() const override { return sizeof...(Extra) > 0; }
};

using IncludedMapItem = MapItemImpl<>;
using ExcludedMapItem = MapItemImpl<IExcludedMapItem>;

}  // namespace refhost
