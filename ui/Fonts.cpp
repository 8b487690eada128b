// Loading the window fonts and the fonts each control uses.
#include "Fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>

namespace skyvarna {

namespace {

QFont pixelFont(const QString& family, int pixels, QFont::Weight weight = QFont::Normal)
{
    // One family only: with a second one, Qt would look up the fallback fonts as it
    // loads each face, and not just when a character is missing from it. A missing
    // family is replaced by the font the system puts in its place (fontconfig's sans).
    QFont font;
    font.setFamily(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

int loadWindowFonts(const QString& directory)
{
    const QDir dir(directory);
    int added = 0;
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf"}) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) != -1)
            ++added;
    }
    return added;
}

void useWindowFonts()
{
    loadWindowFonts();
    QApplication::setFont(windowFont());
}

QFont windowFont()
{
    return pixelFont(QStringLiteral("MS Sans Serif"), 11);
}

QFont controlFont()
{
    return pixelFont(QStringLiteral("Tahoma"), 11);
}

QFont detailFont()
{
    // The regular face drawn bold: fonts-wine's Tahoma Bold strokes no heavier than its
    // regular face, so the detail line looked plain. That file is not even loaded, and a
    // Tahoma Bold installed on the system is passed over too.
    QFont font = pixelFont(QStringLiteral("Tahoma"), 13, QFont::Bold);
    font.setStyleName(QStringLiteral("Regular"));
    return font;
}

QFont memoFont()
{
    return pixelFont(QStringLiteral("Tahoma"), 9);
}

} // namespace skyvarna
