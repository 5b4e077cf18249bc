// The body of a legend as JSON: the title, the nine layout numbers and the groups with their
// header settings and items, every field by name.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/LegendElement.h"

namespace refhost {

// Reads the "legend" object into the element's body; throws DocumentError naming the place.
void ReadLegend(ObjectReader in, LegendElement& element);
Json WriteLegend(LegendElement& element);

}  // namespace refhost
