// The built-in pictures and the reader of their pixmap files.
#include "ui/looks/Pictures.h"

#include <QIcon>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

// Checks the built-in pictures at screen scales from 1 to 2, and the reader that turns the bytes
// of a binary pixmap into an image. The table of names and logical sizes drives two tests: one
// compares sizes at five scales, the other uses sharpness and difference to show that a 2x picture
// has detail of its own yet shows the same drawing as the 1x one. The reader gets byte strings
// held in memory, first well-formed ones, then malformed ones that must give a null image.
struct BuiltInPicture
{
    const char16_t* name;
    QSize size;
};

const BuiltInPicture kPictures[] = {
    {u"hullway", {175, 64}},     {u"keelnet", {168, 68}},      {u"seavox-banner", {157, 67}},
    {u"seavox-about", {92, 91}}, {u"skyvarna-icon", {48, 48}},
};

TEST(Pictures, EveryBuiltInPictureCoversItsSizeAtEveryScale)
{
    for (const BuiltInPicture& p : kPictures) {
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            SCOPED_TRACE(QString::fromUtf16(p.name).toStdString() + " at " + std::to_string(ratio));
            const QPixmap shown = picture(p.name, ratio);
            EXPECT_EQ(shown.devicePixelRatio(), ratio);
            // Fractions round to whole pixels: 175 by 64 at 1.25 is 218.75 by 80, so 219 by 80 is
            // expected.
            EXPECT_EQ(shown.size(), (QSizeF(p.size) * ratio).toSize()) << "in device pixels";
        }
    }
    EXPECT_TRUE(picture(u"missing", 1.0).isNull());
    EXPECT_TRUE(picture(u"missing", 2.0).isNull());
}

TEST(Pictures, TheIconComesInBothSizes)
{
    const QIcon icon = programIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(48, 48), QSize(96, 96)}));
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage shown = icon.pixmap(QSize(48, 48), ratio).toImage();
        // QImage's comparison also looks at the pixel format, so both sides are brought to the
        // same one first.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB888),
                  picture(u"skyvarna-icon", ratio).toImage().convertToFormat(QImage::Format_RGB888))
            << "the drawing for the ratio, not the other one scaled";
    }
}

/// How sharp `image` is: how many of its rows' neighbouring pixels differ in grey by a
/// hard step, counted per row. An enlarged picture spreads each step over more pixels.
double sharpness(const QImage& image)
{
    int steps = 0;
    // A row of greys 0, 255, 255, 0 counts 2; the softer 0, 60, 120, 180 counts none, as no step
    // passes 64.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 1; x < image.width(); ++x)
            steps += std::abs(qGray(image.pixel(x, y)) - qGray(image.pixel(x - 1, y))) > 64;
    return double(steps) / image.height();
}

/// The mean difference in grey between two pictures of one size.
double difference(const QImage& a, const QImage& b)
{
    double sum = 0;
    // Reads b at the coordinates of a, so b must be at least as large, and a must not be empty or
    // the mean is undefined.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.height() * a.width());
}

TEST(Pictures, The2xPicturesAreDrawnForTheirSizeNotEnlarged)
{
    for (const BuiltInPicture& p : kPictures) {
        SCOPED_TRACE(QString::fromUtf16(p.name).toStdString());
        const QImage oneX = picture(p.name, 1.0).toImage();
        const QImage twoX = picture(p.name, 2.0).toImage();
        ASSERT_EQ(twoX.size(), oneX.size() * 2);
        const QImage enlarged =
            oneX.scaled(twoX.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Both images have the 2x size, so width and row count weigh equally on the two figures.
        EXPECT_GT(sharpness(twoX), 2 * sharpness(enlarged)) << "sharper than the 1x enlarged";
        const QImage reduced =
            twoX.scaled(oneX.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(difference(reduced, oneX), 12) << "the same picture";
    }
}

TEST(Pictures, APixmapFileGivesItsPixelsRowByRow)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes, at which a plain C string would end. Each row is 6 bytes
    // and the next follows at once, whereas QImage may align its own rows.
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
    // The view measures each string up to its terminating zero, so the cases hold no zero bytes. A
    // 1 by 1 picture needs exactly three bytes after the header.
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
