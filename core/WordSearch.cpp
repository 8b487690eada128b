// The terms of a text, the words of a row, and the rows in the order of their match.
#include "core/WordSearch.h"

#include "core/RowParts.h"
#include "core/RowsMatching.h"
#include "core/UpperText.h"
#include "core/Words.h"

#include <algorithm>
#include <array>

namespace skyvarna {

namespace {

constexpr Mode kModes[] = {Mode::ByCode, Mode::ByName, Mode::Airline};

bool beginsWithFolded(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && compareFolded(text.substr(0, start.size()), start) == 0;
}

// The terms, in order, begin the key's words: all but the last are its first words
// whole, the last begins the word after them.
bool keyBeginsWith(std::string_view key, std::string_view text)
{
    Words keyWords(key);
    Words terms(text);
    while (!terms.done()) {
        const std::string_view term = terms.next();
        if (keyWords.done())
            return false;
        const std::string_view word = keyWords.next();
        if (terms.done() ? !beginsWithFolded(word, term) : compareFolded(word, term) != 0)
            return false;
    }
    return true;
}

bool holdsWords(std::string_view row, std::string_view text)
{
    Words terms(text);
    while (!terms.done()) {
        const std::string_view term = terms.next();
        bool found = false;
        for (Words words(row); !found && !words.done();)
            found = beginsWithFolded(words.next(), term);
        if (!found)
            return false;
    }
    return true;
}

} // namespace

std::optional<Match> matchOf(Mode mode, std::string_view row, std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    if (beginsWithFolded(row, text))
        return Match::Beginning;
    if (Words(text).done())
        return std::nullopt;
    if (keyBeginsWith(splitRow(mode, row).key, text))
        return Match::Key;
    if (holdsWords(row, text))
        return Match::Words;
    return std::nullopt;
}

std::vector<FoundRow> wordSearch(const ReferenceTables& tables, std::optional<Mode> only,
                                 std::string_view text, std::size_t limit)
{
    std::array<std::vector<FoundRow>, 3> kinds;
    std::vector<std::string_view> terms;
    for (Words each(text); !each.done();)
        terms.push_back(each.next());
    for (const Mode mode : kModes) {
        if (only && *only != mode)
            continue;
        const Table& table = tableOf(tables, mode);
        std::vector<int> candidates;
        if (terms.empty()) {
            // Without a term only the beginning can match.
            candidates = rowsMatching(table, text, static_cast<std::size_t>(table.count()));
        } else {
            // Every row that matches at all holds a word that begins with each term, the
            // rows that begin with the text too: the term with the fewest words to read
            // gives the rows that may.
            const WordIndex& words = table.words();
            const auto fewest = std::min_element(
                terms.begin(), terms.end(), [&](std::string_view a, std::string_view b) {
                    return words.wordsToRead(a) < words.wordsToRead(b);
                });
            candidates = words.rowsWithWordBeginning(*fewest);
        }
        for (const int row : candidates)
            if (const std::optional<Match> match = matchOf(mode, table.row(row), text))
                kinds[static_cast<std::size_t>(*match)].push_back({mode, row});
    }
    std::vector<FoundRow> found;
    for (const std::vector<FoundRow>& kind : kinds)
        for (const FoundRow& row : kind) {
            if (found.size() == limit)
                return found;
            found.push_back(row);
        }
    return found;
}

} // namespace skyvarna
