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
/// undone) makes for opening `address`: blank-separated arguments, whole or in part in
/// double quotes, where a backslash escapes `"`, `` ` ``, `$` and `\`. The first of %u
/// %U %f %F gets the address, later ones nothing; %i gives "--icon" and the icon, %c
/// the name, %k the location, %% a percent sign; %d %D %n %N %v %m give nothing. Field
/// codes stand outside quotes only: inside them a percent sign is text. Without a file
/// or URL code the address comes last. Empty when the line cannot be run as written: no
/// program, an unclosed quote, an unknown field code, a program with a field code or
/// an equals sign, or %i inside a longer argument.
std::vector<std::string> commandLineFromExec(std::string_view exec, std::string_view address,
                                             const DesktopEntryFields& entry);

} // namespace skyvarna
