// Fuzzes the airline address against a plain scan of the row: the row from its first
// "www" on; without one, what follows the first two blanks; else the whole row. The
// browser is given it with a scheme: "http://" in front unless it begins with one.
#include "core/WebAddresses.h"
#include "core/WebLinks.h"
#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string expectedAddress(std::string_view row)
{
    for (std::size_t i = 0; i + 3 <= row.size(); ++i) {
        if (row[i] == 'w' && row[i + 1] == 'w' && row[i + 2] == 'w')
            return std::string(row.substr(i));
    }
    for (std::size_t i = 0; i + 2 <= row.size(); ++i) {
        if (row[i] == ' ' && row[i + 1] == ' ')
            return std::string(row.substr(i + 2));
    }
    return std::string(row);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view row(reinterpret_cast<const char*>(data), size);
    const std::string address = skyvarna::AirlineURL(row);
    FUZZ_CHECK(address == expectedAddress(row));
    // Nothing is trimmed: the address always runs to the row's last byte.
    FUZZ_CHECK(row.ends_with(address));
    const std::string leaving = skyvarna::withScheme(address);
    FUZZ_CHECK(leaving == address || leaving == "http://" + address);
    FUZZ_CHECK(leaving.find("://") != std::string::npos);
    return 0;
}
