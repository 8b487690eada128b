// An index of a table's rows for the prefix search: the lowest-index row that begins
// with a text, and how many do, in a time that hardly grows with the number of rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace skyvarna {

struct PrefixMatches
{
    int lowest = -1; ///< the lowest index among the rows that match; -1 when none does
    int count = 0;   ///< how many rows match
};

class PrefixIndex
{
public:
    /// Indexes `rows`, which must stay as they are while the index lives.
    explicit PrefixIndex(std::span<const std::string_view> rows);

    /// The rows that begin with `text`, both folded with UpperText; every row begins
    /// with an empty text.
    PrefixMatches rowsBeginningWith(std::string_view text) const;

private:
    struct Entry
    {
        std::uint64_t key; ///< the row's first eight bytes, folded (see sortKey)
        std::uint32_t row;
        std::uint32_t length;
    };

    /// The lowest row index in order_[from, to), which is not empty.
    std::uint32_t lowestIn(std::size_t from, std::size_t to) const;

    std::span<const std::string_view> rows_;
    /// The rows in the order of their folded text: the rows that begin with a text stand
    /// together. Each carries its key and length, so that a search for a text of up to
    /// eight bytes reads nothing else.
    std::vector<Entry> order_;
    /// blockLowest_[k][b]: the lowest row index in the 2^k blocks of order_ from block b
    /// on, so that the lowest index of any run of blocks takes two reads.
    std::vector<std::vector<std::uint32_t>> blockLowest_;
};

} // namespace skyvarna
