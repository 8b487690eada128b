// Placing a window in the middle of the desktop.
#include "DesktopPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace skyvarna {

QRect desktopRect()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

QPoint desktopCentredPosition(const QRect& desktop, const QSize& outer)
{
    const int left = desktop.left() + desktop.width() / 2 - outer.width() / 2;
    const int top = desktop.top() + desktop.height() / 2 - outer.height() / 2;
    return {std::max(left, desktop.left()), std::max(top, desktop.top())};
}

void centreOnDesktop(QWidget& window)
{
    // Before the first showing the frame may be unknown; its size is then the client's.
    window.move(desktopCentredPosition(desktopRect(), window.frameGeometry().size()));
}

} // namespace skyvarna
