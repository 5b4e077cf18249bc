// The body of a line as JSON: its points and its line style.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/LineElement.h"

namespace refhost {

// Reads the "line" object into the element's body; throws DocumentError naming the place.
void ReadLine(ObjectReader in, LineElement& element);
Json WriteLine(LineElement& element);

}  // namespace refhost
