// The program's arguments as the command line reads them: UTF-8, after the program's
// name.
#pragma once

#include <string>
#include <vector>

namespace skyvarna {

/// On Linux `argv` as it is, which the terminal gives in UTF-8; on Windows the
/// arguments that the system holds in UTF-16 (`argv` has them in the ANSI code page, a
/// character it lacks lost).
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace skyvarna
