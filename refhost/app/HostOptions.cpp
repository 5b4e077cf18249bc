/*
 * Turns the argument list into a ParsedOptions through two lookup tables, one for options that
 * take a value and one for plain switches. ParseHostOptions splits each argument, finds its name
 * in a table and applies it at once to the HostOptions inside the result, so the first fault ends
 * the parse with a message and leaves the later arguments unread. Rules that concern several
 * options together wait until the loop is over. Callers must look at the error before they use the
 * options, which may be half filled when it is set.
 */
#include "refhost/app/HostOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "refhost/view/PageExport.h"

namespace refhost::app {
namespace {

// Accepts the text only if it is one whole decimal integer within min and max, both included.
// from_chars skips no spaces and takes no leading plus sign, and the end check refuses trailing
// text: "400ms" stops after 400 and fails. A number too large for long long sets ec. On failure
// *out keeps its old value.
bool ReadInteger(const std::string& text, long long min, long long max, long long* out) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    *out = value;
    return true;
}

// What an option taking a value does with it; returns an error, or "" when the value is good.
using Setter = std::function<std::string(HostOptions&, const std::string&)>;

// Builds the setter for an option that is just stored as text. The member pointer is captured by
// value, so the setter holds no tie to one HostOptions and writes into whichever it is handed.
Setter Text(std::string HostOptions::*member) {
    return [member](HostOptions& o, const std::string& v) -> std::string {
        if (v.empty()) return "needs a non-empty value";
        o.*member = v;
        return "";
    };
}

// The returned problem is worded to follow the option's name, which the parser puts in front with
// a space: "--delay" and "needs milliseconds from 0 to 60000...". An option added here needs a
// line in HelpText too. The map is built on the first call and shared afterwards.
const std::map<std::string, Setter>& ValueOptions() {
    static const std::map<std::string, Setter> options = {
        {"--element",
         [](HostOptions& o, const std::string& v) -> std::string {
             long long key = 0;
             // The limits are those of a 32-bit integer, so the cast to LONG below loses nothing.
             // Negative keys are accepted.
             if (!ReadInteger(v, INT32_MIN, INT32_MAX, &key))
                 return "needs an element key (an integer), not \"" + v + "\"";
             o.element = static_cast<LONG>(key);
             return "";
         }},
        {"--delay",
         [](HostOptions& o, const std::string& v) -> std::string {
             long long ms = 0;
             if (!ReadInteger(v, 0, 60000, &ms))
                 return "needs milliseconds from 0 to 60000, not \"" + v + "\"";
             o.stepDelayMs = static_cast<int>(ms);
             return "";
         }},
        {"--dpi",
         [](HostOptions& o, const std::string& v) -> std::string {
             long long dpi = 0;
             if (!ReadInteger(v, view::kMinExportDpi, view::kMaxExportDpi, &dpi))
                 return "needs dots per inch from " + std::to_string(view::kMinExportDpi) + " to " +
                        std::to_string(view::kMaxExportDpi) + ", not \"" + v + "\"";
             o.dpi = static_cast<int>(dpi);
             return "";
         }},
        {"--export",
         [](HostOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "needs a non-empty value";
             // The ending is checked here so that a wrong one is refused before the run and not
             // after it, when the page is written.
             if (!view::ExportFormatOf(v)) return v + ": the file must end in .pdf, .svg or .png";
             o.exportFile = v;
             return "";
         }},
        {"--script", Text(&HostOptions::script)},
        {"--screenshots", Text(&HostOptions::screenshots)},
        {"--save", Text(&HostOptions::save)},
        {"--log", Text(&HostOptions::log)},
    };
    return options;
}

// Maps a switch to the bool it sets. A switch can only turn its member on, and the parser refuses
// one written with "=".
const std::map<std::string, bool HostOptions::*>& Switches() {
    static const std::map<std::string, bool HostOptions::*> switches = {{"--list", &HostOptions::list},
                                                                        {"--window", &HostOptions::window},
                                                                        {"--help", &HostOptions::help},
                                                                        {"--version", &HostOptions::version}};
    return switches;
}

}  // namespace

ParsedOptions ParseHostOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    HostOptions& o = parsed.options;
    std::vector<std::string> positional;
    std::map<std::string, bool> seen;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument are too short to be options and count as positional, as
        // does everything after "--". That is how a layout file whose name begins with a dash can
        // be given: "-- -page.json".
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The short form is handled before the duplicate check, so it may be repeated or stand
        // beside --help.
        if (arg == "-h") {
            o.help = true;
            continue;
        }
        // Splits at the first "=" only, so "--save=a=b.json" gives the value "a=b.json". Without
        // one, eq is npos and substr returns the whole argument as the name.
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        if (seen[name]) {
            parsed.error = name + " is given twice";
            return parsed;
        }
        seen[name] = true;
        if (auto s = Switches().find(name); s != Switches().end()) {
            if (eq != std::string::npos) {
                parsed.error = name + " takes no value";
                return parsed;
            }
            o.*(s->second) = true;
            continue;
        }
        auto v = ValueOptions().find(name);
        if (v == ValueOptions().end()) {
            parsed.error = "unknown option " + name;
            return parsed;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as it stands, even if it starts with a dash, so
            // "--element -5" reads the key -5. The increment keeps the loop from reading the value
            // again as an argument of its own.
            value = args[++i];
        } else {
            parsed.error = name + " needs a value";
            return parsed;
        }
        if (std::string problem = v->second(o, value); !problem.empty()) {
            parsed.error = name + " " + problem;
            return parsed;
        }
    }
    // Help and version need no layout document, so they leave before the checks below. A fault
    // found in the loop still wins: "--help --bogus" reports the unknown option.
    if (o.help || o.version) return parsed;
    // Tested after the loop because --dpi may come before --export. It asks whether the option was
    // given, not what o.dpi holds, since the default of 150 is there in any case.
    if (seen["--dpi"] &&
        (o.exportFile.empty() || view::ExportFormatOf(o.exportFile) != view::ExportFormat::kPng)) {
        parsed.error = "--dpi is the resolution of a PNG export: give it with --export FILE.png";
        return parsed;
    }
    if (positional.empty()) {
        parsed.error = "no layout document given";
    } else if (positional.size() > 1) {
        parsed.error = "one layout document at a time, not " + std::to_string(positional.size()) + " (\"" +
                       positional[1] + "\" is the second)";
    } else {
        // Exactly one positional argument is left at this point, and it is the layout document.
        o.layout = positional[0];
    }
    return parsed;
}

// The defaults, limits and exit codes are written out as plain text and do not follow the code. A
// change to the defaults in HostOptions, the ranges in ValueOptions or the ExitStatus values must
// be repeated here.
std::string HelpText() {
    return R"(Usage: plenaro-host [options] LAYOUT.json

Opens a layout document, shows its page and opens the attribute sheet of libplenaro.so for its
elements.

Options:
  --list              print the elements (index, key, kind, name, frame) before the run
  --element KEY       open the sheet of the element with this key at start
  --script FILE       drive the run with a UI script (docs/script-language.md); the host adds
                      `open KEY` and `answer SERVICE RESULT [VALUE ...]` lines; the run ends
                      when the script does
  --window            show the page in a real SDL2 window; double-click an element to open its
                      sheet, close the window to quit; with --script the window shows the run
  --delay MS          in a window, the time between two script steps (default 400)
  --screenshots DIR   folder where the script's `shot` lines write (created if missing)
  --save FILE         write the document to FILE after the run
  --log FILE          write the call log to FILE after the run, one JSON object a line
  --export FILE       write the page after the run (alone, or after the script or the window)
                      at its real size: FILE.pdf or FILE.svg in points, FILE.png in pixels
  --dpi N             the resolution of a PNG export, 10 to 1200 (default 150)
  --help              show this text
  --version           show the version

Without --script and without --window the run is headless with no input: a sheet opened with
--element is cancelled at once. That is useful with --list, or to check that cancelling gives
every reference back.

The library is ../lib/libplenaro.so next to this program, or the file PLENARO_LIBRARY names.

Exit status:
  0  done
  1  a script check failed (or the run failed otherwise)
  2  bad usage, a script that does not parse, a document refused, or a library that cannot be used
  3  the library did not give back a reference it took
  130  interrupted
)";
}

}  // namespace refhost::app
