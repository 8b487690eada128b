// Loading the built-in window fonts and the fonts each control uses.
#include "ui/looks/Fonts.h"

#include "ui/controls/EditBox.h"
#include "ui/looks/ScreenRatio.h"
#include "ui/looks/SystemFonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QWidget>
#include <algorithm>

namespace skyvarna {

namespace {

// Set by the build: SKYVARNA_FAULTS_STOP.
constexpr bool kFaultsStop = SKYVARNA_FAULTS_STOP;

QFont pixelFont(const QString& family, int pixels, QFont::Weight weight = QFont::Normal)
{
    // One family only: with a second one, Qt would look up the fallback fonts as it
    // loads each face, and not just when a character is missing from it.
    QFont font;
    font.setFamily(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    font.setHintingPreference(textHinting());
    return font;
}

} // namespace

bool addBuiltInFont(const QString& name)
{
    // Stored uncompressed, a font's bytes lie in the program's image for as long as it
    // runs: the font database reads them there instead of copying the file.
    const QResource resource(name);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QByteArray bytes = QByteArray::fromRawData(
            reinterpret_cast<const char*>(resource.data()), resource.size());
        if (QFontDatabase::addApplicationFontFromData(bytes) != -1)
            return true;
    }
    // The windows are still usable in whatever face the system has; a build that only
    // the tests run stops, so that no test passes in the wrong face.
    const QByteArray message =
        "Skyvarna: the built-in font " + name.toUtf8() + " could not be loaded";
    if (kFaultsStop)
        qFatal("%s", message.constData());
    qCritical("%s", message.constData());
    return false;
}

int loadWindowFonts()
{
    const bool bitmapFaceAdded = addBuiltInFont(QStringLiteral(":/fonts/ms_sans_serif.ttf"));
    const bool outlineFaceAdded = addBuiltInFont(QStringLiteral(":/fonts/tahoma.ttf"));
    return int(bitmapFaceAdded) + int(outlineFaceAdded);
}

void useWindowFonts()
{
    loadWindowFonts();
    QApplication::setFont(windowFont());
}

void keepWindowFont()
{
    if (QApplication::font() != windowFont())
        QApplication::setFont(windowFont()); // and the fonts named for menus and tooltips go
}

void showWindowFont(QWidget& window)
{
    followScreenRatio(window,
                      [&window] { window.setFont(windowFont(window.devicePixelRatioF())); });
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

void keepBoldHeavy(EditBox& line)
{
    followScreenRatio(line, [&line] {
        const qreal ratio = line.devicePixelRatioF();
        QFont font = detailFont();
        if (ratio == 1.0) {
            // The hinted bold, pixel for pixel as the font draws it.
            line.setFont(font);
            line.setSecondStrike(0.0);
            return;
        }
        // The regular face struck twice: its stems grow by the distance between the two
        // strikes, and one pixel less the quarter of a device pixel that smoothing adds
        // to every edge inks as much as the hinted bold at 1x.
        font.setWeight(QFont::Normal);
        line.setFont(font);
        line.setSecondStrike(std::max(1.0, ratio - 0.25) / ratio);
    });
}

} // namespace skyvarna
