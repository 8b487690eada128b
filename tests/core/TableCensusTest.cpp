// Every figure of the three tables compiled into the program, against the value that
// data/table_figures.txt states for it (the file the generator checks its tables against).
#include "core/BuiltInTables.h"
#include "tests/core/TableFigures.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skyvarna {
namespace fixture {
std::string_view tableFiguresText(); // data/table_figures.txt, embedded
}
namespace {

// The value of a `name = value` line: a text in double quotes (without them) or a number.
std::optional<std::string> valueOf(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return std::string(value.substr(1, value.size() - 2));
    if (!value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos)
        return std::string(value);
    return std::nullopt;
}

// The stated figures by name; lines beginning with # are comments. A line of another shape,
// or a name stated twice, throws rather than let a figure go unchecked.
std::map<std::string, std::string> statedFigures(std::string_view text)
{
    std::map<std::string, std::string> stated;
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t sep = line.find(" = ");
        const auto value =
            sep == std::string_view::npos ? std::nullopt : valueOf(line.substr(sep + 3));
        if (!value || !stated.emplace(line.substr(0, sep), *value).second)
            throw std::invalid_argument("table_figures.txt line " + std::to_string(number) +
                                        ": not a new `name = value`: " + std::string(line));
    }
    return stated;
}

TEST(TableCensusTest, EveryFigureHasItsStatedValue)
{
    const auto figures = census::tableFigures(loadReferenceTables());
    for (const auto& [name, value] : statedFigures(fixture::tableFiguresText())) {
        const auto it = figures.find(name);
        ASSERT_NE(it, figures.end()) << "no such figure: " << name;
        EXPECT_EQ(it->second, value) << "figure: " << name;
    }
}

TEST(TableCensusTest, EveryComputedFigureIsStated)
{
    const auto stated = statedFigures(fixture::tableFiguresText());
    for (const auto& [name, value] : census::tableFigures(loadReferenceTables()))
        EXPECT_TRUE(stated.count(name)) << "figure without a stated value: " << name;
}

} // namespace
} // namespace skyvarna
