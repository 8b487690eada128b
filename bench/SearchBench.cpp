// One run of the search on the windowless result list, for each table and a set of
// texts, beside a plain loop that compares the first bytes of every row with the folded
// text and does nothing else; and one word search of all three tables, as the desktop's
// search and the command line run it, beside a loop that only looks for the text's first
// term anywhere in the rows, folded beforehand; and the word index that the first word
// search of a table builds, beside folding every row once.
#include "bench/FloorComparison.h"
#include "core/BuiltInTables.h"
#include "core/PrefixSearch.h"
#include "core/UpperText.h"
#include "core/WordIndex.h"
#include "core/WordSearch.h"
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

void measureWordSearch(benchmark::State& state, const ReferenceTables& tables,
                       const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(wordSearch(tables, std::nullopt, text, 100));
}

void measureWordFloor(benchmark::State& state, const ReferenceTables& tables,
                      const std::string& text)
{
    std::vector<std::string> rows;
    for (const Table* table : {&tables.codeTable, &tables.nameTable, &tables.airlineTable})
        for (const std::string_view row : table->rows())
            rows.push_back(UpperText(row));
    const std::string term = UpperText(text.substr(0, text.find(' ')));
    for (auto _ : state) {
        int matches = 0;
        for (const std::string& row : rows)
            matches += row.find(term) != std::string::npos;
        benchmark::DoNotOptimize(matches);
    }
}

void addWordSearch(FloorComparison& comparison, const ReferenceTables& tables)
{
    const SearchText texts[] = {
        {"\"heathrow\"", "heathrow"},
        {"\"francisco san\"", "francisco san"},
        {"\"fra\", 100 rows", "fra"},
        {"no match", "zzq"},
    };
    for (const SearchText& text : texts)
        comparison.add(
            "word search " + text.name, 1.0,
            [&tables, text = text.text](benchmark::State& s) {
                measureWordSearch(s, tables, text);
            },
            [&tables, text = text.text](benchmark::State& s) { measureWordFloor(s, tables, text); },
            "a find of the first term in the folded rows");
    // What the first word search of a table pays once: its word index.
    comparison.add(
        "word index of the three tables", 3.0,
        [&tables](benchmark::State& s) {
            for (auto _ : s)
                for (const Table* table :
                     {&tables.codeTable, &tables.nameTable, &tables.airlineTable})
                    benchmark::DoNotOptimize(WordIndex(table->rows()));
        },
        [&tables](benchmark::State& s) {
            for (auto _ : s)
                for (const Table* table :
                     {&tables.codeTable, &tables.nameTable, &tables.airlineTable})
                    for (const std::string_view row : table->rows())
                        benchmark::DoNotOptimize(UpperText(row));
        },
        "folding every row");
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
    addWordSearch(comparison, tables);
    return comparison.run(argc, argv);
}
