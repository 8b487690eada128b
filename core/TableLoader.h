// Building a table from stored text: one row per line.
#pragma once

#include "core/Table.h"

#include <string_view>

namespace skyvarna {

/// Splits `lastingBytes`, which last as long as the program (such as those compiled into
/// it), at every LF into rows, keeping every other byte (final blanks, A0h, CR). The LF
/// after the last row ends that row; text after the last LF is a row too. The rows are
/// views into the bytes, and nothing is copied.
Table tableOverLines(std::string_view lastingBytes);

} // namespace skyvarna
