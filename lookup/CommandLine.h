// The command line of the program: `skyvarna --find TEXT` prints the rows that TEXT
// finds, table by table, and `--find -` answers each line of standard input in turn,
// without a window. Plain C++ over the lookup core, with no Qt: it needs no display and
// loads no more than a small tool does, so it runs over ssh and in scripts as fast.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace skyvarna {

/// Exit statuses of the command line.
enum class FindStatus
{
    Found = 0,       ///< at least one row was printed
    NotFound = 1,    ///< no text found a row
    BadUsage = 2,    ///< the arguments are not the command line's
    InputOutput = 3, ///< the rows could not be written, or the texts read
};

/// Whether the arguments ask for the command line (one of its options is among them)
/// rather than for the window; the window's own arguments go to Qt as before.
bool wantsCommandLine(int argc, char** argv);

/// Runs the command line on the arguments and gives the program's exit status. `command`
/// is the name the messages, the help and the version give the program: the one the
/// user typed to run it.
int runCommandLine(int argc, char** argv, std::string_view command);

} // namespace skyvarna
