// The body of a map frame as JSON: the map's name, extent and data, its parameters and its map
// items.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/MapFrameElement.h"

namespace refhost {

// Reads the "mapFrame" object into the element's body; throws DocumentError naming the place.
void ReadMapFrame(ObjectReader in, MapFrameElement& element);
Json WriteMapFrame(MapFrameElement& element);

}  // namespace refhost
