// Building a table from stored text: one row per line.
#pragma once

#include "core/Table.h"

#include <string_view>

namespace skyvarna {

/// Splits `bytes` at every LF into rows, keeping every other byte (final blanks, A0h,
/// CR). The LF after the last row ends that row; text after the last LF is a row too.
/// The table keeps a copy of the bytes.
Table tableFromLines(std::string_view bytes);

/// The same split over bytes that last as long as the program, such as those compiled
/// into it: the rows are views into them, and nothing is copied.
Table tableOverLines(std::string_view lastingBytes);

} // namespace skyvarna
