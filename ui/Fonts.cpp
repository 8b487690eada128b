// Loading the built-in window fonts and the fonts each control uses.
#include "Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>

namespace skyvarna {

namespace {

QFont pixelFont(const QString& family, int pixels, QFont::Weight weight = QFont::Normal)
{
    // One family only: with a second one, Qt would look up the fallback fonts as it
    // loads each face, and not just when a character is missing from it.
    QFont font;
    font.setFamily(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

int loadWindowFonts()
{
    int added = 0;
    for (const char* name : {":/fonts/ms_sans_serif.ttf", ":/fonts/tahoma.ttf"}) {
        // Stored uncompressed, a font's bytes lie in the program's image for as long as
        // it runs: the font database reads them there instead of copying the file.
        const QResource resource(QString::fromLatin1(name));
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
            continue;
        const QByteArray bytes = QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), resource.size());
        if (QFontDatabase::addApplicationFontFromData(bytes) != -1)
            ++added;
    }
    return added;
}

void useWindowFonts()
{
    loadWindowFonts();
    QApplication::setFont(windowFont());
}

QFont windowFont(qreal devicePixelRatio)
{
    // The bitmap face holds strikes of 13, 16 and 20 pixels only: at a ratio of 2 its
    // 13-pixel strike would stand in a 26-pixel cell. Tahoma shares its metrics, as an
    // outline sans takes a bitmap sans's place on a high-density Windows screen.
    if (devicePixelRatio == 1.0)
        return pixelFont(QStringLiteral("MS Sans Serif"), 11);
    return pixelFont(QStringLiteral("Tahoma"), 11);
}

QFont windowFont()
{
    return windowFont(qGuiApp->devicePixelRatio());
}

QFont controlFont()
{
    return pixelFont(QStringLiteral("Tahoma"), 11);
}

QFont detailFont()
{
    // The regular face drawn bold: fonts-wine's Tahoma Bold strokes no heavier than its
    // regular face, so the detail line looked plain. That file is not built in, and a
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
