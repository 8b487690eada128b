// The type-ahead text and its 500 ms pause, at the times the test types.
#include "core/TypeAhead.h"

#include "tests/support/LookupFixture.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

using namespace std::chrono_literals;

class TypeAheadTest : public ::testing::Test
{
protected:
    TypeAheadTest() { rows.replaceRows(fixture::codeTable()); }

    /// Types `byte` `after` the previous character.
    int type(char byte, std::chrono::milliseconds after = 0ms)
    {
        now += after;
        return typeAhead.type(byte, now, rows);
    }

    ResultListModel rows;
    TypeAhead::Time now{1h};
    TypeAhead typeAhead;
};

TEST_F(TypeAheadTest, LettersTypedQuicklyFindTheFirstRowBeginningWithAllOfThem)
{
    EXPECT_EQ(type('f'), 21);        // FLR
    EXPECT_EQ(type('r', 499ms), 22); // FRA
    EXPECT_EQ(type('O', 100ms), 25); // FRO, case ignored
    EXPECT_EQ(type('x', 10ms), -1);  // FROX begins no row
    EXPECT_EQ(type('\b', 10ms), 25); // back to FRO
}

TEST_F(TypeAheadTest, APauseOf500MillisecondsStartsTheTextAfresh)
{
    const struct
    {
        std::chrono::milliseconds pause;
        char second;
        int row;
    } cases[] = {
        {500ms, 'r', -1},  // "r" alone begins no row
        {500ms, 'z', 37},  // ZDH
        {499ms, 'z', -1},  // "fz" begins no row
        {2000ms, 'h', 29}, // HOU
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        EXPECT_EQ(type('f', 1h), 21);
        EXPECT_EQ(type(c.second, c.pause), c.row);
    }
}

TEST_F(TypeAheadTest, BackspaceToAnEmptyTextGivesTheFirstRow)
{
    EXPECT_EQ(type('\b'), 0) << "nothing typed before";
    EXPECT_EQ(type('z', 1h), 37);
    EXPECT_EQ(type('\b', 1h), 0) << "after a pause the text is empty already";
    EXPECT_EQ(type('z', 1h), 37);
    EXPECT_EQ(type('\b', 10ms), 0) << "the only letter removed";
}

TEST_F(TypeAheadTest, BlanksNoBreakSpacesAndCyrillicAreComparedAsBytes)
{
    EXPECT_EQ(type('a', 1h), 0);
    EXPECT_EQ(type('q'), 17);
    EXPECT_EQ(type('j'), 17);
    EXPECT_EQ(type(' '), -1) << "AQJ is followed by a no-break space";
    EXPECT_EQ(type('\xE0', 1h), -1) << "no row begins with a Cyrillic letter";
    EXPECT_EQ(type('\x1A', 1h), -1);
}

} // namespace
} // namespace skyvarna
