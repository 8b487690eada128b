// Loading the built-in window fonts and the fonts each control uses.
#include "ui/Fonts.h"

#include "ui/PlatformSetup.h"
#include "ui/ScreenRatio.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QGraphicsDropShadowEffect>
#include <QLineEdit>
#include <QResource>
#include <QWidget>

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
    font.setHintingPreference(textHinting());
    return font;
}

/// Gives every window that shows the window font the one for the ratio of its screen:
/// when it is first shown and whenever it moves to a screen of another ratio. Menus,
/// tooltips and message boxes take the application's font, which is the window font too.
class WindowFontForScreen : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::ScreenChangeInternal)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || !window->isWindow())
            return false;
        const QFont font = windowFont(window->devicePixelRatioF());
        const QFont shown = window->font();
        if (shown != font && (shown == windowFont(1.0) || shown == windowFont(2.0)))
            window->setFont(font);
        return false;
    }
};

// Whether the bitmap face is in the font database: Tahoma stands in at every ratio where
// it could not be added.
bool bitmapFaceAdded = false;

bool addBuiltInFont(const char* name)
{
    // Stored uncompressed, a font's bytes lie in the program's image for as long as it
    // runs: the font database reads them there instead of copying the file.
    const QResource resource(QString::fromLatin1(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return false;
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return QFontDatabase::addApplicationFontFromData(bytes) != -1;
}

} // namespace

int loadWindowFonts()
{
    bitmapFaceAdded = addBuiltInFont(":/fonts/ms_sans_serif.ttf");
    const bool outlineFaceAdded = addBuiltInFont(":/fonts/tahoma.ttf");
    return int(bitmapFaceAdded) + int(outlineFaceAdded);
}

void useWindowFonts()
{
    loadWindowFonts();
    QApplication::setFont(windowFont());
    qApp->installEventFilter(new WindowFontForScreen(qApp));
}

QFont windowFont(qreal devicePixelRatio)
{
    // The bitmap face holds strikes of 13, 16 and 20 pixels only: at a ratio of 2 its
    // 13-pixel strike would stand in a 26-pixel cell. Tahoma shares its metrics, as an
    // outline sans takes a bitmap sans's place on a high-density Windows screen, and
    // wherever the bitmap face could not be added.
    if (devicePixelRatio == 1.0 && bitmapFaceAdded)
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

void keepBoldHeavy(QLineEdit& line)
{
    // No background of its own, so that the second strike, the shadow of what the line
    // draws, is its text's alone.
    QPalette palette = line.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    line.setPalette(palette);
    followScreenRatio(line, [&line] {
        const qreal ratio = line.devicePixelRatioF();
        if (ratio == 1.0) {
            line.setGraphicsEffect(nullptr); // pixel for pixel as the font draws it
            return;
        }
        auto* strike = qobject_cast<QGraphicsDropShadowEffect*>(line.graphicsEffect());
        if (strike == nullptr) {
            strike = new QGraphicsDropShadowEffect;
            strike->setBlurRadius(0);
            strike->setColor(line.palette().color(QPalette::Text));
            line.setGraphicsEffect(strike);
        }
        strike->setOffset(1.0 / ratio, 0);
    });
}

} // namespace skyvarna
