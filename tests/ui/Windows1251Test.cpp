// The conversion between row bytes and shown text.
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(Windows1251Test, EveryByteComesBackAsItWent)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = fromWindows1251(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1251(text), all);
}

TEST(Windows1251Test, CyrillicAndTheNoBreakSpaceHaveTheirCharacters)
{
    const struct
    {
        std::string bytes;
        QString text;
    } cases[] = {
        {"\xC0\xFF", QString::fromUtf16(u"Ая")},
        {"\xA8\xB8", QString::fromUtf16(u"Ёё")},
        {"AQJ\xA0:", QString::fromUtf16(u"AQJ\u00A0:")},
        {"\x88", QString::fromUtf16(u"€")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(fromWindows1251(c.bytes), c.text);
        EXPECT_EQ(toWindows1251(c.text), c.bytes);
    }
}

TEST(Windows1251Test, ACharacterWithoutAByteBecomesOneControlByte)
{
    // CJK, an emoji outside the basic plane, and a lone surrogate.
    const QString texts[] = {QString::fromUtf16(u"a中b"), QString::fromUtf16(u"a😀b"),
                             QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(toWindows1251(text), "a\x1A"
                                       "b");
    }
}

} // namespace
} // namespace skyvarna
