// The program's only case fold, on Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna {

/// Folds one byte: a..z (61h..7Ah) and the small Cyrillic letters (E0h..FFh) are lowered
/// by 20h; every other byte, A0h and B8h among them, stays as it is.
constexpr char upperByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x61 && b <= 0x7A) || b >= 0xE0 ? static_cast<char>(b - 0x20) : c;
}

/// A copy of `text` with every byte folded by upperByte; always as long as `text`.
std::string UpperText(std::string_view text);

} // namespace skyvarna
