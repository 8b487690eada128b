// Building a table from stored text: one row per line.
#pragma once

#include "Table.h"

#include <string_view>

namespace skyvarna {

/// Splits `bytes` at every LF into rows, keeping every other byte (final blanks, A0h,
/// CR). The LF after the last row ends that row; text after the last LF is a row too.
Table tableFromLines(std::string_view bytes);

} // namespace skyvarna
