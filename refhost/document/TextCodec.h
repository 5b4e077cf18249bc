// The body of a title (text) as JSON: the text, its start point and its text record.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/TextElement.h"

namespace refhost {

// Reads the "text" object into the element's body; throws DocumentError naming the place.
void ReadText(ObjectReader in, TextElement& element);
Json WriteText(TextElement& element);

}  // namespace refhost
