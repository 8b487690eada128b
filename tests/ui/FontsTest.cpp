// The window fonts: the built-in faces, one that does not load, the stand-in face where
// the bitmap face cannot be drawn, and a detail line that stays bold at every scale.
#include "ui/looks/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

struct FontCase
{
    const char* use;
    QFont font;
    const char* family;
    // As the font database reports it; 0 for the bitmap face, whose size the databases
    // report in their own ways: fontconfig its 13-pixel strike, in which the 11-pixel
    // characters stand as on Windows, Qt's FreeType database on Windows the size asked
    // for. Both draw the strike (TheWindowFaceAt1xIsDrawnFromItsBitmapStrike).
    int pixels;
    bool bold;
};

std::vector<FontCase> fontCases()
{
    return {
        {"window at 1x", windowFont(1.0), "MS Sans Serif", 0, false},
        {"window at 1.25x", windowFont(1.25), "Tahoma", 11, false},
        {"window at 2x", windowFont(2.0), "Tahoma", 11, false},
        {"control", controlFont(), "Tahoma", 11, false},
        {"detail", detailFont(), "Tahoma", 13, true},
        {"memo", memoFont(), "Tahoma", 9, false},
    };
}

TEST(Fonts, ResolveToTheBuiltInFacesWithTheirPixelSizes)
{
    for (const FontCase& c : fontCases()) {
        SCOPED_TRACE(c.use);
        const QFontInfo info(c.font);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
        if (c.pixels != 0) {
            EXPECT_EQ(info.pixelSize(), c.pixels);
        }
        EXPECT_EQ(info.bold(), c.bold);
    }
}

TEST(Fonts, TheBuiltInFacesAreAddedWithoutAnyInstalledFont)
{
    QFontDatabase::removeAllApplicationFonts();
    for (const char* family : {"MS Sans Serif", "Tahoma"}) {
        SCOPED_TRACE(family);
        if (QFontDatabase::hasFamily(QString::fromLatin1(family)))
            continue; // installed system-wide as well
        QFont font;
        font.setFamily(QString::fromLatin1(family));
        EXPECT_NE(QFontInfo(font).family(), QString::fromLatin1(family)) << "removed";
    }
    EXPECT_EQ(loadWindowFonts(), 2);
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")));
    EXPECT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Tahoma")));
    EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(QStringLiteral("Tahoma")));
}

std::vector<std::pair<QtMsgType, std::string>> messages;

void keepMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    messages.emplace_back(type, text.toStdString());
}

TEST(Fonts, AFaceThatDoesNotLoadIsToldAndStopsABuildWhoseFaultsStop)
{
    const QString missing = QStringLiteral(":/fonts/missing.ttf");
    const std::string message =
        "Skyvarna: the built-in font :/fonts/missing.ttf could not be loaded";
    if (SKYVARNA_FAULTS_STOP) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(addBuiltInFont(missing), message);
        return;
    }
    messages.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    const bool added = addBuiltInFont(missing);
    qInstallMessageHandler(before);
    EXPECT_FALSE(added);
    EXPECT_EQ(messages, (std::vector<std::pair<QtMsgType, std::string>>{{QtCriticalMsg, message}}));
}

/// `text` in black on white in `font`, at `ratio` device pixels a pixel.
QImage drawn(const QFont& font, const QString& text, qreal ratio)
{
    QImage image(QSize(400, 40) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 28), text);
    painter.end();
    return image;
}

/// How many pixels of `image` are in each of its greys: inked (darker than mid-grey),
/// and neither black nor white.
struct Greys
{
    int inked = 0;
    int between = 0;
};

Greys greys(const QImage& image)
{
    Greys found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            found.inked += grey < 128;
            found.between += grey != 0 && grey != 255;
        }
    return found;
}

int inkedPixels(const QFont& font, const QString& text, qreal ratio)
{
    return greys(drawn(font, text, ratio)).inked;
}

TEST(Fonts, TheWindowFaceAt1xIsDrawnFromItsBitmapStrike)
{
    // A bitmap strike is drawn pixel for pixel, black or white; an outline face is
    // smoothed at its edges.
    const Greys strike = greys(drawn(windowFont(1.0), QStringLiteral("Frankfurt, Germany"), 1.0));
    EXPECT_GT(strike.inked, 100);
    EXPECT_EQ(strike.between, 0);
}

TEST(Fonts, TheDetailFontIsBoldAtEveryScale)
{
    const QString row = QStringLiteral("FRA : Frankfurt, Germany : Frankfurt");
    QFont regular = detailFont();
    regular.setWeight(QFont::Normal);
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        const int bold = inkedPixels(detailFont(), row, ratio);
        const int plain = inkedPixels(regular, row, ratio);
        // Hinted at 1x, each 1-pixel stem becomes 2 pixels wide; unhinted above, each stem
        // grows by a fixed share of the size.
        EXPECT_GT(bold, plain * 6 / 5) << "bold inks at least a fifth more";
    }
}

} // namespace
} // namespace skyvarna
