// The tables compiled into the program: every row loads as stored text.
#include "BuiltInTables.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(BuiltInTablesTest, EveryRowIsPrintableText)
{
    const ReferenceTables tables = loadReferenceTables();
    for (const Table* table : {&tables.codeTable, &tables.nameTable, &tables.airlineTable}) {
        ASSERT_GT(table->count(), 0);
        for (const std::string& row : table->copyRows()) {
            SCOPED_TRACE(row);
            EXPECT_FALSE(row.empty());
            for (char c : row) {
                const auto b = static_cast<unsigned char>(c);
                EXPECT_TRUE((b >= 0x20 && b <= 0x7E) || b == 0xA0);
            }
        }
    }
}

} // namespace
} // namespace skyvarna
