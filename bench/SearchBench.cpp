// One run of the search on the windowless result list, for each table and a set of
// texts, beside a plain loop that compares the first bytes of every row with the folded
// text and does nothing else.
#include "bench/FloorComparison.h"
#include "core/BuiltInTables.h"
#include "core/PrefixSearch.h"
#include "core/UpperText.h"
#include "tests/support/ControlModels.h"
#include "tests/support/ResultListModel.h"

namespace skyvarna::bench {
namespace {

struct SearchText
{
    std::string name;
    std::string text;
};

// A text of about 100 KB, as if a document had been pasted into the search box.
std::string pastedText(const Table& table)
{
    std::string text;
    while (text.size() < 100 * 1024)
        text.append(table.row(0)).append("\r\n");
    return text;
}

void measureSearch(benchmark::State& state, const Table& table, const std::string& text)
{
    ResultListModel list;
    list.replaceRows(table);
    TextBoxModel detailLine;
    PrefixSearch search(list, detailLine);
    for (auto _ : state) {
        search.searchTextChanged(text);
        benchmark::ClobberMemory();
    }
}

// The first n bytes of `row` are those of `folded`: a plain byte loop that stops at the
// first difference, which on these rows is faster than a call of memcmp per row.
bool beginsWith(const std::string& row, const std::string& folded)
{
    if (row.size() < folded.size())
        return false;
    for (std::size_t k = 0; k < folded.size(); ++k) {
        if (row[k] != folded[k])
            return false;
    }
    return true;
}

void measureFloor(benchmark::State& state, const Table& table, const std::string& text)
{
    const std::vector<std::string> rows(table.rows().begin(), table.rows().end());
    const std::string folded = UpperText(text);
    for (auto _ : state) {
        int matches = 0;
        for (auto row = rows.rbegin(); row != rows.rend(); ++row)
            matches += beginsWith(*row, folded);
        benchmark::DoNotOptimize(matches);
    }
}

void addTable(FloorComparison& comparison, const std::string& name, const Table& table,
              const std::string& letter)
{
    const SearchText texts[] = {
        {'"' + letter + '"', letter},
        {"\"FRA\"", "FRA"},
        {"whole row", std::string(table.row(table.count() / 2))},
        {"no match", "FRA:"},
        {"100 KB paste", pastedText(table)},
    };
    for (const SearchText& text : texts) {
        comparison.add(
            "search " + name + " " + text.name, 2.0,
            [table, text = text.text](benchmark::State& s) { measureSearch(s, table, text); },
            [table, text = text.text](benchmark::State& s) { measureFloor(s, table, text); });
    }
}

} // namespace
} // namespace skyvarna::bench

int main(int argc, char** argv)
{
    using namespace skyvarna::bench;
    const skyvarna::ReferenceTables tables = skyvarna::loadReferenceTables();
    FloorComparison comparison;
    addTable(comparison, "code", tables.codeTable, "A");
    addTable(comparison, "name", tables.nameTable, "S");
    addTable(comparison, "airline", tables.airlineTable, "A");
    return comparison.run(argc, argv);
}
