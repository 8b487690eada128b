// Start-up settings of the application object.
#include "ui/looks/SkyvarnaApplication.h"

#include "ui/looks/Fonts.h"
#include "ui/looks/ProgramStyle.h"
#include "ui/looks/SystemFonts.h"
#include "ui/looks/SystemStyle.h"

namespace skyvarna {

namespace {

// Runs before QApplication's constructor, which starts Qt's font database.
int& preparedForQt(int& argc)
{
    prepareFontsForQt();
    return argc;
}

} // namespace

SkyvarnaApplication::SkyvarnaApplication(int& argc, char** argv)
    : QApplication(preparedForQt(argc), argv)
{
    // Only the name: a display name would be added to every window's caption.
    setApplicationName(QStringLiteral("Skyvarna"));
    // Names the installed desktop entry, whose icon and name the desktop then shows for
    // the windows (the app id on Wayland).
    setDesktopFileName(QStringLiteral(SKYVARNA_APP_ID));
    // Before any widget asks for the style, so that the desktop's style is made only once.
    auto* style = new ProgramStyle;
    if (QStyle* base = makeBaseStyle())
        style->setBaseStyle(base);
    setStyle(style);
}

bool SkyvarnaApplication::event(QEvent* event)
{
    if (event->type() == QEvent::ApplicationFontChange)
        keepWindowFont();
    return QApplication::event(event);
}

} // namespace skyvarna
