// The matching rows, from the lowest on.
#include "core/RowsMatching.h"

#include "core/UpperText.h"

#include <algorithm>

namespace skyvarna {

std::vector<int> rowsMatching(const Table& table, std::string_view text, std::size_t limit)
{
    std::vector<int> found;
    if (text.empty() || limit == 0)
        return found;
    const PrefixMatches matches = table.rowsBeginningWith(text);
    if (matches.count == 0)
        return found;
    const std::size_t wanted = std::min(limit, static_cast<std::size_t>(matches.count));
    found.reserve(wanted);
    // The index knows the first and how many; the rest lie after the first, in table
    // order, and the walk ends at the last of them.
    const std::span<const std::string_view> rows = table.rows();
    for (std::size_t i = static_cast<std::size_t>(matches.lowest);
         i < rows.size() && found.size() < wanted; ++i) {
        const std::string_view row = rows[i];
        if (row.size() >= text.size() && compareFolded(row.substr(0, text.size()), text) == 0)
            found.push_back(static_cast<int>(i));
    }
    return found;
}

} // namespace skyvarna
