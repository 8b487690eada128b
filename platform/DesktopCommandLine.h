// The command line that a desktop entry's Exec line makes for opening one address.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyvarna {

/// What the field codes of an Exec line other than the file and URL codes stand for.
struct DesktopEntryFields
{
    std::string icon;     ///< the entry's Icon; %i gives nothing when it is empty
    std::string name;     ///< the entry's translated Name, for %c
    std::string location; ///< the entry's file, for %k
};

/// The program and its arguments that `exec` (an Exec value, its string escapes already
/// undone) makes for opening `address`, read as the desktop reads it: the line's field
/// codes put in, then the line split into words as a POSIX shell splits them (blanks,
/// single and double quotes, backslashes, a comment from a word's first "#"), without
/// any shell running it. The first of %u %U %f %F gets the address, later ones nothing;
/// %i gives "--icon" and the icon, %c the name, %k the location, %% a percent sign; any
/// other code gives nothing. Inside quotes a field code gives its text in single
/// quotes, as a shell that the quotes are written for reads it. The address never
/// splits a word or ends a quote, and comes last when no file or URL code takes it.
/// Empty when the line cannot be run as written: no program, an unclosed quote, a
/// backslash at its end, or a program made with a field code or an equals sign.
std::vector<std::string> commandLineFromExec(std::string_view exec, std::string_view address,
                                             const DesktopEntryFields& entry);

} // namespace skyvarna
