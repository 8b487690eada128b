// What the desktop's search is given: the rows a text finds and those a longer text keeps,
// identifiers that lead back to their rows, and each row as a name and a description.
#include "core/DesktopResults.h"

#include "core/BuiltInTables.h"
#include "tests/support/LookupFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skyvarna {
namespace {

TEST(DesktopResultsTest, TheWordSearchOfAllTablesUpToTheLimitAndNoneForASingleLetter)
{
    const fixture::Lookup lookup;
    struct Case
    {
        std::string text;
        std::size_t limit;
        std::vector<FoundRow> found;
    };
    const Case cases[] = {
        {"fr", 3, {{Mode::ByCode, 22}, {Mode::ByCode, 23}, {Mode::ByCode, 24}}},
        {"aal", 10, {{Mode::ByCode, 1}, {Mode::ByName, 0}, {Mode::ByName, 1}}},
        {"a", 10, {}},
        {"", 10, {}},
        {"zz", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(desktopResults(lookup.tables, c.text, c.limit), c.found);
    }
}

TEST(DesktopResultsTest, ANarrowedSearchKeepsThoseOfTheEarlierResultsThatStillMatchRanked)
{
    const ReferenceTables tables = loadReferenceTables();
    std::vector<FoundRow> earlier = desktopResults(tables, "francis", kMostDesktopResults);
    ASSERT_LT(earlier.size(), kMostDesktopResults);
    // Given in another order, and twice, they come back ranked, once each.
    std::reverse(earlier.begin(), earlier.end());
    earlier.push_back(earlier.front());
    const std::vector<FoundRow> sanFrancisco{{Mode::ByCode, 1445}, {Mode::ByName, 1509}};
    EXPECT_EQ(narrowedResults(tables, earlier, "francisco san", 100), sanFrancisco);
    EXPECT_EQ(narrowedResults(tables, earlier, "francisco san", 1),
              std::vector<FoundRow>{sanFrancisco.front()});
    EXPECT_EQ(narrowedResults(tables, earlier, "francis", 100),
              desktopResults(tables, "francis", kMostDesktopResults));
    // A row the earlier search did not give stays out, and a single letter finds none.
    EXPECT_EQ(narrowedResults(tables, sanFrancisco, "heathrow", 100), std::vector<FoundRow>{});
    EXPECT_EQ(narrowedResults(tables, sanFrancisco, "s", 100), std::vector<FoundRow>{});
}

TEST(DesktopResultsTest, AnIdentifierLeadsBackToItsRowAndNoOtherTextNamesARow)
{
    const ReferenceTables tables = loadReferenceTables();
    for (const Mode mode : {Mode::ByCode, Mode::ByName, Mode::Airline}) {
        const int last = tableOf(tables, mode).count() - 1;
        for (const int row : {0, 1, last}) {
            const FoundRow found{mode, row};
            EXPECT_EQ(parseResultId(tables, resultId(found)), found) << resultId(found);
        }
    }
    EXPECT_EQ(resultId({Mode::ByCode, 684}), "code:684");
    EXPECT_EQ(resultId({Mode::ByName, 0}), "name:0");
    EXPECT_EQ(resultId({Mode::Airline, 706}), "airline:706");
    for (const char* id :
         {"code:1947", "name:1918", "airline:707", "code:-1", "code:", "code", "code:1x", "code: 1",
          "Code:1", "codes:1", ":1", "", "code:1:2", "code:99999999999999999999"})
        EXPECT_EQ(parseResultId(tables, id), std::nullopt) << id;
}

TEST(DesktopResultsTest, ARowIsCutAtItsTablesMarkWithTheBlanksAroundItLeftOff)
{
    struct Case
    {
        Mode mode;
        std::string row;
        std::string key;
        std::string rest;
    };
    const Case cases[] = {
        {Mode::ByCode, "FRA : Frankfurt, Germany : Frankfurt ", "FRA",
         "Frankfurt, Germany : Frankfurt"},
        {Mode::ByCode, "MKK: Hoolehua, HI, USA : Municipal ", "MKK",
         "Hoolehua, HI, USA : Municipal"},
        {Mode::ByCode, "AQJ\xA0: Aqaba, Jordan : Aqaba ", "AQJ", "Aqaba, Jordan : Aqaba"},
        {Mode::ByCode, "LKL :\xA0Lakselv, Norway ", "LKL", "Lakselv, Norway"},
        {Mode::ByCode, "IZO", "IZO", ""},
        {Mode::ByName, "Aalborg, Denmark (AAL) - Aalborg", "Aalborg", "Denmark (AAL) - Aalborg"},
        {Mode::ByName, "Munchen see Munich", "Munchen see Munich", ""},
        {Mode::ByName, "Basel , Switzerland", "Basel", "Switzerland"},
        {Mode::Airline, "AAA - Air Alps Aviation  www.airalps.at", "AAA - Air Alps Aviation",
         "www.airalps.at"},
        {Mode::Airline, "Air Two  airtwo.example/", "Air Two", "airtwo.example/"},
        {Mode::Airline, "Air Two airtwo.example/", "Air Two airtwo.example/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const RowParts parts = splitRow(c.mode, c.row);
        EXPECT_EQ(parts.key, c.key);
        EXPECT_EQ(parts.rest, c.rest);
    }
}

} // namespace
} // namespace skyvarna
