// The symbol-library pickers, answered by the responders.
#include "host/services/Pickers.h"

#include "refhost/services/Responders.h"

namespace {

// A missing pointer is logged as null, which keeps it distinct from the number 0.
refhost::ordered_json Value(const LONG* v) {
    return v ? refhost::ordered_json(*v) : refhost::ordered_json(nullptr);
}

}  // namespace

// The log arguments are built before answer runs, so they hold the number as it was passed in; an
// accepted new one appears under "written". A null colorNo leaves the request without a target,
// and answer refuses it with result 0.
LONG PickColor(LONG* colorNo, LONG reserved) {
    refhost::ServiceRequest request{"PickColor"};
    request.number = colorNo;
    return refhost::Responders::instance().answer(request,
                                                  {{"colorNo", Value(colorNo)}, {"reserved", reserved}});
}

// The symbol type goes into the request as well as the log, so that a responder can see it.
LONG PickSymbol(LONG symbolType, LONG* number, LONG reserved1, LONG reserved2) {
    refhost::ServiceRequest request{"PickSymbol"};
    request.number = number;
    request.symbolType = symbolType;
    return refhost::Responders::instance().answer(
        request,
        {{"symbolType", symbolType}, {"number", Value(number)}, {"reserved", {reserved1, reserved2}}});
}

LONG PickFont(LONG* fontNo, LONG reserved1, LONG reserved2) {
    refhost::ServiceRequest request{"PickFont"};
    request.number = fontNo;
    return refhost::Responders::instance().answer(
        request, {{"fontNo", Value(fontNo)}, {"reserved", {reserved1, reserved2}}});
}
