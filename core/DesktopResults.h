// The rows that the desktop's search shows for a text, and a narrower text, and how a
// result is named to the desktop: an identifier that leads back to its row, the row's
// key as its name and the rest of the row as its description.
#pragma once

#include "core/FoundRow.h"
#include "core/ReferenceTables.h"
#include "core/RowParts.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skyvarna {

/// The desktop's search takes texts of at least this many bytes; a single letter would
/// find a whole page of rows in every table.
inline constexpr std::size_t kShortestDesktopText = 2;

/// The most results the desktop is given for one search: every row a text finds, for a
/// text of a few letters, but not a whole table for a common word.
inline constexpr std::size_t kMostDesktopResults = 100;

/// The rows that `text` finds in the three tables, best first (see wordSearch), at most
/// `limit`; none for a text shorter than kShortestDesktopText.
std::vector<FoundRow> desktopResults(const ReferenceTables& tables, std::string_view text,
                                     std::size_t limit);

/// Those of the `previous` results that `text` still finds, in the order wordSearch gives
/// them, at most `limit`: a search of the desktop narrowed by one more letter reads only
/// the rows the last one found.
std::vector<FoundRow> narrowedResults(const ReferenceTables& tables,
                                      std::span<const FoundRow> previous, std::string_view text,
                                      std::size_t limit);

/// "code:17", "name:3", "airline:5": the table and the row's index in it.
std::string resultId(FoundRow found);
/// The row an identifier names; nothing for one that names no row of the tables.
std::optional<FoundRow> parseResultId(const ReferenceTables& tables, std::string_view id);

} // namespace skyvarna
