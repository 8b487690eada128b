// The terms of a text, the words of a row, and the rows in the order of their match.
#include "core/WordSearch.h"

#include "core/RowParts.h"
#include "core/UpperText.h"

#include <array>

namespace skyvarna {

namespace {

constexpr Mode kModes[] = {Mode::ByCode, Mode::ByName, Mode::Airline};

// Letters and digits make words. Every byte from 80h on but the no-break space counts as
// a letter, and so does 1Ah, which stands for a character Windows-1251 lacks: a text in
// another script then holds terms that no row begins, instead of none.
bool wordByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
           (b >= 0x80 && b != 0xA0) || b == 0x1A;
}

// The words of a text, in order, as views into it.
class Words
{
public:
    explicit Words(std::string_view text) : text_(text) { skipGap(); }
    bool done() const { return at_ >= text_.size(); }
    std::string_view next()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && wordByte(text_[at_]))
            ++at_;
        const std::string_view word = text_.substr(start, at_ - start);
        skipGap();
        return word;
    }

private:
    void skipGap()
    {
        while (at_ < text_.size() && !wordByte(text_[at_]))
            ++at_;
    }
    std::string_view text_;
    std::size_t at_ = 0;
};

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
    for (const Mode mode : kModes) {
        if (only && *only != mode)
            continue;
        const std::span<const std::string_view> rows = tableOf(tables, mode).rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (const std::optional<Match> match = matchOf(mode, rows[i], text))
                kinds[static_cast<std::size_t>(*match)].push_back({mode, static_cast<int>(i)});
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
