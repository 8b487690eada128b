// What the user types, folded to the rows' letters: accents off the Latin letters, other
// scripts to the byte that no row holds. Windows folds only the letters that decompose.
#include "core/AccentFold.h"

#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

TEST(AccentFold, LatinLettersToTheirBaseLetters)
{
    struct Case
    {
        std::string utf8;
        std::string folded;
        bool icuOnly = false; ///< Windows's normaliser leaves it: no decomposition
    };
    const Case cases[] = {
        {"FRA", "FRA"},
        {"", ""},
        {"Z\u00FCrich", "Zurich"},
        {"Zu\u0308rich", "Zurich"}, // u and a combining diaeresis
        {"S\u00E3o Paulo", "Sao Paulo"},
        {"Krak\u00F3w", "Krakow"},
        {"M\u00E1laga", "Malaga"},
        {"M\u00FCnchen", "Munchen"},
        {"\u00D8rland", "Orland", true},
        {"Stra\u00DFe", "Strasse", true},
        {"\u0141\u00F3d\u017A", "Lodz", true},
        {"Cura\u00E7ao", "Curacao"},
        {"\u00C5re \u00C6r\u00F8", "Are AEro", true},
        {"O\u2019Hare", "O'Hare", true},
        {"Wagga\u2013Wagga", "Wagga-Wagga", true},
        // The no-break space is a character of the rows.
        {"AQJ\u00A0", "AQJ\xA0"},
        {"\u041C\u043E\u0441\u043A\u0432\u0430", "\xCC\xEE\xF1\xEA\xE2\xE0"},
        {"\u0391\u03B8\u03AE\u03BD\u03B1", "\x1A\x1A\x1A\x1A\x1A"},
        {"\u5317\u4EAC", "\x1A\x1A"},
        {"\U0001F600 z\u00FCrich", "\x1A zurich"},
        {"fra\xFF", "fra\x1A"},
        {"\xC3", "\x1A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
#ifdef _WIN32
        if (c.icuOnly)
            continue;
#endif
        EXPECT_EQ(foldAccents(c.utf8), c.folded);
    }
}

} // namespace
} // namespace skyvarna
