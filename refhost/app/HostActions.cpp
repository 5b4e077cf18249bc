/*
 * Adds the host's actions to the script language, each in two stages. The outer function checks a
 * line's arguments and reports a bad one through Bad; the function it returns does the work when
 * the step runs, where open and answer report failure as plat::StepFailure. Copies of the context
 * still refer to the same document, launcher, driver and event source, so these must outlive the
 * script's actions.
 */
#include "refhost/app/HostActions.h"

#include <charconv>

#include "platform/win/Encoding.h"
#include "platform/win/ModalLoop.h"
#include "refhost/app/SheetLauncher.h"
#include "refhost/model/Document.h"
#include "refhost/services/AnswerLine.h"
#include "refhost/services/Responders.h"

namespace refhost::app {
namespace {

[[noreturn]] void Bad(const std::string& message) {
    throw std::invalid_argument(message);
}

std::string KnownKeys(const Document& document) {
    std::string keys;
    for (const auto& frame : document.frames())
        keys += (keys.empty() ? "" : ", ") + std::to_string(frame->key());
    return keys.empty() ? "the document has no elements" : "keys: " + keys;
}

LONG ElementKey(const plat::ScriptArgs& a, const Document& document) {
    std::string word = a.word(0);
    long long key = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), key);
    // The end check refuses trailing text, as in 12a, where parsing stops after 12. The wider type
    // lets 3000000000 parse and then fail the range test instead of being cut by the cast to LONG.
    if (ec != std::errc() || end != word.data() + word.size() || key < INT32_MIN || key > INT32_MAX)
        Bad("argument 1 must be an element key (an integer), not " + word);
    if (document.elementByKey(static_cast<LONG>(key)) == nullptr)
        Bad("no element with key " + word + " in the document (" + KnownKeys(document) + ")");
    return static_cast<LONG>(key);
}

// The line again as the answer parser reads it: texts in quotes, with their escapes.
std::string AnswerLineOf(const plat::ScriptArgs& a) {
    std::string line = "answer";
    for (size_t i = 0; i < a.size(); ++i) {
        std::string value = a.name(i);
        if (!a.quoted(i)) {
            line += " " + value;
            continue;
        }
        std::string quoted = "\"";
        for (char c : value) {
            // A text a"b becomes "a\"b", while unquoted words pass unchanged, so the parser can
            // still tell the two apart.
            if (c == '"' || c == '\\') quoted += '\\';
            quoted += c;
        }
        line += " " + quoted + "\"";
    }
    return line;
}

std::string WindowCaption(HWND hwnd) {
    // A caption over 255 bytes is cut, and a window without one gives an empty string.
    char caption[256] = "";
    GetWindowTextA(hwnd, caption, sizeof caption);
    return plat::AnsiToUtf8(caption);
}

}  // namespace

void AddHostActions(plat::Script& script, HostActionContext c) {
    script.addAction("open", [c](const plat::ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "open KEY");
        LONG key = ElementKey(a, c.document);
        return [c, key] {
            HWND innermost = plat::InnermostModalWindow();
            // Tested when the step runs, not at load, because the open windows depend on the steps
            // before it.
            if (innermost != c.pageView)
                throw plat::StepFailure(
                    "the window \"" + WindowCaption(innermost) +
                    "\" is still open: close it (ok or cancel) before opening another sheet");
            std::string error;
            if (!c.sheets.open(key, &error)) throw plat::StepFailure(error);
        };
    });
    script.addAction("answer", [c](const plat::ScriptArgs& a) -> std::function<void()> {
        a.require(2, SIZE_MAX, "answer SERVICE RESULT [VALUE ...]");
        std::string problem;
        std::optional<Answer> answer = ParseAnswerLine(AnswerLineOf(a), &problem);
        if (!answer) Bad(problem);
        return [c, answer = *answer]() mutable {
            // The position is known only at run time; the lambda is mutable so that it can write
            // this into its own copy of the answer.
            answer.source = c.source.lastWhere();
            std::string error;
            if (!Responders::instance().queue(answer, &error)) throw plat::StepFailure(error);
        };
    });
    script.addAction("shot", [c](const plat::ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "shot NAME");
        std::string name = a.name(0);
        // Refuses an empty name, a path such as a/b and a leading dot, while a.b passes.
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.front() == '.')
            Bad("a screenshot name is a plain file name, not \"" + name + "\"");
        if (!c.hasShotFolder) Bad("shot needs a folder to write to: run with --screenshots DIR");
        return [c, name] { c.driver.shot(name); };
    });
}

}  // namespace refhost::app
