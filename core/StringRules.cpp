// Position and copy on single-byte text, as the search, the airline links and the
// browser launcher use them.
#include "core/StringRules.h"

namespace skyvarna {

std::size_t positionOf(std::string_view needle, std::string_view text)
{
    if (needle.empty())
        return 0;
    const std::size_t found = text.find(needle);
    return found == std::string_view::npos ? 0 : found + 1;
}

std::string copyText(std::string_view text, long long from, long long count)
{
    if (from < 1)
        from = 1;
    const auto length = static_cast<long long>(text.size());
    if (count <= 0 || from > length)
        return {};
    const long long available = length - from + 1;
    return std::string(
        text.substr(static_cast<std::size_t>(from - 1),
                    static_cast<std::size_t>(count < available ? count : available)));
}

} // namespace skyvarna
