// How a row divides where a lookup outside the window shows it: its key and the rest, and
// where an airline's web address starts.
#pragma once

#include "core/ReferenceTables.h"

#include <cstddef>
#include <string_view>

namespace skyvarna {

/// Where the web address of an airline row starts (from 0): at its first "www"; without
/// "www", after the two blanks that follow the name; at 0, the whole row, when it has
/// neither.
std::size_t airlineAddressStart(std::string_view row);

/// A row cut where the desktop shows it in two lines.
struct RowParts
{
    std::string_view key;  ///< the code, the place name or the airline's name
    std::string_view rest; ///< what follows it, blanks around it left off
};

/// The key ends, in the code table, at the first colon; in the name table, at the first
/// comma; in the airline table, where the web address starts. A row without that mark is
/// all key.
RowParts splitRow(Mode mode, std::string_view row);

} // namespace skyvarna
