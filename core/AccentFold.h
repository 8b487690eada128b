// What the user types, made comparable with the rows: Unicode text to Windows-1251
// bytes, the Latin letters with diacritics folded to their base letters.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna {

/// `utf8` as Windows-1251 bytes, with every Latin letter folded to plain ASCII as ICU's
/// "Latin-ASCII" transliterator does (ü to u, ø to o, ß to ss, ł to l) and the typographic
/// quotes and dashes to their ASCII forms; the no-break space stays. A character that
/// Windows-1251 lacks (a Greek or CJK letter, a byte that is no UTF-8) becomes 1Ah, which
/// no row holds. ASCII comes back as it is without touching ICU, which is loaded at the
/// first text that needs it; where ICU cannot be loaded, every non-ASCII byte becomes 1Ah,
/// so that such a text quietly finds nothing. On Windows the system's normaliser takes
/// the diacritics off the letters that decompose (ü, é, ã, ç, å; not ø, ł, ß).
std::string foldAccents(std::string_view utf8);

} // namespace skyvarna
