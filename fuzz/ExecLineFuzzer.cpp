// Fuzzes the command line made from a desktop entry's Exec line: whatever the line, the
// program it names never depends on the address or the entry's fields, and arguments
// quoted as a desktop entry's writer quotes them come back exactly, the address last.
#include "fuzz/FuzzCheck.h"
#include "platform/DesktopCommandLine.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// In double quotes, with the four characters that need it escaped by a backslash, and
// a percent sign doubled, since field codes stand inside quotes too.
std::string quoted(std::string_view argument)
{
    std::string text = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            text += '\\';
        if (c == '%')
            text += '%';
        text += c;
    }
    return text + '"';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string exec = input.ConsumeRandomLengthString();
    const std::string address = input.ConsumeRandomLengthString();
    const skyvarna::DesktopEntryFields entry{input.ConsumeRandomLengthString(),
                                             input.ConsumeRandomLengthString(),
                                             input.ConsumeRandomLengthString()};

    const std::vector<std::string> full = skyvarna::commandLineFromExec(exec, address, entry);
    const std::vector<std::string> bare = skyvarna::commandLineFromExec(exec, "", {});
    FUZZ_CHECK(full.empty() == bare.empty());
    if (!full.empty()) {
        FUZZ_CHECK(!full[0].empty());
        FUZZ_CHECK(full[0] == bare[0]);
        FUZZ_CHECK(full[0].find('=') == std::string::npos);
    }

    std::vector<std::string> arguments;
    while (input.remaining_bytes() > 0)
        arguments.push_back(input.ConsumeRandomLengthString());
    if (arguments.empty() || arguments[0].empty() || arguments[0].find('=') != std::string::npos)
        return 0;
    std::string written;
    for (const std::string& argument : arguments)
        written += quoted(argument) + ' ';
    written += "%u";
    if (!address.empty())
        arguments.push_back(address);
    FUZZ_CHECK(skyvarna::commandLineFromExec(written, address, entry) == arguments);
    return 0;
}
