// Windows-1251 through a table of its 64 characters between 80h and BFh. Below them the
// bytes are ASCII, above them the Cyrillic capitals and small letters in alphabet order.
// A table rather than Qt's converter, which opens an ICU converter at every call (at
// every row the list draws) and keeps ICU's conversion data in memory. It converts the
// same, but for the invisible characters ICU drops: they too become 1Ah, the byte no row
// holds, so that a search text carrying one matches nothing.
#include "core/Windows1251.h"

#include <algorithm>
#include <array>

namespace skyvarna {

namespace {

constexpr std::array<char16_t, 64> kCharactersFrom80 = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

constexpr char16_t kCapitalA = u'\u0410'; // the character of C0h
constexpr char kNoByte = '\x1A';

char16_t characterOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return static_cast<char16_t>(kCapitalA + (byte - 0xC0));
    return kCharactersFrom80[byte - 0x80];
}

char byteOf(char32_t character)
{
    if (character < 0x80)
        return static_cast<char>(character);
    if (character >= kCapitalA && character < kCapitalA + 64)
        return static_cast<char>(0xC0 + (character - kCapitalA));
    const auto* found = std::find(kCharactersFrom80.begin(), kCharactersFrom80.end(), character);
    return found == kCharactersFrom80.end()
               ? kNoByte
               : static_cast<char>(0x80 + (found - kCharactersFrom80.begin()));
}

} // namespace

std::u16string fromWindows1251(std::string_view bytes)
{
    std::u16string text(bytes.size(), u'\0');
    auto out = text.begin();
    for (const char byte : bytes)
        *out++ = characterOf(static_cast<unsigned char>(byte));
    return text;
}

void appendAsUtf8(std::string& utf8, std::string_view bytes)
{
    // Most rows are ASCII throughout, which UTF-8 keeps as it is.
    const auto ascii = std::find_if(bytes.begin(), bytes.end(), [](char byte) {
        return static_cast<unsigned char>(byte) >= 0x80;
    });
    utf8.append(bytes.begin(), ascii);
    bytes.remove_prefix(static_cast<std::size_t>(ascii - bytes.begin()));
    for (const char byte : bytes) {
        const char16_t character = characterOf(static_cast<unsigned char>(byte));
        if (character < 0x80) {
            utf8 += static_cast<char>(character);
        } else if (character < 0x800) {
            utf8 += static_cast<char>(0xC0 | (character >> 6));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (character >> 12));
            utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (character & 0x3F));
        }
    }
}

std::string toWindows1251(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // A character outside the basic plane is two code units; a lone half has no byte.
        const bool high = character >= 0xD800 && character < 0xDC00;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        // Even an invisible character (a zero-width space, a direction mark) becomes a
        // byte that no row holds, so that a text carrying one matches nothing.
        bytes += byteOf(character);
    }
    return bytes;
}

} // namespace skyvarna
