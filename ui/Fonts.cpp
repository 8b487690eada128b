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
    // The system's sans stands second, so that Qt takes it when the family is missing
    // instead of whatever its own substitution would choose.
    QFont font;
    font.setFamilies({family, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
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
