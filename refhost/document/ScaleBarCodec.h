// The body of a scale bar as JSON: its origin, its template and its body, every field by name.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/ScaleBarElement.h"

namespace refhost {

// Reads the "scaleBar" object into the element's body; throws DocumentError naming the place.
void ReadScaleBar(ObjectReader in, ScaleBarElement& element);
Json WriteScaleBar(ScaleBarElement& element);

}  // namespace refhost
