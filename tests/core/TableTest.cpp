// A table keeps its rows as given, and a row outside it throws the list's index error.
#include "core/Table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skyvarna {
namespace {

// Builds small tables, reads them back through the count, the row range and single rows, and
// checks the error for an index outside them. Duplicates and trailing blanks must survive, and a
// copy must give equal rows.
TEST(Table, KeepsEveryByteAndTheOrder)
{
    const std::vector<std::string> rows = {"ZTH : Zakinthos  ", std::string("AQJ\xA0: Aqaba", 11),
                                           "AAE", "AAE"};
    const Table table(rows);
    EXPECT_EQ(table.count(), 4);
    EXPECT_EQ(std::vector<std::string>(table.rows().begin(), table.rows().end()), rows);
    EXPECT_EQ(table.row(0), "ZTH : Zakinthos  ");
    const Table copy = table;
    EXPECT_EQ(copy.row(1), rows[1]);
}

TEST(Table, RowOutsideTheTableThrowsWithTheIndexInTheMessage)
{
    const Table table({"a", "b"});
    // With two rows, -1 and 2 lie just outside either end. A call that returns without throwing is
    // reported by ADD_FAILURE.
    for (int index : {-1, 2, 70000}) {
        try {
            (void)table.row(index);
            ADD_FAILURE() << index;
        } catch (const ListIndexError& error) {
            EXPECT_EQ(error.what(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
    EXPECT_EQ(Table().count(), 0);
}

} // namespace
} // namespace skyvarna
