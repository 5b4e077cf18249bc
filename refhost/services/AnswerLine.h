// Answers to the host's dialog services, as tests write them in code and scripts write them as
// lines "answer SERVICE RESULT [VALUE ...]" (the syntax is in docs/script-answers.md):
//   answer PickColor 1 7                       returns 1, writes colour 7
//   answer LineStyleDialog 1 width=0.5 color=3 returns 1, changes two fields of the record
//   answer ui_StrInfDlg 0                      cancels
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "refhost/services/ServiceRequest.h"

namespace refhost {

struct Answer {
    std::string service;
    LONG result = 0;
    std::vector<std::string> values;                          // positional values
    std::vector<std::pair<std::string, std::string>> fields;  // name=value, in order
    std::string source;                                       // where it came from, for messages
};

// The services that take answers, in the spelling of the host API.
const std::vector<std::string>& AnsweredServices();
// True when `result` means the user confirmed, so the answer's values are written.
bool IsAccepted(std::string_view service, LONG result);

// Parses one line; nullopt and *error (naming the fault) when it is not a valid answer.
std::optional<Answer> ParseAnswerLine(std::string_view line, std::string* error);
// Checks an answer written in code the way a parsed line is checked.
bool CheckAnswer(const Answer& answer, std::string* error);
// Writes the answer's values into the request; false and *error when they do not fit.
bool ApplyAnswer(const Answer& answer, ServiceRequest& request, std::string* error);

}  // namespace refhost
