// A reference table: a fixed, ordered list of rows of Windows-1251 bytes.
#pragma once

#include "core/PrefixIndex.h"
#include "core/WordIndex.h"

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skyvarna {

/// Raised for a row index outside a list; the message is "List index out of bounds (N)".
class ListIndexError : public std::out_of_range
{
public:
    explicit ListIndexError(long long index);
};

/// Immutable ordered rows, each a view into bytes that the table keeps alive. Copies share
/// the same rows, so handing a table to the result list costs nothing; the rows
/// themselves are never changed, sorted or trimmed.
class Table
{
public:
    Table();
    /// Keeps `rows` themselves.
    explicit Table(std::vector<std::string> rows);
    /// Views into bytes that `owner` holds; no owner for bytes that last as long as the
    /// program, such as those compiled into it.
    Table(std::vector<std::string_view> rows, std::shared_ptr<const void> owner);

    int count() const { return static_cast<int>(rows_->views.size()); }
    /// Row `index` (from 0); throws ListIndexError outside the rows.
    std::string_view row(int index) const;
    /// All rows, in order, without a copy.
    std::span<const std::string_view> rows() const { return rows_->views; }

    /// The rows that begin with `text`, letter case folded. The first search of a table
    /// indexes it, so that a search costs next to nothing more in a longer table; an
    /// empty table or one never searched costs nothing to index.
    PrefixMatches rowsBeginningWith(std::string_view text) const;
    /// The index of the rows' words, built at its first use, as the prefix index is.
    const WordIndex& words() const;

private:
    struct Rows
    {
        std::vector<std::string_view> views;
        std::shared_ptr<const void> owner;
        // Built on the first search; the program searches on one thread only.
        mutable std::unique_ptr<const PrefixIndex> index;
        mutable std::unique_ptr<const WordIndex> words;
    };
    std::shared_ptr<const Rows> rows_;
};

} // namespace skyvarna
