// The command line of plenaro-host: what to open, how the run gets its input, and where its
// results go.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/HostApi.h"

namespace refhost::app {

struct HostOptions {
    std::string layout;           // the layout document (JSON)
    bool list = false;            // print the elements
    std::optional<LONG> element;  // the key of the element whose sheet opens at start
    std::string script;           // drive the run with this script
    bool window = false;          // show a real SDL2 window
    int stepDelayMs = 400;        // in a window: real time between two script steps
    std::string screenshots;      // folder of the script's `shot` lines
    std::string save;             // where the document goes after the run
    std::string log;              // where the call log goes (JSON lines)
    std::string exportFile;       // where the page goes after the run: .pdf, .svg or .png
    int dpi = 150;                // the resolution of a PNG export
    bool help = false;
    bool version = false;         // print the version

    // A run that can open a sheet needs the library; listing the elements does not.
    bool opensSheets() const { return element.has_value() || !script.empty() || window; }
};

struct ParsedOptions {
    HostOptions options;
    std::string error;  // empty when the command line is good
};

// Reads the arguments after the program name. `--name VALUE` and `--name=VALUE` are the same; `--`
// ends the options.
ParsedOptions ParseHostOptions(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace refhost::app
