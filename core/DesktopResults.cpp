// The desktop's results, their identifiers and their two lines.
#include "core/DesktopResults.h"

#include "core/RowsMatching.h"

#include <charconv>

namespace skyvarna {

namespace {

struct TableName
{
    Mode mode;
    std::string_view name;
};
constexpr TableName kTableNames[] = {
    {Mode::ByCode, "code"}, {Mode::ByName, "name"}, {Mode::Airline, "airline"}};

// The blank and the no-break space, which the rows hold around their marks.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\xA0'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<FoundRow> desktopResults(const ReferenceTables& tables, std::string_view text,
                                     std::size_t perTable)
{
    std::vector<FoundRow> found;
    if (text.size() < kShortestDesktopText)
        return found;
    for (const TableName& table : kTableNames)
        for (const int row : rowsMatching(tableOf(tables, table.mode), text, perTable))
            found.push_back({table.mode, row});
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

RowParts splitRow(Mode mode, std::string_view row)
{
    const std::string_view mark = mode == Mode::ByCode ? ":" : mode == Mode::ByName ? "," : "  ";
    const std::size_t at = row.find(mark);
    if (at == std::string_view::npos)
        return {trimmed(row), {}};
    return {trimmed(row.substr(0, at)), trimmed(row.substr(at + mark.size()))};
}

} // namespace skyvarna
