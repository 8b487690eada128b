// Sorting the folded rows, and the lowest index of a run of them.
#include "core/PrefixIndex.h"

#include "core/UpperText.h"

#include <algorithm>
#include <bit>

namespace skyvarna {

namespace {

// Runs of order_ that are scanned whole; the runs between them are looked up.
constexpr std::size_t kBlock = 64;

// The first eight folded bytes, the first in the highest place, a shorter text padded
// with zeros. Keys that differ order their texts as the whole folded texts do; equal keys
// leave it to the bytes after the eighth and to the lengths.
std::uint64_t sortKey(std::string_view text)
{
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < 8; ++k) {
        const auto byte = k < text.size() ? static_cast<unsigned char>(upperByte(text[k])) : 0u;
        key = key << 8 | byte;
    }
    return key;
}

} // namespace

PrefixIndex::PrefixIndex(std::span<const std::string_view> rows) : rows_(rows)
{
    order_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        order_[i] = {sortKey(rows[i]), static_cast<std::uint32_t>(i),
                     static_cast<std::uint32_t>(rows[i].size())};
    // Merging keeps to runs of neighbouring rows, which suits tables that are sorted
    // already, or nearly.
    std::stable_sort(order_.begin(), order_.end(), [rows](const Entry& a, const Entry& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return compareFolded(rows[a.row], rows[b.row]) < 0;
    });

    const std::size_t blocks = (order_.size() + kBlock - 1) / kBlock;
    if (blocks == 0)
        return;
    std::vector<std::uint32_t> lowest(blocks);
    for (std::size_t b = 0; b < blocks; ++b)
        lowest[b] = lowestIn(b * kBlock, std::min(order_.size(), (b + 1) * kBlock));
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
    if (text.empty())
        return order_.empty() ? PrefixMatches{} : PrefixMatches{0, static_cast<int>(order_.size())};
    const std::size_t n = text.size();
    const std::uint64_t textKey = sortKey(text);
    // Where the keys are equal, the row and the text share their first eight folded bytes
    // or the row is shorter and the text has zeros where the row's key is padded: then a
    // row shorter than the text is its beginning, and only the bytes after the eighth are
    // left to compare.
    const auto beforeText = [&](const Entry& entry) {
        if (entry.key != textKey)
            return entry.key < textKey;
        if (entry.length < n && entry.length <= 8)
            return true;
        return n > 8 && compareFolded(rows_[entry.row].substr(8), text.substr(8)) < 0;
    };
    // A row's beginning of the text's length against the text; for a text of up to eight
    // bytes the keys' first n bytes are that beginning, padded.
    const unsigned shift = n >= 8 ? 0u : static_cast<unsigned>(8 * (8 - n));
    const auto beginningNotAfterText = [&](const Entry& entry) {
        if (entry.key >> shift != textKey >> shift)
            return entry.key >> shift < textKey >> shift;
        if (n <= 8 || entry.length <= 8)
            return true;
        return compareFolded(rows_[entry.row].substr(8, n - 8), text.substr(8)) <= 0;
    };
    // The rows that do not sort before the text and whose beginning does not sort after
    // it: exactly those that begin with it.
    const auto first = std::partition_point(order_.begin(), order_.end(), beforeText);
    const auto last = std::partition_point(first, order_.end(), beginningNotAfterText);
    if (first == last)
        return {};
    const auto from = static_cast<std::size_t>(first - order_.begin());
    const auto to = static_cast<std::size_t>(last - order_.begin());
    return {static_cast<int>(lowestIn(from, to)), static_cast<int>(to - from)};
}

std::uint32_t PrefixIndex::lowestIn(std::size_t from, std::size_t to) const
{
    const auto scan = [this](std::size_t a, std::size_t b) {
        std::uint32_t lowest = order_[a].row;
        for (std::size_t i = a + 1; i < b; ++i)
            lowest = std::min(lowest, order_[i].row);
        return lowest;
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
