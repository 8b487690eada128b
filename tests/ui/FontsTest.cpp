// The window fonts: the fonts-wine files when present, the system's sans otherwise.
#include "Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace skyvarna {
namespace {

struct FontCase
{
    const char* use;
    QFont font;
    const char* family;
    int pixels; // as the font database reports it
    bool bold;
};

std::vector<FontCase> fontCases()
{
    return {
        // A bitmap font: its 11-pixel characters stand in a 13-pixel cell, as on Windows.
        {"window", windowFont(), "MS Sans Serif", 13, false},
        {"control", controlFont(), "Tahoma", 11, false},
        {"detail", detailFont(), "Tahoma", 13, true},
        {"memo", memoFont(), "Tahoma", 9, false},
    };
}

bool wineFontsInstalled()
{
    return QDir(QString::fromLatin1(kWineFontDirectory)).exists(QStringLiteral("tahoma.ttf"));
}

TEST(Fonts, ResolveToTheWineFilesWithTheirPixelSizes)
{
    if (!wineFontsInstalled())
        GTEST_SKIP() << "fonts-wine is not installed";
    for (const FontCase& c : fontCases()) {
        SCOPED_TRACE(c.use);
        const QFontInfo info(c.font);
        EXPECT_EQ(info.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(info.pixelSize(), c.pixels);
        EXPECT_EQ(info.bold(), c.bold);
    }
}

TEST(Fonts, FallBackToTheSystemSansWithoutTheFiles)
{
    QFontDatabase::removeAllApplicationFonts();
    const QString systemSans =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    for (const FontCase& c : fontCases()) {
        SCOPED_TRACE(c.use);
        if (QFontDatabase::hasFamily(QString::fromLatin1(c.family)))
            continue; // installed system-wide: nothing to fall back from
        const QFontInfo info(c.font);
        EXPECT_EQ(info.family(), systemSans);
        EXPECT_EQ(info.pixelSize(), c.font.pixelSize());
        EXPECT_EQ(info.bold(), c.bold);
    }
    if (wineFontsInstalled()) {
        EXPECT_EQ(loadWindowFonts(), 2);
    }
}

TEST(Fonts, LoadingFromAFolderWithoutTheFilesAddsNothing)
{
    const QTemporaryDir empty;
    EXPECT_EQ(loadWindowFonts(empty.path()), 0);
    EXPECT_EQ(loadWindowFonts(empty.filePath(QStringLiteral("missing"))), 0);
}

} // namespace
} // namespace skyvarna
