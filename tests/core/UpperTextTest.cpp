// UpperText over every byte, and the comparison of folded texts.
#include "core/UpperText.h"

#include <gtest/gtest.h>
#include <string>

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

} // namespace
} // namespace skyvarna
