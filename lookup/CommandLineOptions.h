// The command line's own options: one list, from which the program tells the command
// line from a start of its window, parses the arguments and writes its help.
#pragma once

#include "core/ReferenceTables.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skyvarna {

/// What the arguments ask the command line to find, and how to print it.
struct FindRequest
{
    /// The text, UTF-8 as given; with `fromInput`, the texts are the lines of standard
    /// input instead (`--find -`).
    std::string text;
    bool fromInput = false;
    std::vector<Mode> tables; ///< the tables to search, in the order code, name, airline
    bool tsv = false;         ///< one row a line, its fields separated by tabs
    std::size_t limit = 10;   ///< at most this many rows of each table
};
struct HelpRequest
{
};
struct VersionRequest
{
};
struct UsageError
{
    std::string message; ///< what is wrong, one sentence
};
using CommandLineRequest = std::variant<FindRequest, HelpRequest, VersionRequest, UsageError>;

/// Whether the arguments (after the program's name) ask for the command line, one of its
/// options being among them, rather than for the window, whose own arguments go to Qt.
bool wantsCommandLine(std::span<const std::string> arguments);

/// The request of the arguments (after the program's name).
CommandLineRequest parseCommandLine(std::span<const std::string> arguments);

/// The help that `--help` prints: the usage, what the command line does, every option.
std::string commandLineHelp(std::string_view command);

} // namespace skyvarna
