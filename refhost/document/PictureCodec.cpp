/*
 * Maps a picture's file and extent to JSON and back, under the same two names in both directions.
 */
#include "refhost/document/PictureCodec.h"

#include "refhost/document/CodecFields.h"

namespace refhost {

void ReadPicture(ObjectReader in, PictureElement& e) {
    e.setFile(in.text("file"));
    e.setExtent(in.rect("extent"));
    in.finish();
}

Json WritePicture(PictureElement& e) {
    return {{"file", e.file()}, {"extent", RectJson(e.extent())}};
}

}  // namespace refhost
