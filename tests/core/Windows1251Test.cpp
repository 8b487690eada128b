// The conversion between row bytes and Unicode text, held against Qt's own converter.
#include "core/Windows1251.h"

#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

QString shown(std::string_view bytes)
{
    return QString::fromStdU16String(fromWindows1251(bytes));
}

std::string bytesOf(const QString& text)
{
    return toWindows1251(text.toStdU16String());
}

TEST(Windows1251Test, EveryByteComesBackAsItWent)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString text = shown(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(bytesOf(text), all);
}

// The command line's UTF-8 is Qt's UTF-8 of the same characters, byte for byte, and
// appends to what is there.
TEST(Windows1251Test, EveryByteAsUtf8IsItsCharacterInUtf8)
{
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        std::string utf8 = "row: ";
        appendAsUtf8(utf8, std::string_view(&byte, 1));
        EXPECT_EQ(utf8, "row: " + shown(std::string_view(&byte, 1)).toStdString()) << b;
    }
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
        EXPECT_EQ(shown(c.bytes), c.text);
        EXPECT_EQ(bytesOf(c.text), c.bytes);
    }
}

// Qt's own converter (ICU's Windows-1251) is the reference for every byte and for every
// character, but for the invisible characters it drops: those, like every character
// without a byte, become 1Ah, so that a search text carrying one finds no row.
TEST(Windows1251Test, AgreesWithQtsConverterEverywhere)
{
    QStringDecoder decoder("windows-1251");
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        ASSERT_EQ(shown(std::string_view(&byte, 1)),
                  QString(decoder.decode(QByteArrayView(&byte, 1))))
            << b;
    }
    // A block of characters at a time, each followed by a line feed so that every
    // character's bytes stand apart (the surrogate halves on their own are tested below).
    QStringEncoder encoder("windows-1251");
    constexpr char32_t kBlock = 0x1000;
    for (char32_t first = 0; first <= 0x10FFFF; first += kBlock) {
        std::u32string block;
        block.reserve(2 * kBlock);
        for (char32_t c = first; c < first + kBlock; ++c) {
            if (!QChar::isSurrogate(c) && c != U'\n') {
                block.push_back(c);
                block.push_back(U'\n');
            }
        }
        const QString text = QString::fromUcs4(block.data(), static_cast<qsizetype>(block.size()));
        // Qt's bytes, each character's piece ending at its line feed; an empty piece is
        // a character Qt dropped.
        const QByteArray reference = encoder.encode(text);
        std::string expected;
        bool pieceEmpty = true;
        for (const char byte : reference) {
            if (byte == '\n' && pieceEmpty)
                expected += '\x1A';
            pieceEmpty = byte == '\n';
            expected += byte;
        }
        ASSERT_EQ(bytesOf(text), expected)
            << "in the block from U+" << std::hex << static_cast<unsigned>(first);
    }
    EXPECT_EQ(bytesOf(QStringLiteral("\n")), "\n");
}

TEST(Windows1251Test, ACharacterWithoutAByteBecomesOneControlByte)
{
    // CJK, an emoji outside the basic plane, a zero-width space, and each half of a pair
    // on its own.
    const QString texts[] = {QString::fromUtf16(u"a中b"), QString::fromUtf16(u"a😀b"),
                             QString::fromUtf16(u"a\u200Bb"),
                             QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
                             QStringLiteral("a") + QChar(0xDC00) + QStringLiteral("b")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(bytesOf(text), "a\x1A"
                                 "b");
    }
    // A first half with nothing after it, too.
    EXPECT_EQ(bytesOf(QStringLiteral("ab") + QChar(0xD800)), "ab\x1A");
}

} // namespace
} // namespace skyvarna
