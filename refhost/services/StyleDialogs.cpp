// The graphic-attribute dialogs, answered by the responders.
#include "host/services/StyleDialogs.h"

#include "refhost/records/RecordFields.h"
#include "refhost/services/Responders.h"

namespace {

// Copies the record into JSON, or gives null when the caller passed none.
template <class R>
refhost::ordered_json Record(const R* record) {
    return record ? refhost::ToJson(*record) : refhost::ordered_json(nullptr);
}

refhost::ordered_json Reserved(LONG a, LONG b, LONG c) {
    return {a, b, c};
}

}  // namespace

// Record(line) is evaluated before answer runs, so "line" in the log shows the style before
// editing and "written" the one after. The parent is logged as present or not, since a window
// handle's value differs between runs. The responders work with LONG, so the result is narrowed to
// the short this function returns.
short LineStyleDialog(LINSTYLE_INFOstruct* line, LONG flag, HWND parent, LONG r1, LONG r2, LONG r3) {
    refhost::ServiceRequest request{"LineStyleDialog"};
    request.line = line;
    request.flag = flag;
    request.parent = parent;
    return static_cast<short>(
        refhost::Responders::instance().answer(request, {{"line", Record(line)},
                                                         {"flag", flag},
                                                         {"parent", parent != nullptr},
                                                         {"reserved", Reserved(r1, r2, r3)}}));
}

// Works as LineStyleDialog does, with the record in the request's area pointer; that pointer is
// what tells the responders which kind of value to edit and log.
short AreaStyleDialog(PATTERN_INFOstruct* fill, LONG flag, HWND parent, LONG r1, LONG r2, LONG r3) {
    refhost::ServiceRequest request{"AreaStyleDialog"};
    request.area = fill;
    request.flag = flag;
    request.parent = parent;
    return static_cast<short>(
        refhost::Responders::instance().answer(request, {{"fill", Record(fill)},
                                                         {"flag", flag},
                                                         {"parent", parent != nullptr},
                                                         {"reserved", Reserved(r1, r2, r3)}}));
}

// Takes neither flag nor parent, so a responder sees the request's defaults for them, 0 and null.
short PointStyleDialog(POINTSTYLE_INFOstruct* point, LONG r1, LONG r2, LONG r3, LONG r4, LONG r5) {
    refhost::ServiceRequest request{"PointStyleDialog"};
    request.point = point;
    return static_cast<short>(refhost::Responders::instance().answer(
        request, {{"point", Record(point)}, {"reserved", {r1, r2, r3, r4, r5}}}));
}

// The caption and id go to the log alone; the request has no place for them, so a responder cannot
// tell two calls apart by them. Either may be null and is then logged as null.
short ui_StrInfDlg(TEXT_INFO* text, LONG r1, HWND parent, const char* caption, const char* id, LONG r2) {
    refhost::ServiceRequest request{"ui_StrInfDlg"};
    request.text = text;
    request.parent = parent;
    refhost::ordered_json args = {{"text", Record(text)}, {"parent", parent != nullptr}};
    args["caption"] =
        caption ? refhost::ordered_json(refhost::LogText(caption)) : refhost::ordered_json(nullptr);
    args["id"] = id ? refhost::ordered_json(refhost::LogText(id)) : refhost::ordered_json(nullptr);
    args["reserved"] = {r1, r2};
    return static_cast<short>(refhost::Responders::instance().answer(request, std::move(args)));
}
