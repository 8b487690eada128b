// The tables compiled into the program: the rows a search, a detail line or a web link
// meets where the order or the form of a row decides what happens.
#include "core/BuiltInTables.h"

#include "core/EmbeddedTables.h"
#include "core/UpperText.h"
#include "core/WebLinks.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skyvarna {
namespace {

const ReferenceTables& tables()
{
    static const ReferenceTables loaded = loadReferenceTables();
    return loaded;
}

// Indices of the rows that begin with `text`, folded as the search folds it.
std::vector<int> rowsBeginningWith(const Table& table, const std::string& text)
{
    const std::string prefix = UpperText(text);
    std::vector<int> hits;
    for (int i = 0; i < table.count(); ++i)
        if (UpperText(table.row(i)).rfind(prefix, 0) == 0)
            hits.push_back(i);
    return hits;
}

int indexOf(const Table& table, const std::string& row)
{
    for (int i = 0; i < table.count(); ++i)
        if (table.row(i) == row)
            return i;
    return -1;
}

std::string nameOf(std::string_view airlineRow)
{
    return std::string(airlineRow.substr(0, airlineRow.find("  ")));
}

TEST(BuiltInTablesTest, EveryRowIsPrintableText)
{
    for (const Table* table : {&tables().codeTable, &tables().nameTable, &tables().airlineTable}) {
        ASSERT_GT(table->count(), 0);
        for (const std::string_view row : table->rows()) {
            SCOPED_TRACE(std::string(row));
            EXPECT_FALSE(row.empty());
            for (char c : row) {
                const auto b = static_cast<unsigned char>(c);
                EXPECT_TRUE((b >= 0x20 && b <= 0x7E) || b == 0xA0);
            }
        }
    }
}

TEST(BuiltInTablesTest, RowsAreTheCompiledInBytesThemselvesInStoredOrder)
{
    const struct
    {
        const Table& table;
        std::string_view bytes;
    } cases[] = {{tables().codeTable, embedded::codeTableBytes()},
                 {tables().nameTable, embedded::nameTableBytes()},
                 {tables().airlineTable, embedded::airlineTableBytes()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.row(0));
        // Each row starts where the line before it ended, in the program's own bytes: no
        // row is a copy.
        const char* next = c.bytes.data();
        for (const std::string_view row : c.table.rows()) {
            ASSERT_EQ(row.data(), next);
            next += row.size() + 1;
        }
        EXPECT_EQ(next, c.bytes.data() + c.bytes.size());
    }
}

TEST(BuiltInTablesTest, PrefixesSelectTheRowsTheyMust)
{
    struct Case
    {
        const Table& table;
        std::string typed;
        int matches; // -1: any number of rows
        std::string firstRow;
    };
    const Table& code = tables().codeTable;
    const Table& name = tables().nameTable;
    const Case cases[] = {
        {code, "aae", -1, "AAE : Annaba, Algeria : Les Salines "},
        {code, "AQ", 2, "AQJ\xA0: Aqaba, Jordan : Aqaba "},
        {code, "AQJ", 1, "AQJ\xA0: Aqaba, Jordan : Aqaba "},
        {code, "AQJ\xA0", 1, "AQJ\xA0: Aqaba, Jordan : Aqaba "},
        {code, "AQJ ", 0, ""},
        {code, "LKL :", 1, "LKL :\xA0Lakselv, Norway "},
        {code, "LKL : ", 0, ""},
        {code, "MKK", 1, "MKK: Hoolehua, HI, USA : Municipal "},
        {code, "MKK:", 1, "MKK: Hoolehua, HI, USA : Municipal "},
        {code, "MKK ", 0, ""},
        {code, "HRB", 1, "HRBB : Harbin, China "},
        {code, "PGV", 1, "PGVPGV : Greenville, NC, USA "},
        {code, "ADQ : Kodiak, AK, USA ", 1, "ADQ : Kodiak, AK, USA "},
        {code, "ADQ : Kodiak, AK, USA  ", 0, ""},
        {code, "ZTH : Zakinthos, Greece : Zakinthos  ", 1, "ZTH : Zakinthos, Greece : Zakinthos  "},
        {code, "FRA:", 0, ""},
        {code, " ", 0, ""},
        {code, "IC", -1, "ICT : Wichita, KS, USA : Mid-Continent Airport"},
        {name, "aal", 2, "Aalborg, Denmark (AAL) - Aalborg"},
        {name, "Koln", 1, "Koln, see Cologne"},
        {name, "Saipan, Northern Mariana Islands (SPN) ", 0, ""},
        {name, "Saipan, Northern Mariana Islands (SPN)\xA0", 1,
         "Saipan, Northern Mariana Islands (SPN)\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<int> hits = rowsBeginningWith(c.table, c.typed);
        if (c.matches >= 0) {
            EXPECT_EQ(static_cast<int>(hits.size()), c.matches);
        }
        if (!c.firstRow.empty() && !hits.empty()) {
            EXPECT_EQ(c.table.row(hits.front()), c.firstRow);
        }
    }
}

TEST(BuiltInTablesTest, FrSelectsSevenRowsFromFrankfurtOn)
{
    const std::vector<int> hits = rowsBeginningWith(tables().codeTable, "fr");
    ASSERT_EQ(hits.size(), 7u);
    EXPECT_EQ(hits.back() - hits.front(), 6);
    EXPECT_EQ(tables().codeTable.row(hits.front()).rfind("FRA : Frankfurt", 0), 0u);
}

TEST(BuiltInTablesTest, RowsThatStandEarlyAreSelectedFirst)
{
    const Table& code = tables().codeTable;
    EXPECT_EQ(rowsBeginningWith(code, "AJ").front(), 45);
    EXPECT_EQ(code.row(45), "AJN : Anjouan, Comoros ");
    EXPECT_EQ(code.row(46), "AJA : Ajaccio, Corsica, France : Campo Dell Oro ");
    EXPECT_EQ(rowsBeginningWith(code, "IC").front(), 684);
    EXPECT_EQ(code.row(685).substr(0, 6), "ICN : ");
    const int hdy = rowsBeginningWith(code, "HDY").front();
    EXPECT_EQ(code.row(hdy + 1).substr(0, 6), "HDS : ");
    const std::vector<int> tenerife = rowsBeginningWith(tables().nameTable, "Tenerife");
    ASSERT_EQ(tenerife.size(), 3u);
    EXPECT_EQ(tables().nameTable.row(tenerife.front()).rfind("Tenerife Sur,", 0), 0u);
}

TEST(BuiltInTablesTest, DoubledRowsAndNamesStandTogether)
{
    const Table& code = tables().codeTable;
    const std::vector<int> hou = rowsBeginningWith(code, "HOU");
    ASSERT_EQ(hou.size(), 2u);
    EXPECT_EQ(hou[1], hou[0] + 1);
    EXPECT_EQ(code.row(hou[0]), code.row(hou[1]));

    const Table& airlines = tables().airlineTable;
    const std::vector<int> angel = rowsBeginningWith(airlines, "Angel");
    ASSERT_EQ(angel.size(), 2u);
    EXPECT_EQ(nameOf(airlines.row(angel[0])), "Angel Airlines");
    EXPECT_EQ(nameOf(airlines.row(angel[1])), "Angel Airlines");
    EXPECT_NE(airlines.row(angel[0]), airlines.row(angel[1]));
}

TEST(BuiltInTablesTest, PlacesOutOfOrderStandWhereTheyDo)
{
    const Table& name = tables().nameTable;
    const auto place = [&](int i) { return name.row(i).substr(0, name.row(i).find(',')); };
    const auto first = [&](const std::string& p) { return rowsBeginningWith(name, p).front(); };
    const int dusseldorf = first("Dusseldorf,");
    EXPECT_EQ(place(dusseldorf + 1), "Dusseldorf");
    for (int i = dusseldorf + 2; i < dusseldorf + 9; ++i) {
        SCOPED_TRACE(name.row(i));
        const std::string start = UpperText(place(i).substr(0, 3));
        EXPECT_TRUE(start == "DUL" || start == "DUN" || start == "DUR");
    }
    EXPECT_EQ(place(first("Hanoi,") + 1), "Hannover");
    EXPECT_EQ(place(first("Karpathos,") + 1), "Karlsruhe Baden-Baden");
    const int portugal = indexOf(name, "Santa Maria, Portugal (SMA) Vila Do Porto Airport ");
    EXPECT_EQ(place(portugal - 1), "Santo Domingo");
    EXPECT_EQ(place(portugal - 2), "Santo Domingo");
    const int stDenis = first("St-Denis De La Reunion,");
    EXPECT_EQ(place(stDenis - 1), "St Croix Island");
    EXPECT_EQ(place(stDenis + 1), "St George");
    EXPECT_LT(first("Hamilton,"), first("Hamilton Island,"));
}

TEST(BuiltInTablesTest, AirlineOrderLeavesHyphensOut)
{
    const Table& airlines = tables().airlineTable;
    const auto at = [&](const std::string& n) {
        return rowsBeginningWith(airlines, n + "  ").front();
    };
    EXPECT_EQ(at("Aero-Condor"), at("Aerocondor") + 1);
    EXPECT_LT(at("Aerocaribe"), at("Aerocondor"));
    EXPECT_LT(at("Airfreight Express"), at("Air-India"));
    EXPECT_LT(at("Air-India"), at("Airkenya"));
    EXPECT_LT(at("Air Zimbabwe"), at("Airfreight Express"));
    const int bmi = at("bmi British Midland");
    EXPECT_EQ(UpperText(airlines.row(bmi - 1)).front(), 'B');
    EXPECT_EQ(UpperText(airlines.row(bmi + 3)).front(), 'B');
}

TEST(BuiltInTablesTest, AirlineAddressesHaveTheirShapes)
{
    struct Case
    {
        std::string name;
        std::string begins;
        int slash; // 1: ends in "/", 0: does not, -1: either
    };
    const Case cases[] = {
        {"AAA - Air Alps Aviation", "www.", -1},
        {"Aba Air", "www.", 0},
        {"Aerocondor", "www.", -1},
        {"Aero-Condor", "www.", -1},
        {"bmi British Midland", "www.", 1},
        {"Aerolineas Centrales de Colombia (ACES)", "www.", -1},
        {"Air New Zealand", "", 1},
        {"Canadian Western Airlines", "www", -1},
        {"LANExpress", "www", -1},
        {"Zircon Airways Benin", "www.", 1},
    };
    const Table& airlines = tables().airlineTable;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> hits = rowsBeginningWith(airlines, c.name + "  ");
        ASSERT_FALSE(hits.empty());
        const std::string row(airlines.row(hits.front()));
        const std::string address = row.substr(c.name.size() + 2);
        EXPECT_EQ(address.rfind(c.begins, 0), 0u);
        if (c.slash >= 0) {
            EXPECT_EQ(address.back() == '/', c.slash == 1);
        }
    }
    const auto address = [&](const std::string& n) {
        return AirlineURL(airlines.row(rowsBeginningWith(airlines, n + "  ").front()));
    };
    const std::string canadian = address("Canadian Western Airlines");
    EXPECT_TRUE(canadian[3] >= '0' && canadian[3] <= '9');
    EXPECT_NE(address("LANExpress").find("www", 1), std::string::npos);
    EXPECT_EQ(nameOf(airlines.row(airlines.count() - 1)), "Zircon Airways Benin");
}

// The first "www" of a row is always the start of its address: no name holds one.
TEST(BuiltInTablesTest, WebLinksStartAtTheAddress)
{
    int without = 0, twice = 0;
    for (const std::string_view row : tables().airlineTable.rows()) {
        SCOPED_TRACE(std::string(row));
        const std::string address(row.substr(row.find("  ") + 2));
        if (row.find("www") == std::string::npos) {
            ++without;
            continue;
        }
        EXPECT_EQ(AirlineURL(row), address);
        twice += address.find("www", 1) != std::string::npos;
    }
    EXPECT_EQ(without, 16);
    EXPECT_EQ(twice, 2);
}

TEST(BuiltInTablesTest, ExampleRowsStandVerbatim)
{
    const std::vector<std::string> code = {
        "AAE : Annaba, Algeria : Les Salines ",
        "ADQ : Kodiak, AK, USA ",
        "CGB : Cuiaba, Mato Grosso, Brazil : ",
        "BZV : Maya Maya, Congo : Maya Maya Airport",
        "IZO : Izumo, Japan",
        "TDD : Trinidad, Bolivia: ",
        "FLR : Florence, Italy: Firenze ",
        "ZDH : Basel , Switzerland :SBB Rr Station ",
        "AQJ\xA0: Aqaba, Jordan : Aqaba ",
        "LKL :\xA0Lakselv, Norway ",
        "YMX : Montreal, Quebec, Canada\xA0: Mirabel Airport ",
        "MKK: Hoolehua, HI, USA : Municipal ",
        "HRBB : Harbin, China ",
        "PGVPGV : Greenville, NC, USA ",
        "OWD : Norwood, MA, USA : Memorial Code: Owd ",
        "GMP : Gimpo International Airport, Seoul",
        "AJN : Anjouan, Comoros ",
        "ZTH : Zakinthos, Greece : Zakinthos  ",
        "PRN : Pristina. Kosovo ",
        "ICT : Wichita, KS, USA : Mid-Continent Airport",
    };
    const std::vector<std::string> name = {
        "Aalborg, Denmark (AAL) - Aalborg",
        "Aguadilla, PR, USA (BQN)",
        "Exeter, England, United Kingdom (EXT) - Exeter ",
        "Brussels, Belgium (BRU) ",
        "Saipan, Northern Mariana Islands (SPN)\xA0",
        "Wagga-Wagga, New South Wales, Australia (WGA) -Forest Hill",
        "Shanghai, China (PVG) Pudong Airport",
        "Shetland Islands /Shetland Isd, Scotland, UK (LSI) -",
        "Aldershot, Ontario, Canada ( Aldershot)",
        "Rostock - Laage -- (\xA0) Germany",
        "Koln, see Cologne",
        "Munchen see Munich",
        "Pasco, WA, USA - Tri-Cities Airport",
        "Antwerp, Belgium",
        "Basel Railways Station (ZDH), Switzerland",
        "Split, Croatia (Hrvatska) (SPU) - Split",
        "Singapore, (SIN) - Changi International Airport",
        "Zurich, Switzerland (ZRH) - Zurich",
        "Santa Maria, Portugal (SMA) Vila Do Porto Airport ",
    };
    for (const std::string& row : code)
        EXPECT_NE(indexOf(tables().codeTable, row), -1) << row;
    for (const std::string& row : name)
        EXPECT_NE(indexOf(tables().nameTable, row), -1) << row;
}

} // namespace
} // namespace skyvarna
