// A line (kind 11): a CWireGraphy polyline; its extent covers the points and half the width.
#pragma once

#include "host/bodies/CWireGraphy.h"
#include "refhost/elements/Element.h"

namespace refhost {

class LineElement final : public ElementImpl<ILineElement> {
public:
    LineElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_LINE, std::move(name)) {
        wire_.SetOwnerKey(key);
    }

    HRESULT GetWireGraphy(CWireGraphy** body) override { return GiveBody(&wire_, body); }
    D_RECT extent() override { return wire_.CalcDataRect(); }

    CWireGraphy& wire() { return wire_; }

private:
    CWireGraphy wire_;
};

}  // namespace refhost
