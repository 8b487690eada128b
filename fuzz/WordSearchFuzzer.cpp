// Fuzzes the word search against reading every row: on three random tables of short
// rows drawn from few bytes (letters of both cases, a digit, the blank, punctuation, the
// no-break space, a Cyrillic letter and 1Ah), the rows that the word index leads the
// search to, and their order, must be those that judging every row with matchOf gives.
// The texts then go through the accent fold as UTF-8, which must keep ASCII as it is.
#include "core/AccentFold.h"
#include "core/WordSearch.h"
#include "fuzz/FuzzCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

namespace {

constexpr char kAlphabet[] = {'a', 'A', 'b',    'B',    '1',    ' ',   '-',
                              ':', ',', '\xA0', '\xE0', '\xC0', '\x1A'};

std::string pickText(FuzzedDataProvider& input, int maxLength)
{
    std::string text(static_cast<std::size_t>(input.ConsumeIntegralInRange(0, maxLength)), ' ');
    for (char& c : text)
        c = kAlphabet[input.ConsumeIntegralInRange<std::size_t>(0, sizeof kAlphabet - 1)];
    return text;
}

skyvarna::Table pickTable(FuzzedDataProvider& input)
{
    std::vector<std::string> rows(static_cast<std::size_t>(input.ConsumeIntegralInRange(0, 60)));
    for (std::string& row : rows)
        row = pickText(input, 12);
    return skyvarna::Table(std::move(rows));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace skyvarna;
    FuzzedDataProvider input(data, size);
    ReferenceTables tables;
    tables.codeTable = pickTable(input);
    tables.nameTable = pickTable(input);
    tables.airlineTable = pickTable(input);
    while (input.remaining_bytes() > 0) {
        const std::string text = pickText(input, 8);
        std::array<std::vector<FoundRow>, 3> kinds;
        for (const Mode mode : {Mode::ByCode, Mode::ByName, Mode::Airline}) {
            const Table& table = tableOf(tables, mode);
            for (int row = 0; row < table.count(); ++row)
                if (const std::optional<Match> match = matchOf(mode, table.row(row), text))
                    kinds[static_cast<std::size_t>(*match)].push_back({mode, row});
        }
        std::vector<FoundRow> everyRow;
        for (const std::vector<FoundRow>& kind : kinds)
            everyRow.insert(everyRow.end(), kind.begin(), kind.end());
        FUZZ_CHECK(wordSearch(tables, std::nullopt, text, 1'000) == everyRow);

        const std::string utf8 = input.ConsumeRandomLengthString(16);
        const std::string folded = foldAccents(utf8);
        bool ascii = true;
        for (const char c : utf8)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        FUZZ_CHECK(!ascii || folded == utf8);
    }
    return 0;
}
