// The words of a row or of a typed text for the lookups outside the window: runs of
// letters and digits, divided by blanks and punctuation.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace skyvarna {

/// Letters and digits make words. Every byte from 80h on but the no-break space counts
/// as a letter, and so does 1Ah, which stands for a character Windows-1251 lacks: a text
/// in another script then holds terms that no row begins, instead of none. Folding with
/// UpperText keeps a byte's kind.
namespace detail {
// One entry per byte value: the index of the rows' words reads every byte of them.
inline constexpr std::array<bool, 256> kWordBytes = [] {
    std::array<bool, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                   (b >= 0x80 && b != 0xA0) || b == 0x1A;
    return table;
}();
} // namespace detail

constexpr bool isWordByte(char c)
{
    return detail::kWordBytes[static_cast<unsigned char>(c)];
}

/// The words of a text, in order, as views into it.
class Words
{
public:
    explicit Words(std::string_view text) : text_(text) { skipGap(); }
    bool done() const { return at_ >= text_.size(); }
    /// Where the next word starts in the text.
    std::size_t position() const { return at_; }
    std::string_view next()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && isWordByte(text_[at_]))
            ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        skipGap();
        return word;
    }

private:
    void skipGap()
    {
        while (at_ < text_.size() && !isWordByte(text_[at_]))
            ++at_;
    }
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace skyvarna
