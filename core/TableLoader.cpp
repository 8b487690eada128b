// Building a table from stored text.
#include "TableLoader.h"

#include <string>
#include <vector>

namespace skyvarna {

Table tableFromLines(std::string_view bytes)
{
    std::vector<std::string> rows;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        rows.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return Table(std::move(rows));
}

} // namespace skyvarna
