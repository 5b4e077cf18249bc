// Elements of a layout document as JSON: the common members (key, kind, name, borderVisible,
// frame) and the body of each kind under its own member ("legend", "northArrow", ...).
#pragma once

#include <memory>

#include "refhost/document/JsonReader.h"
#include "refhost/elements/Element.h"
#include "refhost/model/LayoutFrame.h"

namespace refhost {

struct ReadElementResult {
    std::unique_ptr<Element> element;
    FrameState frame;
};

// Reads elements[i] (`path` names it); throws DocumentError.
ReadElementResult ReadElement(const Json& value, const std::string& path);
Json WriteElement(Element& element, const FrameState& frame);

// The member that holds the body of a kind.
const char* BodyMember(LONG kind);

}  // namespace refhost
