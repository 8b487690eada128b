// The search outside the window on the built-in tables: the rows the search box would
// select first, then those whose key begins with the text, then those that hold its
// words, and never a row where a term stands inside a word.
#include "core/WordSearch.h"

#include "core/BuiltInTables.h"
#include "core/RowsMatching.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skyvarna {
namespace {

constexpr Mode C = Mode::ByCode;
constexpr Mode N = Mode::ByName;
constexpr Mode A = Mode::Airline;

class WordSearchTest : public testing::Test
{
protected:
    static const ReferenceTables& tables()
    {
        static const ReferenceTables loaded = loadReferenceTables();
        return loaded;
    }
};

TEST_F(WordSearchTest, FindsByWordsInAnyOrderTheBeginningsFirst)
{
    struct Case
    {
        std::string text;
        std::vector<FoundRow> found;
    };
    const Case cases[] = {
        {"heathrow", {{C, 900}, {N, 956}}},
        {"HeathRow", {{C, 900}, {N, 956}}},
        {"francisco san", {{C, 1445}, {N, 1509}}},
        // The name row begins with it; the code row's key is SFO.
        {"san francisco", {{N, 1509}, {C, 1445}}},
        {"zurich", {{N, 1917}, {C, 1943}}},
        {"lhr", {{C, 900}, {N, 956}}},
        // "row" begins a word only in the rows of ROW: not Barrow, not Narrows.
        {"row", {{C, 1396}, {N, 1473}}},
        // The hyphen divides words: the key begins with both.
        {"wagga wagga", {{N, 1817}, {C, 1724}}},
        {"st denis", {{N, 1620}, {C, 1403}}},
        {"Munchen", {{N, 1144}}},
        {"krakow poland", {{C, 824}, {N, 853}}},
        {"poland krakow", {{C, 824}, {N, 853}}},
        {"", {}},
        {"   ", {}},
        {"-", {}},
        {"heathrowx", {}},
        {"eathrow", {}},
        {"heathrow paris", {}},
        {"\x1A\x1A", {}},
        {"\x1A\x1A london", {}},
        {"\xCC\xEE\xF1\xEA\xE2\xE0", {}}, // Москва
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wordSearch(tables(), std::nullopt, c.text, 100), c.found);
    }
}

TEST_F(WordSearchTest, KindsOfMatchComeInTheirOrderEachInTableOrder)
{
    // Air India Express begins with the text, Air-India's key does, and the rest hold the
    // words (an "Air..." word and "India").
    const std::vector<FoundRow> found = wordSearch(tables(), std::nullopt, "air india", 1000);
    ASSERT_GE(found.size(), 4u);
    EXPECT_EQ(found[0], (FoundRow{A, 66}));
    EXPECT_EQ(found[1], (FoundRow{A, 103}));
    for (std::size_t i = 2; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        const FoundRow& row = found[i];
        EXPECT_EQ(matchOf(row.mode, tableOf(tables(), row.mode).row(row.row), "air india"),
                  Match::Words);
        if (i > 2) {
            EXPECT_LT(std::pair(found[i - 1].mode, found[i - 1].row), std::pair(row.mode, row.row));
        }
    }
    // The beginnings are the rows the search box finds, in its order.
    for (const Mode mode : {C, N, A}) {
        const std::vector<int> beginnings = rowsMatching(tableOf(tables(), mode), "fr", 1000);
        const std::vector<FoundRow> inTable = wordSearch(tables(), mode, "fr", 1000);
        ASSERT_GT(inTable.size(), beginnings.size());
        for (std::size_t i = 0; i < beginnings.size(); ++i)
            EXPECT_EQ(inTable[i], (FoundRow{mode, beginnings[i]})) << i;
    }
}

TEST_F(WordSearchTest, OneTableOnlyAndAtMostTheLimit)
{
    EXPECT_EQ(wordSearch(tables(), N, "heathrow", 100), (std::vector<FoundRow>{{N, 956}}));
    EXPECT_EQ(wordSearch(tables(), A, "heathrow", 100), std::vector<FoundRow>{});
    const std::vector<FoundRow> all = wordSearch(tables(), std::nullopt, "sao paulo", 100);
    ASSERT_GT(all.size(), 3u);
    EXPECT_EQ(wordSearch(tables(), std::nullopt, "sao paulo", 3),
              std::vector<FoundRow>(all.begin(), all.begin() + 3));
    EXPECT_EQ(wordSearch(tables(), std::nullopt, "sao paulo", 0), std::vector<FoundRow>{});
}

TEST_F(WordSearchTest, TheWordIndexFindsWhatReadingEveryRowFinds)
{
    for (const char* text : {"a",   "S",   "fr",        "fra",  "san fr",  "x",      "1",  "19",
                             "a b", "-",   "  ",        "fra:", "AQJ\xA0", "o hare", "st", "\x1A",
                             "www", "com", "air india", "Koln", "LAX",     "usa ca", "zz", "q u"}) {
        SCOPED_TRACE(text);
        std::array<std::vector<FoundRow>, 3> kinds;
        for (const Mode mode : {C, N, A}) {
            const Table& table = tableOf(tables(), mode);
            for (int row = 0; row < table.count(); ++row)
                if (const std::optional<Match> match = matchOf(mode, table.row(row), text))
                    kinds[static_cast<std::size_t>(*match)].push_back({mode, row});
        }
        std::vector<FoundRow> everyRow;
        for (const std::vector<FoundRow>& kind : kinds)
            everyRow.insert(everyRow.end(), kind.begin(), kind.end());
        EXPECT_EQ(wordSearch(tables(), std::nullopt, text, 100'000), everyRow);
    }
}

TEST(MatchOf, SaysHowARowAnswersAText)
{
    struct Case
    {
        Mode mode;
        std::string row;
        std::string text;
        std::optional<Match> match;
    };
    const Case cases[] = {
        {C, "FRA : Frankfurt, Germany : Frankfurt ", "fra : f", Match::Beginning},
        {C, "FRA : Frankfurt, Germany : Frankfurt ", "FRA:", Match::Key},
        {C, "FRA : Frankfurt, Germany : Frankfurt ", "germ frank", Match::Words},
        {C, "AQJ\xA0: Aqaba, Jordan : Aqaba ", "AQJ\xA0", Match::Beginning},
        // The no-break space divides words, as a blank does.
        {C, "AQJ\xA0: Aqaba, Jordan : Aqaba ", "AQJ ", Match::Key},
        {N, "Split, Croatia (Hrvatska) (SPU) - Split", "hrvatska spu", Match::Words},
        {N, "Koln, see Cologne", "cologne", Match::Words},
        {N, "Koln, see Cologne", "ogne", std::nullopt},
        {A, "Air-India  www.airindia.com/", "air ind", Match::Key},
        {A, "Air-India  www.airindia.com/", "india", Match::Words},
        // The dots divide the address too.
        {A, "Air-India  www.airindia.com/", "airindia", Match::Words},
        {A, "Air-India  www.airindia.com/", "irindia", std::nullopt},
        {A, "Air-India  www.airindia.com/", "com", Match::Words},
        {A, "Air-India  www.airindia.com/", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row + " / " + c.text);
        EXPECT_EQ(matchOf(c.mode, c.row, c.text), c.match);
    }
}

} // namespace
} // namespace skyvarna
