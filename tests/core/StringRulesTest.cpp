// The position and copy rules with their clamping.
#include "core/StringRules.h"

#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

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

} // namespace
} // namespace skyvarna
