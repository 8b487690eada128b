// An index of the words of a table's rows for the word search: the rows in which a word
// begins with a term, without reading the other rows.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace skyvarna {

class WordIndex
{
public:
    /// Indexes `rows`, which must stay as they are while the index lives.
    explicit WordIndex(std::span<const std::string_view> rows);

    /// The rows, in table order and each once, in which a word (see Words) begins with
    /// `term`, letter case folded with UpperText; `term` is one word.
    std::vector<int> rowsWithWordBeginning(std::string_view term) const;

    /// How many words rowsWithWordBeginning reads for `term`: the fewer, the sooner it
    /// answers.
    std::size_t wordsToRead(std::string_view term) const;

private:
    struct Start
    {
        std::uint32_t row;
        std::uint32_t offset; ///< where the word starts in the row
    };
    /// The words of the same first two folded bytes share a bucket (a word of one byte has
    /// a zero for its second); buckets are shared by a few pairs, so each word is still
    /// compared.
    static std::size_t bucketOf(char first, char second);
    std::span<const Start> bucketFor(std::string_view term) const;

    std::span<const std::string_view> rows_;
    /// The words' starts bucket by bucket, each bucket in table order.
    std::vector<Start> starts_;
    /// Bucket b holds starts_[bucketBegin_[b], bucketBegin_[b + 1]).
    std::vector<std::uint32_t> bucketBegin_;
};

} // namespace skyvarna
