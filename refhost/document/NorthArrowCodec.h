// The body of a north arrow as JSON: its box, its style record and its template with every item
// (texts, arcs, circles, lines and polygons) by name.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/NorthArrowElement.h"

namespace refhost {

// Reads the "northArrow" object into the element's body; throws DocumentError naming the place.
void ReadNorthArrow(ObjectReader in, NorthArrowElement& element);
Json WriteNorthArrow(NorthArrowElement& element);

}  // namespace refhost
