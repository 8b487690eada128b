// The one conversion between the rows' Windows-1251 bytes and Unicode text, without Qt,
// so that the window, the command line and the desktop's search share it.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna {

/// The bytes as UTF-16 text; every byte has a character, so nothing is lost.
std::u16string fromWindows1251(std::string_view bytes);

/// Appends the bytes to `utf8` as UTF-8 text, as fromWindows1251 reads them.
void appendAsUtf8(std::string& utf8, std::string_view bytes);

/// The UTF-16 text as bytes, one byte a character. A character that Windows-1251 lacks
/// (a lone surrogate half included) becomes the control byte 1Ah, which no row holds, so
/// it never matches a row.
std::string toWindows1251(std::u16string_view text);

} // namespace skyvarna
