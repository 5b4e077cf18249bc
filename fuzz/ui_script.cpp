// The UI script parser, and the host's answer lines: any text is loaded whole or refused with
// file:line problems, and no step runs while it is read.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "platform/automation/Script.h"
#include "refhost/services/AnswerLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static plat::Driver driver;
    static plat::Script script(driver);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    plat::ScriptEventSource source;
    try {
        script.loadText(text, "fuzz.script", source);
    } catch (const plat::ScriptError& e) {
        if (e.problems().empty()) fuzz::Fail("a refused script without a problem");
        for (const auto& problem : e.problems())
            if (problem.where.rfind("fuzz.script:", 0) != 0) fuzz::Fail("a problem without its line");
    }
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        std::string error;
        if (!refhost::ParseAnswerLine(line, &error) && error.empty())
            fuzz::Fail("a refused answer without a reason");
    }
    return 0;
}
