// Building a table from stored text.
#include "core/TableLoader.h"

#include <vector>

namespace skyvarna {

namespace {

std::vector<std::string_view> lines(std::string_view bytes)
{
    std::vector<std::string_view> rows;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        rows.push_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    // Counting the lines first would read the bytes twice; one copy of the views costs
    // less and leaves no room unused for the program's whole run.
    rows.shrink_to_fit();
    return rows;
}

} // namespace

Table tableOverLines(std::string_view lastingBytes)
{
    return Table(lines(lastingBytes), nullptr);
}

} // namespace skyvarna
