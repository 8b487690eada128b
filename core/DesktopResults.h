// The rows that the desktop's search shows for a text, a few from each table, and how a
// result is named to the desktop: an identifier that leads back to its row, the row's
// key as its name and the rest of the row as its description.
#pragma once

#include "core/ReferenceTables.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyvarna {

/// A row of one of the three tables, with the mode that shows that table.
struct FoundRow
{
    Mode mode;
    int row;
    friend bool operator==(const FoundRow&, const FoundRow&) = default;
};

/// The desktop's search takes texts of at least this many bytes; a single letter would
/// find a whole page of rows in every table.
inline constexpr std::size_t kShortestDesktopText = 2;

/// At most `perTable` rows of each table that begin with `text` (see rowsMatching), the
/// code table's first, then the name table's, then the airline table's; none for a text
/// shorter than kShortestDesktopText.
std::vector<FoundRow> desktopResults(const ReferenceTables& tables, std::string_view text,
                                     std::size_t perTable);

/// "code:17", "name:3", "airline:5": the table and the row's index in it.
std::string resultId(FoundRow found);
/// The row an identifier names; nothing for one that names no row of the tables.
std::optional<FoundRow> parseResultId(const ReferenceTables& tables, std::string_view id);

/// A row cut where the desktop shows it in two lines.
struct RowParts
{
    std::string_view key;  ///< the code, the place name or the airline's name
    std::string_view rest; ///< what follows it, blanks around it left off
};

/// The key ends, in the code table, at the first colon; in the name table, at the first
/// comma; in the airline table, at the two blanks before the web address. A row without
/// that mark is all key.
RowParts splitRow(Mode mode, std::string_view row);

} // namespace skyvarna
