// Stored table text comes back byte for byte: through the build's embedding step and
// through the split into rows.
#include "core/TableLoader.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace skyvarna::fixture {
std::string_view loaderFixtureBytes(); // tests/core/data/loader_fixture.txt, embedded
} // namespace skyvarna::fixture

namespace skyvarna {
namespace {

std::vector<std::string> rowsOf(const Table& table)
{
    return {table.rows().begin(), table.rows().end()};
}

TEST(TableLoaderTest, EmbeddedFileKeepsEveryByte)
{
    const std::vector<std::string> expected = {
        "ends in a blank ",         "ends in two blanks  ",
        "no-break\xA0space inside", "no-break space at the end\xA0",
        " ~ 20h and 7Eh ~",
    };
    EXPECT_EQ(rowsOf(tableOverLines(fixture::loaderFixtureBytes())), expected);
}

TEST(TableLoaderTest, SplitsAtLineFeedsOnly)
{
    struct Case
    {
        std::string_view bytes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"", {}},
        {"one\n", {"one"}},
        {"one", {"one"}},
        {"one\ntwo", {"one", "two"}},
        {"one\n\ntwo\n", {"one", "", "two"}},
        {"cr stays\r\n", {"cr stays\r"}},
        {"tab\tstays \n", {"tab\tstays "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bytes));
        EXPECT_EQ(rowsOf(tableOverLines(c.bytes)), c.rows);
    }
}

} // namespace
} // namespace skyvarna
