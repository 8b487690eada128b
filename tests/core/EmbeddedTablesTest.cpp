// The tables compiled into the program are the committed files, byte for byte: the same
// size and the same SHA-256 digest, so that a broken embedding step or a stale build
// fails here. Their figures (rows, forms, orders) are the generator's census's to check
// (tools/census.py, run among the tests).
#include "core/EmbeddedTables.h"

#include "tests/core/CommittedTables.h"
#include "tests/core/Sha256.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string_view>

namespace skyvarna {
namespace {

TEST(EmbeddedTablesTest, AreTheCommittedFilesBytes)
{
    const std::string_view embedded[] = {embedded::codeTableBytes(), embedded::nameTableBytes(),
                                         embedded::airlineTableBytes()};
    const auto committed = fixture::committedTables();
    ASSERT_EQ(committed.size(), std::size(embedded));
    for (std::size_t i = 0; i < committed.size(); ++i) {
        SCOPED_TRACE(committed[i].name);
        EXPECT_EQ(embedded[i].size(), committed[i].size);
        EXPECT_EQ(fixture::sha256Hex(embedded[i]), committed[i].sha256);
    }
}
} // namespace
} // namespace skyvarna
