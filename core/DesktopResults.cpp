// The desktop's results, their identifiers and their two lines.
#include "core/DesktopResults.h"

#include "core/WordSearch.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace skyvarna {

namespace {

struct TableName
{
    Mode mode;
    std::string_view name;
};
constexpr TableName kTableNames[] = {
    {Mode::ByCode, "code"}, {Mode::ByName, "name"}, {Mode::Airline, "airline"}};

} // namespace

std::vector<FoundRow> desktopResults(const ReferenceTables& tables, std::string_view text,
                                     std::size_t limit)
{
    if (text.size() < kShortestDesktopText)
        return {};
    return wordSearch(tables, std::nullopt, text, limit);
}

std::vector<FoundRow> narrowedResults(const ReferenceTables& tables,
                                      std::span<const FoundRow> previous, std::string_view text,
                                      std::size_t limit)
{
    struct Ranked
    {
        Match match;
        FoundRow found;
    };
    std::vector<Ranked> ranked;
    if (text.size() >= kShortestDesktopText)
        for (const FoundRow& found : previous)
            if (const std::optional<Match> match =
                    matchOf(found.mode, tableOf(tables, found.mode).row(found.row), text))
                ranked.push_back({*match, found});
    // The modes stand in the order of their tables.
    const auto rank = [](const Ranked& r) {
        return std::tuple(r.match, r.found.mode, r.found.row);
    };
    std::sort(ranked.begin(), ranked.end(),
              [&](const Ranked& a, const Ranked& b) { return rank(a) < rank(b); });
    ranked.erase(std::unique(ranked.begin(), ranked.end(),
                             [](const Ranked& a, const Ranked& b) { return a.found == b.found; }),
                 ranked.end());
    std::vector<FoundRow> found;
    for (const Ranked& r : ranked) {
        if (found.size() == limit)
            break;
        found.push_back(r.found);
    }
    return found;
}

std::string resultId(FoundRow found)
{
    for (const TableName& table : kTableNames)
        if (table.mode == found.mode)
            return std::string(table.name) + ':' + std::to_string(found.row);
    return {};
}

std::optional<FoundRow> parseResultId(const ReferenceTables& tables, std::string_view id)
{
    const std::size_t colon = id.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    for (const TableName& table : kTableNames) {
        if (id.substr(0, colon) != table.name)
            continue;
        const std::string_view digits = id.substr(colon + 1);
        int row = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), row);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
            row < 0 || row >= tableOf(tables, table.mode).count())
            return std::nullopt;
        return FoundRow{table.mode, row};
    }
    return std::nullopt;
}

} // namespace skyvarna
