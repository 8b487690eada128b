// Start-up settings and the exception guard of the event loop.
#include "SkyvarnaApplication.h"

#include "ErrorBox.h"

namespace skyvarna {

SkyvarnaApplication::SkyvarnaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Only the name: a display name would be added to every window's caption.
    setApplicationName(QStringLiteral("Skyvarna"));
    // Names the installed desktop entry, whose icon and name the desktop then shows for
    // the windows (the app id on Wayland).
    setDesktopFileName(QStringLiteral(SKYVARNA_APP_ID));
    // One style on every system, Qt's own: the windows are laid out to the pixel for its
    // frames and metrics, and it draws the list's selection in the palette's highlight
    // and lights no row under the mouse pointer, as a list box does. The colours stay
    // the system's.
    setStyle(QStringLiteral("Fusion"));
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
