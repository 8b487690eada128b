// Start-up settings and the exception guard of the event loop.
#include "ui/start/SkyvarnaApplication.h"

#include "ui/forms/ErrorBox.h"
#include "ui/looks/Fonts.h"
#include "ui/looks/ProgramStyle.h"

#include <QStyleFactory>

#ifndef Q_OS_WIN
#include "ui/looks/FontConfiguration.h"
#endif

namespace skyvarna {

namespace {

// Runs before QApplication's constructor, which starts Qt's font database. Windows has
// no fontconfig: there Qt asks the system for its fonts.
int& withFontConfiguration(int& argc)
{
#ifndef Q_OS_WIN
    useFontConfiguration();
#endif
    return argc;
}

} // namespace

SkyvarnaApplication::SkyvarnaApplication(int& argc, char** argv)
    : QApplication(withFontConfiguration(argc), argv)
{
    // Only the name: a display name would be added to every window's caption.
    setApplicationName(QStringLiteral("Skyvarna"));
    // Names the installed desktop entry, whose icon and name the desktop then shows for
    // the windows (the app id on Wayland).
    setDesktopFileName(QStringLiteral(SKYVARNA_APP_ID));
    // Before any widget asks for the style, so that the desktop's style is made only once.
    auto* style = new ProgramStyle;
#ifdef Q_OS_WIN
    // Windows' own style lights the row under the mouse pointer and draws the list's
    // selection in its own colours; Qt's own style, Linux's, draws the windows as they are
    // laid out there, the selection in the system's highlight colour.
    style->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#endif
    setStyle(style);
}

bool SkyvarnaApplication::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        keepWindowFont();
    return QApplication::event(event);
}

bool SkyvarnaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // What the handler did before the exception stays done.
        showErrorBox(error);
    }
    return false;
}

} // namespace skyvarna
