// Who answers the host's dialog services. A test queues answers in code, a script with its
// "answer" lines; each call takes the next queued answer when it is for that service. With none
// queued the default responder answers: the real dialogs of the reference host once they exist;
// until then, and in headless runs, one that cancels. Every call is logged with its arguments,
// its result and who answered it.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "refhost/services/AnswerLine.h"
#include "refhost/services/CallLog.h"
#include "refhost/services/ServiceRequest.h"

namespace refhost {

// Answers a request and returns the service's result; it may change the request's values.
using Responder = std::function<LONG(ServiceRequest&)>;

class Responders {
public:
    static Responders& instance();

    // Queues a checked answer; false and *error when it is not valid for its service.
    bool queue(Answer answer, std::string* error = nullptr);
    // Parses and queues one script line; `source` (e.g. "demo.script:12") names it in messages.
    bool queueLine(std::string_view line, std::string source, std::string* error);
    const std::deque<Answer>& queued() const { return queue_; }

    // Replaces the default responder; an empty one puts back the cancelling default.
    void setDefault(Responder responder);
    // Faults met while answering (an answer queued for another service, values that did not fit).
    const std::vector<std::string>& errors() const { return errors_; }
    // Records a fault a service found in its answer after applying it (a value the dialog could
    // not have offered).
    void addError(std::string error) { errors_.push_back(std::move(error)); }
    // Empties the queue and the faults and puts back the cancelling default.
    void reset();

    // Answers `request`, logging {"call", "args", "result", "answeredBy", "written"}.
    LONG answer(ServiceRequest& request, ordered_json args);

private:
    std::deque<Answer> queue_;
    Responder default_;
    std::vector<std::string> errors_;
};

// The default until the real dialogs are plugged in: cancels (result 0) and changes nothing.
LONG CancelResponder(ServiceRequest& request);

}  // namespace refhost
