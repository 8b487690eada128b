// Cutting the program path out of a registered open command.
#include "platform/ProgramPathFromCommand.h"

#include "core/StringRules.h"

namespace skyvarna {

std::string ProgramPathFromCommand(std::string_view command)
{
    const std::size_t firstQuote = positionOf("\"", command);
    // Without a quote the rest is the whole command; the copy rules give the empty cases.
    const std::string rest = copyText(command, static_cast<long long>(firstQuote) + 1,
                                      static_cast<long long>(command.size()));
    const std::size_t secondQuote = positionOf("\"", rest);
    return copyText(rest, 1, static_cast<long long>(secondQuote) - 1);
}

} // namespace skyvarna
