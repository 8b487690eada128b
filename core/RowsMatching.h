// The rows a text finds in a table outside the window: the row that the search box
// would select for it, then the rows after that one which also begin with the text.
#pragma once

#include "core/Table.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace skyvarna {

/// The indexes of the rows of `table` that begin with `text`, both folded with
/// UpperText and every other byte compared as it is: first the lowest, the row the
/// search box selects, then those after it in table order; at most `limit` of them. An
/// empty text finds no row, as it selects none in the search box.
std::vector<int> rowsMatching(const Table& table, std::string_view text, std::size_t limit);

} // namespace skyvarna
