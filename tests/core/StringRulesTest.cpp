// UpperText over every byte, and the position and copy rules with their clamping.
#include "core/StringRules.h"

#include "core/Table.h"
#include "core/UpperText.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(UpperText, FoldsExactlyTheSmallLatinAndCyrillicLetters)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const bool small = (b >= 0x61 && b <= 0x7A) || b >= 0xE0;
        const std::string byte(1, static_cast<char>(b));
        const std::string folded = UpperText(byte);
        ASSERT_EQ(folded.size(), 1u);
        EXPECT_EQ(static_cast<unsigned char>(folded[0]), small ? b - 0x20 : b);
    }
}

TEST(UpperText, KeepsLengthAndLeavesItsInputAlone)
{
    const std::string input("aQ\xA0z\xB8\xFF 1", 8);
    const std::string folded = UpperText(input);
    EXPECT_EQ(folded, std::string("AQ\xA0Z\xB8\xDF 1", 8));
    EXPECT_EQ(input, std::string("aQ\xA0z\xB8\xFF 1", 8));
    EXPECT_EQ(UpperText(""), "");
    EXPECT_EQ(UpperText(std::string("\0a", 2)), std::string("\0A", 2));
}

TEST(UpperText, ComparesFoldedTextsByteForByteAsUnsignedBytes)
{
    const struct
    {
        std::string a;
        std::string b;
        int sign;
    } cases[] = {
        {"", "", 0},
        {"fra", "FRA", 0},
        {"\xE0\xFF", "\xC0\xDF", 0},
        {"FR", "FRA", -1},
        {"", "a", -1},
        {"FRA", "FRB", -1},
        {"zakinthos  ", "ZAKINTHOS ", 1},
        // Past the first eight bytes, and a case difference before the one that decides.
        {"abcdefghijKlmnopq", "ABCDEFGHIJkLMNOPR", -1},
        {"abcdefghijklmnop1", "abcdefghijklmnop", 1},
        {"abcdefgh12345678x", "abcdefgh1234567Xx", -1},
        {"\xA0", " ", 1},
        {"\xB8", "\xA8", 1}, // small yo does not fold into capital yo
        {"\xFF", "z", 1},
        {std::string("a\0", 2), "a", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ((compareFolded(c.a, c.b) > 0) - (compareFolded(c.a, c.b) < 0), c.sign);
        EXPECT_EQ((compareFolded(c.b, c.a) > 0) - (compareFolded(c.b, c.a) < 0), -c.sign);
    }
}

TEST(StringRules, PositionIsCountedFromOneAndZeroWhenAbsent)
{
    struct Case
    {
        const char* needle;
        const char* text;
        std::size_t position;
    };
    const Case cases[] = {{"www", "LAN  www.lan.com/www", 6},
                          {"www", "Air NZ  airnz.co.nz/", 0},
                          {"\"", "\"C:\\b.exe\" -x", 1},
                          {"x", "", 0},
                          {"", "abc", 0},
                          {"WWW", "www.a", 0},
                          {"abc", "ab", 0},
                          {"c", "abc", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.needle) + " in " + c.text);
        EXPECT_EQ(positionOf(c.needle, c.text), c.position);
    }
}

TEST(StringRules, CopyClampsItsRange)
{
    struct Case
    {
        long long from;
        long long count;
        const char* result;
    };
    const Case cases[] = {{1, 3, "abc"}, {2, 2, "bc"}, {0, 2, "ab"}, {-5, 2, "ab"}, {3, 99, "cde"},
                          {5, 1, "e"},   {6, 1, ""},   {2, 0, ""},   {2, -1, ""},   {99, 5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "," + std::to_string(c.count));
        EXPECT_EQ(copyText("abcde", c.from, c.count), c.result);
    }
    EXPECT_EQ(copyText("", 1, 1), "");
}

TEST(Table, KeepsEveryByteAndTheOrder)
{
    const std::vector<std::string> rows = {"ZTH : Zakinthos  ", std::string("AQJ\xA0: Aqaba", 11),
                                           "AAE", "AAE"};
    const Table table(rows);
    EXPECT_EQ(table.count(), 4);
    EXPECT_EQ(table.copyRows(), rows);
    EXPECT_EQ(table.row(0), "ZTH : Zakinthos  ");
    const Table copy = table;
    EXPECT_EQ(copy.row(1), rows[1]);
}

TEST(Table, RowOutsideTheTableThrowsWithTheIndexInTheMessage)
{
    const Table table({"a", "b"});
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
