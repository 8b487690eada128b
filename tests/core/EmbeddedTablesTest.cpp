// The tables compiled into the program are the committed files, byte for byte, read
// from data/ as the test runs, so that a broken embedding step or a stale build fails
// here. Their figures (rows, forms, orders) are the generator's census's to check
// (tools/census.py, run among the tests).
#include "core/EmbeddedTables.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>

namespace skyvarna {
namespace {

std::string committedFile(const std::string& name)
{
    std::ifstream in(std::string(SKYVARNA_DATA_DIR "/") + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(EmbeddedTablesTest, AreTheCommittedFilesBytes)
{
    const struct
    {
        const char* file;
        std::string_view embedded;
    } tables[] = {
        {"code_table.txt", embedded::codeTableBytes()},
        {"name_table.txt", embedded::nameTableBytes()},
        {"airline_table.txt", embedded::airlineTableBytes()},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.file);
        const std::string committed = committedFile(table.file);
        ASSERT_FALSE(committed.empty());
        EXPECT_EQ(table.embedded.size(), committed.size());
        // Where they part, rather than both texts whole.
        const auto [at, _] = std::mismatch(table.embedded.begin(), table.embedded.end(),
                                           committed.begin(), committed.end());
        EXPECT_EQ(at, table.embedded.end()) << "differ from byte " << (at - table.embedded.begin());
    }
}

} // namespace
} // namespace skyvarna
