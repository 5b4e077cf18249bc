/*
 * Maps a title's text, start point and text record to JSON and back through the element's
 * CStringGraphy.
 */
#include "refhost/document/TextCodec.h"

#include "refhost/document/CodecFields.h"

namespace refhost {

void ReadText(ObjectReader in, TextElement& e) {
    CStringGraphy& t = e.text();
    // Title and start go in before SetTextInfo, so that they are in place when it computes the
    // rectangle.
    t.SetTitle(in.gbk("title").c_str());
    D_DOT start = in.point("start");
    t.SetStartPos(start.x, start.y);
    TEXT_GENERAL_INFO info = in.record<TEXT_GENERAL_INFO>("info");
    t.SetTextInfo(&info);  // computes the data rectangle
    in.finish();
}

Json WriteText(TextElement& e) {
    CStringGraphy& t = e.text();
    D_DOT start;
    t.GetStartPos(&start.x, &start.y);
    return {{"title", plat::AnsiToUtf8(t.GetTitle())},
            {"start", PointJson(start)},
            {"info", ToJson(*t.GetTextInfo())}};
}

}  // namespace refhost
