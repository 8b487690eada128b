// The rows a text finds outside the window: the window's own first row, then the later
// rows that begin with the text, on the fixture and on the built-in tables.
#include "core/RowsMatching.h"

#include "core/BuiltInTables.h"
#include "core/DesktopResults.h"
#include "core/UpperText.h"
#include "tests/support/LookupFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skyvarna {
namespace {

TEST(RowsMatchingTest, FindsTheWindowsRowFirstThenTheLaterMatchesUpToTheLimit)
{
    const Table table = fixture::codeTable();
    struct Case
    {
        std::string text;
        std::size_t limit;
        std::vector<int> rows;
    };
    const Case cases[] = {
        {"fr", 10, {22, 23, 24, 25, 26, 27, 28}},
        {"FR", 3, {22, 23, 24}},
        {"fRa ", 10, {22}},
        {"aj", 10, {7, 8}}, // the early AJN row, then AJA after it
        {"HOU", 10, {29, 30}},
        {"aqj\xA0", 10, {17}},
        {"AQJ ", 10, {}}, // a no-break space is no blank
        {" fra", 10, {}},
        {"FRA:", 10, {}},
        {"ADQ : Kodiak, AK, USA ", 10, {5}},
        {"ADQ : Kodiak, AK, USA  ", 10, {}},
        {"", 10, {}},
        {"fr", 0, {}},
        {std::string(100 * 1024, 'F'), 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + " limit " + std::to_string(c.limit));
        EXPECT_EQ(rowsMatching(table, c.text, c.limit), c.rows);
    }
}

// Every beginning of every row of the three tables, of one to five bytes and in both
// letter cases: the first row found is the one the search box selects, and the rest are
// all the later rows that begin with the text, in order.
TEST(RowsMatchingTest, OnTheBuiltInTablesTheFirstRowIsTheOneTheSearchBoxSelects)
{
    fixture::Lookup lookup;
    const ReferenceTables tables = loadReferenceTables();
    for (const Mode mode : {Mode::ByCode, Mode::ByName, Mode::Airline}) {
        const Table& table = tableOf(tables, mode);
        lookup.resultList.replaceRows(table);
        for (const std::string_view row : table.rows()) {
            for (std::size_t n = 1; n <= 5 && n <= row.size(); ++n) {
                std::string text(row.substr(0, n));
                if (n % 2 == 0)
                    text = UpperText(text);
                SCOPED_TRACE(text);
                const std::vector<int> found = rowsMatching(table, text, 100000);
                lookup.search.searchTextChanged(text);
                ASSERT_FALSE(found.empty());
                ASSERT_EQ(found.front(), lookup.resultList.selectedRow());
                std::vector<int> later;
                for (int i = found.front(); i < table.count(); ++i)
                    if (UpperText(table.row(i).substr(0, n)) == UpperText(text))
                        later.push_back(i);
                ASSERT_EQ(found, later);
            }
        }
    }
}

} // namespace
} // namespace skyvarna
