// Sorting the folded rows, and the lowest index of a run of them.
#include "PrefixIndex.h"

#include "UpperText.h"

#include <algorithm>
#include <bit>

namespace skyvarna {

namespace {

// Runs of order_ that are scanned whole; the runs between them are looked up.
constexpr std::size_t kBlock = 64;

// The first eight folded bytes, the first in the highest place, a shorter row padded
// with zeros: keys that differ order their rows as the whole folded rows do; equal keys
// leave the order to the rows.
std::uint64_t sortKey(std::string_view row)
{
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        const auto byte = k < row.size() ? static_cast<unsigned char>(upperByte(row[k])) : 0u;
        key = key << 8 | byte;
    }
    return key;
}

} // namespace

PrefixIndex::PrefixIndex(std::span<const std::string_view> rows) : rows_(rows)
{
    struct Entry
    {
        std::uint64_t key;
        std::uint32_t row;
    };
    std::vector<Entry> entries(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        entries[i] = {sortKey(rows[i]), static_cast<std::uint32_t>(i)};
    std::stable_sort(entries.begin(), entries.end(), [rows](const Entry& a, const Entry& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return compareFolded(rows[a.row], rows[b.row]) < 0;
    });
    order_.reserve(entries.size());
    for (const Entry& entry : entries)
        order_.push_back(entry.row);

    const std::size_t blocks = (order_.size() + kBlock - 1) / kBlock;
    if (blocks == 0)
        return;
    std::vector<std::uint32_t> lowest(blocks);
    for (std::size_t b = 0; b < blocks; ++b)
        lowest[b] = *std::min_element(order_.begin() + static_cast<std::ptrdiff_t>(b * kBlock),
                                      order_.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                           order_.size(), (b + 1) * kBlock)));
    blockLowest_.push_back(std::move(lowest));
    for (std::size_t span = 2; span <= blocks; span *= 2) {
        const std::vector<std::uint32_t>& half = blockLowest_.back();
        std::vector<std::uint32_t> level(blocks - span + 1);
        for (std::size_t b = 0; b < level.size(); ++b)
            level[b] = std::min(half[b], half[b + span / 2]);
        blockLowest_.push_back(std::move(level));
    }
}

PrefixMatches PrefixIndex::rowsBeginningWith(std::string_view text) const
{
    // The rows that do not sort before the text and whose beginning of the text's length
    // does not sort after it: exactly those that begin with it.
    const auto first = std::partition_point(order_.begin(), order_.end(), [&](std::uint32_t row) {
        return compareFolded(rows_[row], text) < 0;
    });
    const auto last = std::partition_point(first, order_.end(), [&](std::uint32_t row) {
        return compareFolded(rows_[row].substr(0, text.size()), text) <= 0;
    });
    if (first == last)
        return {};
    const auto from = static_cast<std::size_t>(first - order_.begin());
    const auto to = static_cast<std::size_t>(last - order_.begin());
    return {static_cast<int>(lowestIn(from, to)), static_cast<int>(to - from)};
}

std::uint32_t PrefixIndex::lowestIn(std::size_t from, std::size_t to) const
{
    const auto scan = [this](std::size_t a, std::size_t b) {
        return *std::min_element(order_.begin() + static_cast<std::ptrdiff_t>(a),
                                 order_.begin() + static_cast<std::ptrdiff_t>(b));
    };
    const std::size_t firstBlock = from / kBlock;
    const std::size_t lastBlock = (to - 1) / kBlock;
    if (firstBlock == lastBlock)
        return scan(from, to);
    std::uint32_t lowest =
        std::min(scan(from, (firstBlock + 1) * kBlock), scan(lastBlock * kBlock, to));
    // The whole blocks between: two runs of 2^k blocks that together cover them.
    if (firstBlock + 1 < lastBlock) {
        const std::size_t a = firstBlock + 1;
        const std::size_t blocks = lastBlock - a;
        const std::size_t k = static_cast<std::size_t>(std::bit_width(blocks)) - 1;
        const std::vector<std::uint32_t>& level = blockLowest_[k];
        lowest = std::min({lowest, level[a], level[lastBlock - (std::size_t{1} << k)]});
    }
    return lowest;
}

} // namespace skyvarna
