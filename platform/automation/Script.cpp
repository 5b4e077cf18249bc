/*
 * Compiles a script's text into steps that act on a Driver later. loadText cuts the text into
 * lines, Tokenize cuts a line into words and quoted texts, and compile passes them to the action
 * named by the first word, which checks its arguments at once and returns a closure. Argument
 * errors are gathered over the whole text into one ScriptError, and no step reaches the event
 * source unless all lines compiled. What goes wrong on the screen shows only when a step runs. The
 * closures refer to the Driver, so it must outlive them.
 */
#include "platform/automation/Script.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/automation/ScriptSupport.h"
#include "platform/win/Encoding.h"

namespace plat {
using namespace script;
namespace {

// Argument errors travel as std::invalid_argument without a place; loadText catches them and adds
// the file name and line number.
[[noreturn]] void Bad(const std::string& message) {
    throw std::invalid_argument(message);
}

std::string Ordinal(size_t i) {
    return "argument " + std::to_string(i + 1);
}

// True when `s` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool ValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The leading byte tells the length: 0xE4 >> 4 is 0xE, so three bytes. A continuation byte
        // or an impossible lead gives 0 and is refused, as is a character cut off by the end.
        size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        // The mask keeps the lead's payload bits, and each further byte adds six. For E4 BD A0:
        // 0xE4 & 0x0F is 4, then 0x13D, then 0x4F60.
        unsigned cp = n == 1 ? b : b & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 0x2) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest value that needs each length, indexed by that length. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        static const unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

// Splits a line into words and double-quoted texts; `#` outside a text starts a comment.
std::vector<ScriptArgs::Arg> Tokenize(std::string_view line) {
    std::vector<ScriptArgs::Arg> tokens;
    size_t i = 0;
    auto blank = [&](size_t k) { return line[k] == ' ' || line[k] == '\t'; };
    while (i < line.size()) {
        if (blank(i)) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        ScriptArgs::Arg token;
        if (line[i] == '"') {
            // The flag outlives the quotes, so that 5 can be an id or index and "5" a text. It is
            // also why an empty text remains a token.
            token.quoted = true;
            bool closed = false;
            for (++i; i < line.size(); ++i) {
                char c = line[i];
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (c == '\\') {
                    // A backslash as the last character leaves the text unclosed, so it is
                    // reported as unterminated below.
                    if (i + 1 >= line.size()) break;
                    char e = line[++i];
                    if (e != '"' && e != '\\')
                        Bad(std::string("unknown escape \\") + e + " in a text (use \\\" or \\\\)");
                    c = e;
                }
                token.value += c;
            }
            if (!closed) Bad("unterminated text: a \" is missing at the end");
            // After the closing quote only a blank, a comment or the line's end may follow; "a""b"
            // is an error, not two texts.
            if (i < line.size() && !blank(i) && line[i] != '#') Bad("a text must be followed by a space");
        } else {
            // A `#` ends a word even without a blank before it: ab#c gives the word ab, and the
            // rest is a comment.
            while (i < line.size() && !blank(i) && line[i] != '#') {
                if (line[i] == '"')
                    Bad("a \" inside the word \"" + token.value + "...\": put a space before the text");
                token.value += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (auto& t : texts)
        out += (out.empty() ? "\"" : " \"") + AnsiToUtf8(t) + "\"";
    return out.empty() ? "no tabs" : out;
}

}  // namespace

// ---- ScriptError ---------------------------------------------------------------------------------

namespace {
std::string JoinProblems(const std::vector<ScriptError::Problem>& problems) {
    std::string out;
    for (auto& p : problems)
        out += (out.empty() ? "" : "\n") + p.where + ": " + p.message;
    return out;
}
}  // namespace

// The order matters: a base class is initialised before the members, so the message is built while
// `problems` is still full, and only then is it moved.
ScriptError::ScriptError(std::vector<Problem> problems)
    : std::runtime_error(JoinProblems(problems)), problems_(std::move(problems)) {}

// ---- ScriptArgs ----------------------------------------------------------------------------------

void ScriptArgs::require(size_t min, size_t max, std::string_view usage) const {
    if (args_.size() < min) Bad("missing argument: " + std::string(usage));
    if (args_.size() > max) Bad("too many arguments: " + std::string(usage));
}

// Goes through a bounds check, so an action that reads further than its require() allowed gets a
// message instead of reading past the vector.
const ScriptArgs::Arg& ScriptArgs::at(size_t i) const {
    if (i >= args_.size()) Bad("missing " + Ordinal(i));
    return args_[i];
}

std::string ScriptArgs::text(size_t i) const {
    const Arg& a = at(i);
    if (!a.quoted) Bad(Ordinal(i) + " must be a text in double quotes, not " + a.value);
    // The conversion there and back reveals what GBK lacks: such a character returns changed.
    // Refusing it here reports the line at load time, instead of typing or comparing a different
    // text later.
    std::string ansi = Utf8ToAnsi(a.value);
    if (AnsiToUtf8(ansi) != a.value)
        Bad(Ordinal(i) + " has a character that GBK cannot hold: \"" + a.value + "\"");
    return ansi;
}

std::string ScriptArgs::word(size_t i) const {
    const Arg& a = at(i);
    if (a.quoted) Bad(Ordinal(i) + " must be a word, not the text \"" + a.value + "\"");
    return a.value;
}

// Takes a word or a quoted text alike, for arguments where the quotes carry no meaning, such as a
// screenshot's name.
std::string ScriptArgs::name(size_t i) const {
    return at(i).value;
}

int ScriptArgs::number(size_t i, int min, int max) const {
    std::string w = word(i);
    int value = 0;
    // The whole word must be used up: "12x" stops at the x and is refused. from_chars also takes
    // no leading plus or blank, and a value too large for an int sets `ec`. "-1" parses, and is
    // then up to the range check.
    auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (ec != std::errc() || end != w.data() + w.size()) Bad(Ordinal(i) + " must be a number, not " + w);
    if (value < min || value > max)
        Bad(Ordinal(i) + " must be between " + std::to_string(min) + " and " + std::to_string(max) +
            ", not " + w);
    return value;
}

// The quotes decide: 1001 is an id, "1001" a label. A bare word that is not a number is refused
// rather than taken as a label.
ControlRef ScriptArgs::control(size_t i) const {
    const Arg& a = at(i);
    if (a.quoted) return ControlRef(text(i));
    int value = 0;
    auto [end, ec] = std::from_chars(a.value.data(), a.value.data() + a.value.size(), value);
    if (ec != std::errc() || end != a.value.data() + a.value.size() || value < 0 || value > 0xFFFF)
        Bad(Ordinal(i) + " must be a control id (0 to 65535) or a label in double quotes, not " + a.value);
    return ControlRef(value);
}

// ---- Script --------------------------------------------------------------------------------------

Script::Script(Driver& driver) : driver_(driver) {
    addBuiltins();
    addExpectations();
    addListSteps();
}

// A later registration under the same name replaces the earlier one, built-in actions included.
void Script::addAction(const std::string& name, Action action) {
    actions_[name] = std::move(action);
}

// Each action here is a factory: the outer function runs while loading, the returned one when the
// step is due. Arguments are read outside the inner body, in its captures or before it, so a wrong
// one is reported at load time. A new action must keep to this, or its mistakes appear only midway
// through a run.
void Script::addBuiltins() {
    Driver& d = driver_;
    addAction("tab", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "tab \"label\"");
        return [&d, label = a.text(0)] { d.tab(label); };
    });
    addAction("click", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 2, "click ID|\"label\" [ROW]");
        if (a.size() > 1)
            return [&d, c = a.control(0), row = a.number(1, 0, 1 << 30)] { d.clickRow(c, row); };
        return [&d, c = a.control(0)] { d.click(c); };
    });
    addAction("dblclick", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 2, "dblclick ID [ROW]");
        // Without ROW the value is -1, which Driver::doubleClick has as its default; a script
        // cannot write -1 itself, since the range starts at 0.
        int row = a.size() > 1 ? a.number(1, 0, 1 << 30) : -1;
        return [&d, c = a.control(0), row] { d.doubleClick(c, row); };
    });
    addAction("focus", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "focus ID");
        return [&d, c = a.control(0)] { d.focus(c); };
    });
    addAction("caret", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 3, "caret ID POS [END]");
        int pos = a.number(1, 0, 1 << 30);
        // Without END both ends are equal, which places the caret without selecting anything.
        int end = a.size() > 2 ? a.number(2, 0, 1 << 30) : pos;
        return [&d, c = a.control(0), pos, end] { d.caret(c, pos, end); };
    });
    addAction("type", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "type \"text\"");
        return [&d, t = a.text(0)] { d.type(t); };
    });
    addAction("key", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "key NAME");
        std::string name = a.word(0);
        // The name is tested against the driver's own key table while loading, because Driver::key
        // would throw for it only when the step runs.
        if (!Driver::isKeyName(name))
            Bad("unknown key " + name +
                " (keys: Backspace Delete Home End Left Right Up Down Tab Shift+Tab Enter Escape Space "
                "Ctrl+A..Ctrl+Z)");
        return [&d, name] { d.key(name); };
    });
    addAction("paste", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "paste ID \"text\"");
        return [&d, c = a.control(0), t = a.text(1)] { d.paste(c, t); };
    });
    addAction("select", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "select ID INDEX|\"text\"");
        // Quotes choose the overload: select 1001 "2" looks for the item with the text 2, select
        // 1001 2 takes index 2.
        if (a.quoted(1)) return [&d, c = a.control(0), t = a.text(1)] { d.select(c, t); };
        return [&d, c = a.control(0), i = a.number(1, 0, 1 << 30)] { d.select(c, i); };
    });
    addAction("scroll", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "scroll ID up|down");
        std::string way = a.word(1);
        if (way != "up" && way != "down") Bad("argument 2 must be up or down, not " + way);
        return [&d, c = a.control(0), up = way == "up"] { d.scroll(c, up); };
    });
    addAction("ok", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(0, 0, "ok");
        return [&d] { d.ok(); };
    });
    addAction("cancel", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(0, 0, "cancel");
        return [&d] { d.cancel(); };
    });
    addAction("apply", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(0, 0, "apply");
        return [&d] { d.apply(); };
    });
    addAction("shot", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "shot NAME");
        std::string name = a.name(0);
        // The name becomes a file in the shot folder, so both kinds of slash are refused, and a
        // leading dot too, which rules out "..".
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.front() == '.')
            Bad("a screenshot name is a plain file name, not \"" + name + "\"");
        return [&d, name] { d.shot(name); };
    });
    addAction("dump", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(0, 0, "dump");
        return [&d] { d.printDump(); };
    });
    addAction("wait", [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "wait MS");
        // The limit is one day, 86,400,000 ms, which fits an int as well as a DWORD.
        return [&d, ms = a.number(0, 0, 24 * 3600 * 1000)] { d.wait(static_cast<DWORD>(ms)); };
    });
    // The check is looked up while a script loads, not when this action is registered, so checks
    // added to expectations_ afterwards are found too. The lambda holds `this`, so it works on
    // this very Script's table.
    addAction("expect", [this](const ScriptArgs& a) -> std::function<void()> {
        if (a.size() == 0)
            Bad("missing argument: expect "
                "window|text|enabled|disabled|checked|unchecked|visible|hidden|message|tabs|rows|cell|"
                "selected|tooltip|no-tooltip ...");
        std::string kind = a.word(0);
        auto it = expectations_.find(kind);
        if (it == expectations_.end()) Bad("unknown check: expect " + kind);
        std::vector<ScriptArgs::Arg> rest;
        // The arguments after the kind are passed on with their quoted flags, under a name such as
        // "expect text". Error messages therefore count from there: in expect text 1001 "A",
        // argument 1 is 1001.
        for (size_t i = 1; i < a.size(); ++i)
            rest.push_back({a.name(i), a.quoted(i)});
        return it->second(ScriptArgs("expect " + kind, std::move(rest)));
    });
}

// Each check validates its arguments at load time and reads the screen only when its step runs. On
// a difference it reports what was found; the expected value is already in the script line that
// loadText puts in front.
void Script::addExpectations() {
    Driver& d = driver_;
    expectations_["window"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "expect window \"caption\"");
        return [&d, want = a.text(0)] {
            std::string got = d.caption();
            if (got != want) Found("the window " + Q(got));
        };
    };
    expectations_["text"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(2, 2, "expect text ID \"text\"");
        return [&d, c = a.control(0), want = a.text(1)] {
            std::string got = d.text(c);
            if (got != want) Found(Q(got));
        };
    };
    struct StateCheck {
        const char* kind;
        const char* opposite;
        bool (Driver::*read)(const ControlRef&) const;
        bool want;
    };
    // The table is static because the closures keep references to its entries after this function
    // returns. "unchecked" reads Driver::checked and wants false; when it gets true, it reports
    // the opposite, "checked".
    static const StateCheck kStates[] = {
        {"enabled", "disabled", &Driver::enabled, true},  {"disabled", "enabled", &Driver::enabled, false},
        {"checked", "unchecked", &Driver::checked, true}, {"unchecked", "checked", &Driver::checked, false},
        {"visible", "hidden", &Driver::visible, true},    {"hidden", "visible", &Driver::visible, false}};
    for (const StateCheck& s : kStates) {
        expectations_[s.kind] = [&d, &s](const ScriptArgs& a) -> std::function<void()> {
            a.require(1, 1, std::string("expect ") + s.kind + " ID");
            return [&d, &s, c = a.control(0)] {
                if ((d.*s.read)(c) != s.want) Found(std::string(s.opposite));
            };
        };
    }
    expectations_["message"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        a.require(1, 1, "expect message \"text\"");
        return [&d, want = a.text(0)] {
            std::optional<std::string> got = d.messageText();
            // The next line reads *got, so Found must not return here.
            if (!got) Found("the window " + Q(d.caption()) + ", not a message box");
            if (*got != want) Found("the message " + Q(*got));
        };
    };
    expectations_["tabs"] = [&d](const ScriptArgs& a) -> std::function<void()> {
        // Any number of labels is allowed, and the comparison covers count and order. With none,
        // the check passes only for a window without tabs.
        std::vector<std::string> want;
        for (size_t i = 0; i < a.size(); ++i)
            want.push_back(a.text(i));
        return [&d, want] {
            std::vector<std::string> got = d.tabs();
            if (got != want) Found(Joined(got));
        };
    };
}

std::function<void()> Script::compile(const ScriptArgs& args) const {
    auto it = actions_.find(args.action());
    if (it == actions_.end()) Bad("unknown action " + args.action());
    return it->second(args);
}

void Script::loadText(std::string_view utf8, const std::string& name, ScriptEventSource& source) const {
    // A byte order mark would otherwise become part of the first word and make its action unknown.
    if (utf8.substr(0, 3) == "\xEF\xBB\xBF") utf8.remove_prefix(3);
    std::vector<ScriptError::Problem> problems;
    std::vector<ScriptStep> steps;
    size_t lineNo = 0;
    // The <= lets an empty last line through, and pos = size + 1 ends the loop after a line
    // without a newline. "a\n" gives two lines, "a" and an empty one, which yields no tokens and
    // is skipped.
    for (size_t pos = 0; pos <= utf8.size();) {
        size_t eol = utf8.find('\n', pos);
        std::string_view line =
            utf8.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        pos = eol == std::string_view::npos ? utf8.size() + 1 : eol + 1;
        ++lineNo;
        // Lines may end in CR LF; a CR left in place would stick to the last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string where = name + ":" + std::to_string(lineNo);
        try {
            if (!ValidUtf8(line)) Bad("the line is not valid UTF-8");
            std::vector<ScriptArgs::Arg> tokens = Tokenize(line);
            if (tokens.empty()) continue;
            if (tokens.front().quoted) Bad("a line starts with an action, not with a text");
            std::string action = tokens.front().value;
            tokens.erase(tokens.begin());
            std::function<void()> run = compile(ScriptArgs(action, std::move(tokens)));
            // A failure names the line as written, then what was found.
            size_t first = line.find_first_not_of(" \t");
            size_t last = line.find_last_not_of(" \t");
            std::string shown(line.substr(first, last - first + 1));
            // The step owns a copy of the line, because `line` only views the caller's text, which
            // may be gone when the step runs. Only StepFailure gets the line put in front; other
            // exceptions pass unchanged.
            steps.push_back({where, [run = std::move(run), shown] {
                                 try {
                                     run();
                                 } catch (const StepFailure& e) {
                                     throw StepFailure(shown + ": " + e.what());
                                 }
                             }});
        } catch (const std::exception& e) {
            // Bad arguments, and whatever a host action's checks throw.
            problems.push_back({where, e.what()});
        }
    }
    // All lines are tried before this point, so one load reports each faulty line, and a faulty
    // script adds no steps at all.
    if (!problems.empty()) throw ScriptError(std::move(problems));
    for (ScriptStep& s : steps)
        source.add(std::move(s.where), std::move(s.run));
}

void Script::load(const std::string& path, ScriptEventSource& source) const {
    // A folder opens as an empty stream on this system; it is no script.
    std::error_code ec;
    // The error_code form does not throw for a missing path; it answers false, and the failed open
    // below reports it.
    if (std::filesystem::is_directory(path, ec)) throw ScriptError({{path, "is a folder, not a script file"}});
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError({{path, "cannot open the script file"}});
    std::ostringstream text;
    text << in.rdbuf();
    // Only a real read error counts. An empty file sets the fail bit on `text`, not on `in`, and
    // loads as a script without steps.
    if (in.bad()) throw ScriptError({{path, "cannot read the script file"}});
    loadText(text.str(), path, source);
}

}  // namespace plat
