// The command line of the program: `skyvarna --find TEXT` prints the rows that begin
// with TEXT, table by table, without a window; it needs no display and no platform
// plugin, so it runs over ssh and in scripts.
#pragma once

namespace skyvarna {

/// Exit statuses of the command line.
enum class FindStatus
{
    Found = 0,    ///< at least one row was printed
    NotFound = 1, ///< no row begins with the text
    BadUsage = 2, ///< the arguments are not the command line's
};

/// Whether the arguments ask for the command line (one of its options is among them)
/// rather than for the window; the window's own arguments go to Qt as before.
bool wantsCommandLine(int argc, char** argv);

/// Runs the command line on the arguments and gives the program's exit status. Makes
/// only a core application, which needs no display. `command` is the name the messages
/// and the version give the program: the one the user typed to run it.
int runCommandLine(int argc, char** argv, const char* command);

} // namespace skyvarna
