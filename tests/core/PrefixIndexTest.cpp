// The rows that begin with a text, as the table's index finds them: the lowest index and
// how many, letter case folded, every other byte compared as it is.
#include "core/Table.h"
#include "core/UpperText.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace skyvarna {
namespace {

using namespace std::string_literals;

/// A text and the rows that begin with it: the lowest index (-1 for none) and how many.
struct MatchCase
{
    std::string text;
    int lowest;
    int count;
};

void expectMatches(const Table& table, std::span<const MatchCase> cases)
{
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.text);
        const PrefixMatches found = table.rowsBeginningWith(c.text);
        EXPECT_EQ(found.lowest, c.lowest);
        EXPECT_EQ(found.count, c.count);
    }
}

TEST(PrefixIndexTest, FindsTheLowestIndexAndTheCountOfRowsBeginningWithAText)
{
    const Table table({
        "Bb",         // 0
        "ab",         // 1
        "AB ",        // 2
        "a",          // 3
        "AB\xA0x",    // 4
        "\xE0\xE0",   // 5: small Cyrillic letters
        "ab",         // 6: the same as row 1
        "b",          // 7
        "a\0b"s,      // 8
        "abcdefghij", // 9: longer than the eight bytes sorted first
        "ABCDEFGHIk", // 10
        "\xFF",       // 11
    });
    const MatchCase cases[] = {
        {"", 0, 12},
        {"a", 1, 8},
        {"AB", 1, 6},
        {"ab ", 2, 1},
        {"ab\xA0", 4, 1},
        {"ab\xA0X", 4, 1},
        {"b", 0, 2},
        {"bB", 0, 1},
        {"c", -1, 0},
        {"\xC0", 5, 1},
        {"\xE0\xE0\xE0", -1, 0},
        {"a\0"s, 8, 1},
        {"a\0c"s, -1, 0},
        {"abcdefghi", 9, 2},
        {"abcdefghij", 9, 1},
        {"abcdefghijk", -1, 0},
        {"abcdefghiK", 10, 1},
        {"a ", -1, 0},
        {"\xA0", -1, 0},
        {"\xDF", 11, 1}, // FFh folds to DFh
        {"\xFF\xFF", -1, 0},
    };
    expectMatches(table, cases);
}

// The first eight bytes sort the rows at once; rows that share them are told apart by
// the rest, and by their lengths.
TEST(PrefixIndexTest, RowsSharingTheirFirstEightBytesAreToldApartByTheRest)
{
    const Table table({"abcdefghba", "abcdefghAAb", "abcdefgh", "abcdefghb"});
    const MatchCase cases[] = {
        {"abcdefg", 0, 4},      {"ABCDEFGH", 0, 4},    {"abcdefghA", 1, 1},
        {"abcdefghB", 0, 2},    {"abcdefghAAb", 1, 1}, {"abcdefghAAbb", -1, 0},
        {"abcdefghbaa", -1, 0}, {"abcdefghc", -1, 0},
    };
    expectMatches(table, cases);
}

TEST(PrefixIndexTest, NoRowBeginsWithAnythingInAnEmptyTable)
{
    const PrefixMatches found = Table().rowsBeginningWith("a");
    EXPECT_EQ(found.lowest, -1);
    EXPECT_EQ(found.count, 0);
}

// A table of thousands of short rows in no order, so that the rows of one beginning lie
// far apart among many blocks: the index gives what a scan of every row gives.
TEST(PrefixIndexTest, ALongUnorderedTableGivesWhatAScanGives)
{
    std::vector<std::string> rows;
    unsigned state = 12345;
    for (int i = 0; i < 5000; ++i) {
        std::string row;
        state = state * 1103515245 + 12345;
        for (unsigned length = 1 + (state >> 16) % 5; row.size() < length;) {
            state = state * 1103515245 + 12345;
            row += "abAB"[(state >> 16) % 4];
        }
        rows.push_back(row);
    }
    const Table table(rows);
    for (int i = 0; i < table.count(); i += 11) {
        for (std::size_t length = 0; length <= rows[static_cast<std::size_t>(i)].size() + 1;
             ++length) {
            const std::string text = rows[static_cast<std::size_t>(i)].substr(0, length) +
                                     (length > rows[static_cast<std::size_t>(i)].size() ? "a" : "");
            SCOPED_TRACE(text);
            PrefixMatches scanned;
            for (int j = table.count() - 1; j >= 0; --j) {
                if (UpperText(rows[static_cast<std::size_t>(j)]).starts_with(UpperText(text))) {
                    scanned.lowest = j;
                    ++scanned.count;
                }
            }
            const PrefixMatches found = table.rowsBeginningWith(text);
            ASSERT_EQ(found.lowest, scanned.lowest);
            ASSERT_EQ(found.count, scanned.count);
        }
    }
}

} // namespace
} // namespace skyvarna
