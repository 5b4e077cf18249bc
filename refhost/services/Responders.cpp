/*
 * Decides the result of each dialog call: from the front of the queue, from the default responder,
 * or by cancelling. Answers are checked as they are queued and applied in order through the
 * request's pointers into the caller's values. Faults met on the way are collected in errors_ and
 * give result 0, so a script can run on and be judged afterwards.
 */
#include "refhost/services/Responders.h"

#include "refhost/records/GbkText.h"
#include "refhost/records/RecordFields.h"

namespace refhost {

namespace {

// The values a service may have written, for the log.
ordered_json Written(const ServiceRequest& r) {
    if (r.number) return *r.number;
    if (r.line) return ToJson(*r.line);
    if (r.area) return ToJson(*r.area);
    if (r.point) return ToJson(*r.point);
    if (r.text) return ToJson(*r.text);
    if (r.database)
        return {{"server", LogText(FieldText(r.database->server, sizeof(r.database->server)))},
                {"database", LogText(FieldText(r.database->database, sizeof(r.database->database)))}};
    return nullptr;
}

bool HasTarget(const ServiceRequest& r) {
    return r.number || r.line || r.area || r.point || r.text || r.database;
}

}  // namespace

LONG CancelResponder(ServiceRequest&) {
    return 0;
}

Responders& Responders::instance() {
    static Responders* responders = new Responders;
    return *responders;
}

// A rejected answer leaves the queue unchanged; *error is written only on failure.
bool Responders::queue(Answer answer, std::string* error) {
    std::string problem;
    if (!CheckAnswer(answer, &problem)) {
        if (error) *error = problem;
        return false;
    }
    queue_.push_back(std::move(answer));
    return true;
}

bool Responders::queueLine(std::string_view line, std::string source, std::string* error) {
    std::string problem;
    std::optional<Answer> answer = ParseAnswerLine(line, &problem);
    if (!answer) {
        if (error) *error = source + ": " + problem;
        return false;
    }
    answer->source = std::move(source);
    queue_.push_back(std::move(*answer));
    return true;
}

void Responders::setDefault(Responder responder) {
    default_ = std::move(responder);
}

void Responders::reset() {
    queue_.clear();
    errors_.clear();
    default_ = nullptr;
}

// A call without a target is refused before the queue is looked at, so it uses up no answer.
LONG Responders::answer(ServiceRequest& request, ordered_json args) {
    LONG result = 0;
    std::string answeredBy;
    if (!HasTarget(request)) {
        answeredBy = "refused";
        errors_.push_back(request.service + " was called without a value to edit");
    } else if (!queue_.empty() && queue_.front().service == request.service) {
        // Taken off before it is applied, so an answer that does not fit is spent and cannot block
        // the next call.
        Answer next = std::move(queue_.front());
        queue_.pop_front();
        std::string problem;
        if (ApplyAnswer(next, request, &problem)) {
            result = next.result;
            answeredBy = next.source.empty() ? "queue" : next.source;
        } else {
            errors_.push_back(request.service + ": " + problem);
            answeredBy = "refused";
        }
    } else if (!queue_.empty()) {
        // A mismatched answer stays at the front: with one queued for PickFont, a PickColor call
        // returns 0 and a later PickFont still gets it. The default responder is not asked.
        const Answer& next = queue_.front();
        errors_.push_back(request.service + " was called, but the next answer" +
                          (next.source.empty() ? "" : " (" + next.source + ")") + " is for " + next.service);
        answeredBy = "mismatch";
    } else if (default_) {
        result = default_(request);
        answeredBy = "default";
    } else {
        result = CancelResponder(request);
        answeredBy = "cancelled: no answer queued";
    }
    // Logged once the result is known, so calls logged by the default responder while it runs come
    // before this entry.
    ordered_json& entry = CallLog::instance().append(request.service, std::move(args));
    entry["result"] = result;
    entry["answeredBy"] = answeredBy;
    // Values are logged as written only for an accepted result, not after a cancel.
    if (HasTarget(request) && IsAccepted(request.service, result)) entry["written"] = Written(request);
    return result;
}

}  // namespace refhost
