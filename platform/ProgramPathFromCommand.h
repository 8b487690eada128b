// The program path of a registered open command.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna {

/// The text between the first two double quotes of `command`; empty when it has fewer
/// than two or they stand side by side.
std::string ProgramPathFromCommand(std::string_view command);

} // namespace skyvarna
