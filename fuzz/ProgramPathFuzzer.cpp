// Fuzzes the cut of the program path out of a registered open command against a plain
// scan for the first two double quotes.
#include "fuzz/FuzzCheck.h"
#include "platform/ProgramPathFromCommand.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string expectedProgramPath(std::string_view command)
{
    const std::size_t first = command.find('"');
    if (first == std::string_view::npos)
        return {};
    const std::size_t second = command.find('"', first + 1);
    if (second == std::string_view::npos)
        return {};
    return std::string(command.substr(first + 1, second - first - 1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view command(reinterpret_cast<const char*>(data), size);
    const std::string path = skyvarna::ProgramPathFromCommand(command);
    FUZZ_CHECK(path == expectedProgramPath(command));
    FUZZ_CHECK(path.find('"') == std::string::npos);
    return 0;
}
