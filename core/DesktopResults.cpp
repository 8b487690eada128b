// The desktop's results, their identifiers and their two lines.
#include "core/DesktopResults.h"

#include "core/WordSearch.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace skyvarna {

namespace {

constexpr Mode kModes[] = {Mode::ByCode, Mode::ByName, Mode::Airline};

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
    return std::string(tableName(found.mode)) + ':' + std::to_string(found.row);
}

std::optional<FoundRow> parseResultId(const ReferenceTables& tables, std::string_view id)
{
    const std::size_t colon = id.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    for (const Mode mode : kModes) {
        if (id.substr(0, colon) != tableName(mode))
            continue;
        const std::string_view digits = id.substr(colon + 1);
        int row = -1;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), row);
        if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
            row < 0 || row >= tableOf(tables, mode).count())
            return std::nullopt;
        return FoundRow{mode, row};
    }
    return std::nullopt;
}

} // namespace skyvarna
