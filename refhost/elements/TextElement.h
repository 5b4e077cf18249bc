// A title (kind 12): a CStringGraphy text; its extent is the text's data rectangle.
#pragma once

#include "host/bodies/CStringGraphy.h"
#include "refhost/elements/Element.h"

namespace refhost {

class TextElement final : public ElementImpl<ITextElement> {
public:
    TextElement(LONG key, std::string name) : ElementImpl(key, ELEMENT_TITLE, std::move(name)) {
        text_.SetOwnerKey(key);
    }

    HRESULT GetStringGraphy(CStringGraphy** body) override { return GiveBody(&text_, body); }
    D_RECT extent() override { return text_.GetDataRect(); }

    CStringGraphy& text() { return text_; }

private:
    CStringGraphy text_;
};

}  // namespace refhost
