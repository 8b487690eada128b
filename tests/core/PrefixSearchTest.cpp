// One run of the search, row by row of its outcomes, on the 40-row fixture.
#include "tests/support/LookupFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

class PrefixSearchTest : public ::testing::Test
{
protected:
    PrefixSearchTest() { lookup.modes.windowShown(); }

    void expectShows(int selected, int top, const std::string& detail)
    {
        EXPECT_EQ(lookup.resultList.selectedRow(), selected);
        EXPECT_EQ(lookup.resultList.topRow(), top);
        EXPECT_EQ(lookup.detailLine.text(), detail);
    }
    std::string row(int index) { return std::string(lookup.resultList.rowText(index)); }

    fixture::Lookup lookup;
};

TEST_F(PrefixSearchTest, SelectsTheLowestMatchAndMakesItTheTopRow)
{
    struct Case
    {
        std::string text;
        int row;
    };
    const Case cases[] = {
        {"f", 21},     {"fr", 22},
        {"FR", 22},    {"Fr", 22},
        {"fR", 22},    {"FRA ", 22},
        {"aj", 7},     {"HOU", 29},
        {"mkk", 33},   {"MKK:", 33},
        {"pgv", 34},   {"aqj\xA0", 17},
        {"lkl :", 32}, {"ADQ : Kodiak, AK, USA ", 5},
        {"a", 0},      {"AQ", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lookup.searchBox.setText(c.text);
        expectShows(c.row, std::min(c.row, 40 - 15), row(c.row)); // the last page cannot scroll up
        EXPECT_FALSE(lookup.search.rowClickedLast());
    }
}

TEST_F(PrefixSearchTest, TextThatBeginsNoRowSelectsRowZeroAndReportsNothing)
{
    const std::string misses[] = {
        "FRA:", "AQJ ", "MKK ", "LKL : ", " AAE", "ADQ : Kodiak, AK, USA  ", std::string(200, 'A'),
        "\xE0", "HRB"};
    for (const std::string& text : misses) {
        SCOPED_TRACE(text);
        lookup.searchBox.setText("zr"); // somewhere else first
        lookup.searchBox.setText(text);
        expectShows(0, 0, "");
    }
}

TEST_F(PrefixSearchTest, EmptyTextSelectsRowZeroWithAnEmptyDetailLine)
{
    lookup.searchBox.setText("fr");
    lookup.clickRow(25);
    lookup.searchBox.setText("");
    expectShows(0, 0, "");
    EXPECT_TRUE(lookup.search.rowClickedLast()) << "an empty search leaves the click alone";
}

TEST_F(PrefixSearchTest, SelectingRowZeroAgainDoesNotScrollBackToTheTop)
{
    lookup.resultList.setTopRow(10); // row 0 stays selected, out of view
    lookup.searchBox.setText("nothing");
    expectShows(0, 10, "");
}

TEST_F(PrefixSearchTest, AMatchOnTheLastPageIsSelectedLowerDown)
{
    lookup.searchBox.setText("zth : zakinthos, greece : zakinthos  ");
    expectShows(39, 25, row(39));
    lookup.searchBox.setText("ZDH");
    expectShows(37, 25, row(37));
    lookup.searchBox.setText("zth : zakinthos, greece : zakinthos   ");
    expectShows(0, 0, "");
}

TEST_F(PrefixSearchTest, AfterAClickASingleMatchIsOnlyScrolledIntoView)
{
    lookup.type("A");
    lookup.type("Q");
    expectShows(17, 17, row(17));
    lookup.clickRow(20);
    EXPECT_TRUE(lookup.search.rowClickedLast());
    EXPECT_EQ(lookup.detailLine.text(), row(20));
    lookup.type("J");
    // Back to the top for row 0, then only far enough down to show the Aqaba row.
    expectShows(17, 17 - 14, row(17));
    EXPECT_FALSE(lookup.search.rowClickedLast());
}

TEST_F(PrefixSearchTest, AfterAClickSeveralMatchesScrollAsUsual)
{
    lookup.searchBox.setText("A");
    lookup.clickRow(30);
    lookup.type("Q");
    expectShows(17, 17, row(17));
    EXPECT_FALSE(lookup.search.rowClickedLast());
}

TEST_F(PrefixSearchTest, OnlyASearchWithAMatchConsumesTheClick)
{
    lookup.clickRow(3);
    lookup.searchBox.setText("QQQ");
    lookup.searchBox.setText("");
    EXPECT_TRUE(lookup.search.rowClickedLast());
    lookup.searchBox.setText("ZRH"); // the one match is only scrolled into view
    EXPECT_FALSE(lookup.search.rowClickedLast());
    expectShows(38, 38 - 14, row(38));
}

TEST_F(PrefixSearchTest, EveryClickSetsTheFlagAndShowsTheRow)
{
    lookup.clickRow(0); // the selected row itself
    EXPECT_TRUE(lookup.search.rowClickedLast());
    EXPECT_EQ(lookup.detailLine.text(), row(0));
    lookup.detailLine.setText("typed over");
    lookup.clickRow(12);
    EXPECT_EQ(lookup.detailLine.text(), row(12));
}

} // namespace
} // namespace skyvarna
