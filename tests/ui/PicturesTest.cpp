// The built-in pictures and the reader of their pixmap files.
#include "Pictures.h"

#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

TEST(Pictures, EveryBuiltInPictureIsReadAtItsSize)
{
    const struct
    {
        const char16_t* name;
        QSize size;
    } pictures[] = {
        {u"hullway", {175, 64}},     {u"keelnet", {168, 68}},      {u"seavox-banner", {157, 67}},
        {u"seavox-about", {92, 91}}, {u"skyvarna-icon", {48, 48}},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(QString::fromUtf16(p.name).toStdString());
        EXPECT_EQ(picture(p.name).size(), p.size);
    }
    EXPECT_TRUE(picture(u"missing").isNull());
    EXPECT_EQ(programIcon().availableSizes(), QList<QSize>{QSize(48, 48)});
}

TEST(Pictures, APixmapFileGivesItsPixelsRowByRow)
{
    using namespace std::string_literals;
    const std::string file = "P6\n2 2\n255\n"s + // no row padding
                             "\xff\x00\x00\x00\xff\x00\x00\x00\xff\x10\x20\x30"s;
    const QImage image = portablePixmap(QByteArrayView(file.data(), qsizetype(file.size())));
    ASSERT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 0), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(1, 1), qRgb(0x10, 0x20, 0x30));

    const std::string spaced = "P6 1\t1\r\n255 abc";
    EXPECT_EQ(portablePixmap(QByteArrayView(spaced.data(), qsizetype(spaced.size()))).size(),
              QSize(1, 1))
        << "any white space between the fields";
}

TEST(Pictures, AnythingElseIsNoPicture)
{
    const char* const files[] = {
        "",
        "P6",
        "P3\n1 1\n255\nabc",      // text pixmap
        "P61 1\n255\nabc",        // no space after the magic number
        "P6\n1 1\n65535\nabcdef", // two bytes a channel
        "P6\n0 1\n255\n",         // no pixels
        "P6\n1 0\n255\n",
        "P6\n1 1\n255\nab",   // a byte short
        "P6\n1 1\n255\nabcd", // a byte over
        "P6\n1 1\n255abc",    // no space before the pixels
        "P6\n-1 1\n255\nabc",
        "P6\n1 x\n255\nabc",
        "P6\n99999999999 1\n255\n",
        "P6\n1 1\n",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(portablePixmap(QByteArrayView(file)).isNull());
    }
}

} // namespace
} // namespace skyvarna
