// The program's only case fold, on Windows-1251 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace skyvarna {

namespace detail {
// One entry per byte value, so that folding is a load and not a chain of branches that
// mixed small and capital letters mispredict.
inline constexpr std::array<unsigned char, 256> kUpperBytes = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = static_cast<unsigned char>((b >= 0x61 && b <= 0x7A) || b >= 0xE0 ? b - 0x20 : b);
    return table;
}();
} // namespace detail

/// Folds one byte: a..z (61h..7Ah) and the small Cyrillic letters (E0h..FFh) are lowered
/// by 20h; every other byte, A0h and B8h among them, stays as it is.
constexpr char upperByte(char c)
{
    return static_cast<char>(detail::kUpperBytes[static_cast<unsigned char>(c)]);
}

/// A copy of `text` with every byte folded by upperByte; always as long as `text`.
std::string UpperText(std::string_view text);

/// UpperText(a) against UpperText(b), byte by byte as unsigned bytes, without building
/// either: negative, 0 or positive; a text that is the beginning of the other comes first.
/// Allocates nothing, so that a long pasted text costs nothing to fold.
int compareFolded(std::string_view a, std::string_view b);

} // namespace skyvarna
