// The words' starts sorted into buckets by counting: one pass over the rows and one over
// their words, so that indexing costs about as much as one search without it.
#include "core/WordIndex.h"

#include "core/UpperText.h"
#include "core/Words.h"

#include <algorithm>

namespace skyvarna {

namespace {

constexpr std::size_t kBuckets = 4096;

} // namespace

std::size_t WordIndex::bucketOf(char first, char second)
{
    // The folded letters and digits are distinct in their low six bits.
    const auto low = [](char c) { return static_cast<std::size_t>(upperByte(c)) & 63u; };
    return low(first) << 6 | low(second);
}

WordIndex::WordIndex(std::span<const std::string_view> rows) : rows_(rows)
{
    struct Word
    {
        Start start;
        std::uint32_t bucket;
    };
    std::vector<Word> words;
    words.reserve(rows.size() * 8);
    std::vector<std::uint32_t> counts(kBuckets + 1, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view row = rows[r];
        for (Words each(row); !each.done();) {
            const std::size_t at = each.position();
            const std::string_view word = each.next();
            const auto bucket =
                static_cast<std::uint32_t>(bucketOf(word[0], word.size() > 1 ? word[1] : '\0'));
            words.push_back(
                {{static_cast<std::uint32_t>(r), static_cast<std::uint32_t>(at)}, bucket});
            ++counts[bucket + 1];
        }
    }
    for (std::size_t b = 1; b <= kBuckets; ++b)
        counts[b] += counts[b - 1];
    bucketBegin_ = counts;
    starts_.resize(words.size());
    for (const Word& word : words)
        starts_[counts[word.bucket]++] = word.start;
}

std::span<const WordIndex::Start> WordIndex::bucketFor(std::string_view term) const
{
    // A term of one byte begins words of every second byte: all are read.
    if (term.size() < 2)
        return starts_;
    const std::size_t b = bucketOf(term[0], term[1]);
    return std::span(starts_).subspan(bucketBegin_[b], bucketBegin_[b + 1] - bucketBegin_[b]);
}

std::size_t WordIndex::wordsToRead(std::string_view term) const
{
    return bucketFor(term).size();
}

std::vector<int> WordIndex::rowsWithWordBeginning(std::string_view term) const
{
    std::vector<int> found;
    if (term.empty())
        return found;
    for (const Start& start : bucketFor(term)) {
        const std::string_view rest = rows_[start.row].substr(start.offset);
        if (rest.size() < term.size() || compareFolded(rest.substr(0, term.size()), term) != 0)
            continue;
        // A bucket holds its words in table order: a row found twice was found just
        // before.
        if (found.empty() || found.back() != static_cast<int>(start.row))
            found.push_back(static_cast<int>(start.row));
    }
    // All the buckets, for a term of one byte, are in table order each but not together.
    if (term.size() < 2) {
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
    return found;
}

} // namespace skyvarna
