// A row that a lookup outside the window found: which table, which row.
#pragma once

#include "core/ReferenceTables.h"

namespace skyvarna {

/// A row of one of the three tables, with the mode that shows that table.
struct FoundRow
{
    Mode mode;
    int row;
    friend bool operator==(const FoundRow&, const FoundRow&) = default;
};

} // namespace skyvarna
