/*
 * Carries a line's points and style record between JSON and the element's wire body, using the
 * same two field names in both directions.
 */
#include "refhost/document/LineCodec.h"

#include "refhost/document/CodecFields.h"

namespace refhost {

void ReadLine(ObjectReader in, LineElement& e) {
    e.wire().SetPoints(in.points("points"));
    LINSTYLE_INFOstruct style = in.record<LINSTYLE_INFOstruct>("style");
    e.wire().SetLinInfo(&style);
    in.finish();
}

Json WriteLine(LineElement& e) {
    return {{"points", PointsJson(e.wire().GetPoints())}, {"style", ToJson(e.wire().GetLinInfo())}};
}

}  // namespace refhost
