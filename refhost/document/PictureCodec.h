// The body of a picture as JSON: its file and its extent.
#pragma once

#include "refhost/document/JsonReader.h"
#include "refhost/elements/PictureElement.h"

namespace refhost {

// Reads the "picture" object into the element's body; throws DocumentError naming the place.
void ReadPicture(ObjectReader in, PictureElement& element);
Json WritePicture(PictureElement& element);

}  // namespace refhost
