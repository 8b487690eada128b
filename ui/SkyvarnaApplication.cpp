// Start-up settings and the exception guard of the event loop.
#include "SkyvarnaApplication.h"

#include <QMessageBox>
#include <exception>

namespace skyvarna {

SkyvarnaApplication::SkyvarnaApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Skyvarna"));
    setApplicationDisplayName(QStringLiteral("Skyvarna"));
}

bool SkyvarnaApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // What the handler did before the exception stays done.
        QMessageBox::critical(activeWindow(), QStringLiteral("Skyvarna"),
                              QString::fromLocal8Bit(error.what()));
    }
    return false;
}

} // namespace skyvarna
