// The search of the lookups outside the window: the rows that a text finds by their
// beginning, as the search box does, or by the words they hold, in any order.
#pragma once

#include "core/FoundRow.h"
#include "core/ReferenceTables.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace skyvarna {

/// How a row answers a text, the best first.
enum class Match
{
    Beginning, ///< the row begins with the whole text: the search box would select it
    Key,       ///< the row's key (see splitRow) begins with the text's terms, in order
    Words,     ///< every term of the text begins a word of the row
};

/// How `row` of the table that `mode` shows answers `text` (Windows-1251 bytes, accents
/// already folded); nothing when it does not. Letter case is folded with UpperText. The
/// terms of the text, and the words of the row, are its runs of letters and digits: blanks
/// and punctuation (the no-break space among them) divide them. A text without a term
/// finds only the rows that begin with it.
std::optional<Match> matchOf(Mode mode, std::string_view row, std::string_view text);

/// The rows that answer `text`, in the table that `only` names or in all three: first
/// those that begin with it, then those whose key begins with it, then those that hold
/// its words; within each kind the code table first, then the name table, then the
/// airline table, each in table order; at most `limit` rows. An empty text finds none.
std::vector<FoundRow> wordSearch(const ReferenceTables& tables, std::optional<Mode> only,
                                 std::string_view text, std::size_t limit);

} // namespace skyvarna
