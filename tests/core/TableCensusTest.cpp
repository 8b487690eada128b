// Every figure of the three tables compiled into the program, against its stated value.
#include "BuiltInTables.h"
#include "TableFigures.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace skyvarna {
namespace {

struct Figure
{
    const char* name;
    const char* value;
};

// The stated figures: counts, first and last rows, lengths, variants, orders.
const Figure kFigures[] = {
    {"code: rows", "1947"},
    {"code: first row", "AAE : Annaba, Algeria : Les Salines "},
    {"code: last row", "ZTH : Zakinthos, Greece : Zakinthos  "},
    {"code: shortest row", "17"},
    {"code: longest row", "101"},
    {"code: total bytes", "82948"},
    {"code: rows holding A0", "6"},
    {"code: rows holding A0 twice", "0"},
    {"code: rows with other bytes", "0"},
    {"code: rows ending in a blank", "1866"},
    {"code variant: with airport name", "1483"},
    {"code variant: without airport name", "266"},
    {"code variant: empty airport name", "93"},
    {"code variant: with airport name, no final blank", "71"},
    {"code variant: without airport name, no final blank", "8"},
    {"code variant: colon after the place, nothing after it", "9"},
    {"code variant: colon after the place, with an airport name", "2"},
    {"code variant: second colon without the blank after it", "1"},
    {"code variant: no-break space before the first colon", "1"},
    {"code variant: no-break space after the first colon", "2"},
    {"code variant: no-break space before the second colon", "2"},
    {"code variant: colon directly after the code", "1"},
    {"code variant: four-letter code", "3"},
    {"code variant: code written twice", "2"},
    {"code variant: further colon inside the airport name", "2"},
    {"code variant: two final blanks", "1"},
    {"code: rows of no variant", "0"},
    {"code: rows of two variants", "0"},
    {"code: places with one comma", "934"},
    {"code: places with two commas", "1010"},
    {"code: places without a comma", "3"},
    {"code: United States places", "537"},
    {"code: rows holding ' : '", "1946"},
    {"code: rows beginning with three capitals and ' : '", "1938"},
    {"code: rows with a blank before a comma", "3"},
    {"code: different leading codes", "1943"},
    {"code: codes beginning two rows", "4"},
    {"code: codes beginning more than two rows", "0"},
    {"code: doubled codes standing apart", "0"},
    {"code: identical rows", "1"},
    {"code: rows greater than the next", "AJN>AJA, HDY>HDS, ICT>ICN"},
    {"code: index of the AJN row", "45"},
    {"code: index of the ICT row", "684"},
    {"name: rows", "1918"},
    {"name: first row", "Aalborg, Denmark (AAL) - Aalborg"},
    {"name: last row", "Zurich, Switzerland (ZRH) - Zurich"},
    {"name: shortest row", "13"},
    {"name: longest row", "98"},
    {"name: total bytes", "78191"},
    {"name: rows holding A0", "9"},
    {"name: rows holding A0 twice", "0"},
    {"name: rows with other bytes", "0"},
    {"name: rows ending in a blank", "21"},
    {"name: rows ending in A0", "1"},
    {"name variant: with airport name", "1472"},
    {"name variant: without airport name", "369"},
    {"name variant: final blank after the airport name", "10"},
    {"name variant: final blank after the code", "7"},
    {"name variant: final no-break space after the code", "1"},
    {"name variant: hyphen directly before the airport name", "10"},
    {"name variant: no hyphen", "4"},
    {"name variant: hyphen with nothing after it", "1"},
    {"name variant: no code: a blank and the place name", "5"},
    {"name variant: no code: a lone blank", "1"},
    {"name variant: no code: a no-break space", "2"},
    {"name variant: blank before the code", "1"},
    {"name variant: cross-reference", "6"},
    {"name variant: place and airport name without code", "6"},
    {"name variant: place only", "22"},
    {"name variant: code inside the place", "1"},
    {"name: rows of no variant", "0"},
    {"name: rows of two variants", "0"},
    {"name: rows with a code", "1876"},
    {"name: rows without a code", "42"},
    {"name: different codes", "1869"},
    {"name: codes in two rows", "7"},
    {"name: codes in more than two rows", "0"},
    {"name: parenthesised word before the code", "5"},
    {"name: parenthesised group after the code", "2"},
    {"name: different place names", "1774"},
    {"name: place names of more than one row", "112"},
    {"name: rows of those place names", "256"},
    {"name: largest place-name group", "LONDON 7"},
    {"name: place names standing apart", "SANTA MARIA"},
    {"name: neighbours with equal place names", "143"},
    {"name: of those, descending", "73"},
    {"name: of those, ascending", "70"},
    {"name: neighbours descending in byte order", "92"},
    {"name: place names smaller than the one before",
     "Duluth, Hannover, Karlsruhe Baden-Baden, Santa Maria, St George, Tenerife"},
    {"name: rows out of place-name order", "7"},
    {"airline: rows", "707"},
    {"airline: first name", "AAA - Air Alps Aviation"},
    {"airline: last name", "Zircon Airways Benin"},
    {"airline: shortest row", "16"},
    {"airline: longest row", "103"},
    {"airline: total bytes", "26450"},
    {"airline: rows holding A0", "0"},
    {"airline: rows holding A0 twice", "0"},
    {"airline: rows with other bytes", "0"},
    {"airline: rows ending in a blank", "0"},
    {"airline: rows without exactly one double blank", "0"},
    {"airline: shortest name", "3"},
    {"airline: longest name", "41"},
    {"airline: shortest address", "7"},
    {"airline: longest address", "73"},
    {"airline: names holding www", "0"},
    {"airline: addresses holding a blank or a scheme", "0"},
    {"airline: addresses beginning with www and a dot", "689"},
    {"airline: addresses beginning with www and a digit", "1"},
    {"airline: addresses beginning with www and a comma", "1"},
    {"airline: rows without www", "16"},
    {"airline: addresses holding www twice", "2"},
    {"airline: addresses ending in /", "611"},
    {"airline: of those, beginning with www", "601"},
    {"airline: names with ' - '", "9"},
    {"airline: names ending in a parenthesised abbreviation", "3"},
    {"airline: names beginning with a small letter", "3"},
    {"airline: names in capitals only", "14"},
    {"airline: names in two rows", "6"},
    {"airline: names in more than two rows", "0"},
    {"airline: doubled names standing apart", "0"},
    {"airline: identical rows", "0"},
    {"airline: names smaller than the one before", "0"},
    {"airline: neighbours with equal names in the order", "7"},
    {"both: codes in both tables", "1843"},
    {"both: code-table codes not in the name table", "100"},
    {"both: name-table codes not in the code table", "26"},
    {"both: longer codes", "5"},
    {"both: longer codes whose first three letters are in the name table", "5"},
    {"both: shared codes whose place reads differently", "24"},
};

TEST(TableCensusTest, EveryFigureHasItsStatedValue)
{
    const auto figures = census::tableFigures(loadReferenceTables());
    for (const Figure& f : kFigures) {
        const auto it = figures.find(f.name);
        ASSERT_NE(it, figures.end()) << "no such figure: " << f.name;
        EXPECT_EQ(it->second, f.value) << "figure: " << f.name;
    }
}

TEST(TableCensusTest, EveryComputedFigureIsStated)
{
    std::set<std::string> stated;
    for (const Figure& f : kFigures)
        stated.insert(f.name);
    for (const auto& [name, value] : census::tableFigures(loadReferenceTables()))
        EXPECT_TRUE(stated.count(name)) << "figure without a stated value: " << name;
}

} // namespace
} // namespace skyvarna
