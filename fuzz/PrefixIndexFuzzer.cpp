// Fuzzes the table's index of row beginnings against a plain scan of every row: for
// random texts on a random table of up to a few hundred short rows, long enough to
// span many of the index's blocks, the lowest-index row that begins with the folded text
// and the number of rows that do must be those the scan finds. The rows are drawn from
// few bytes, so that many of them share beginnings and stand apart in table order.
#include "core/Table.h"
#include "core/UpperText.h"
#include "fuzz/FuzzCheck.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Both cases of a Latin and a Cyrillic letter, the blank, the no-break space, a zero
// byte (which pads nothing) and the highest byte.
constexpr char kAlphabet[] = {'a', 'A', 'b', ' ', '\xA0', '\xE0', '\xC0', '\0', '\xFF'};

std::string pickText(FuzzedDataProvider& input, int maxLength)
{
    std::string text(static_cast<std::size_t>(input.ConsumeIntegralInRange(0, maxLength)), ' ');
    for (char& c : text)
        c = kAlphabet[input.ConsumeIntegralInRange<std::size_t>(0, sizeof kAlphabet - 1)];
    return text;
}

skyvarna::PrefixMatches scan(const skyvarna::Table& table, std::string_view text)
{
    const std::string folded = skyvarna::UpperText(text);
    skyvarna::PrefixMatches found;
    for (int i = table.count() - 1; i >= 0; --i) {
        const std::string_view row = table.row(i);
        if (row.size() >= text.size() &&
            skyvarna::UpperText(row.substr(0, text.size())) == folded) {
            found.lowest = i;
            ++found.count;
        }
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // Rows up to ten bytes long: longer than the eight bytes the index sorts by first.
    std::vector<std::string> rows(static_cast<std::size_t>(input.ConsumeIntegralInRange(0, 600)));
    for (std::string& row : rows)
        row = pickText(input, 10);
    const skyvarna::Table table(std::move(rows));
    while (input.remaining_bytes() > 0) {
        // Mostly the beginning of a row, so that most texts match.
        std::string text = pickText(input, 11);
        if (table.count() > 0 && input.ConsumeBool()) {
            const std::string_view row =
                table.row(input.ConsumeIntegralInRange(0, table.count() - 1));
            text = std::string(
                row.substr(0, input.ConsumeIntegralInRange<std::size_t>(0, row.size())));
        }
        const skyvarna::PrefixMatches expected = scan(table, text);
        const skyvarna::PrefixMatches found = table.rowsBeginningWith(text);
        FUZZ_CHECK(found.lowest == expected.lowest);
        FUZZ_CHECK(found.count == expected.count);
    }
    return 0;
}
