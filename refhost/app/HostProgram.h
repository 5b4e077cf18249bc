// One run of plenaro-host: reads the command line, loads the document (and, when the run can open
// a sheet, the library), plays the run with the chosen input, and writes what was asked for.
// Returns the exit status:
//   0 done, 1 a script check failed, 2 bad usage / a script that does not parse / a document
//   refused / a library that cannot be used, 3 the library did not give back a reference it took,
//   130 interrupted.
#pragma once

#include <string>
#include <vector>

namespace refhost::app {

enum ExitStatus : int {
    kExitDone = 0,
    kExitCheckFailed = 1,
    kExitUsage = 2,
    kExitReferences = 3,
    kExitInterrupted = 130,
};

int RunHost(const std::vector<std::string>& args);

}  // namespace refhost::app
