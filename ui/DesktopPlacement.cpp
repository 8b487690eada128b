// Placing a window in the middle of the desktop.
#include "ui/DesktopPlacement.h"

#include <QApplication>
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

namespace {

QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

/// The frame of another shown window: the window manager draws the same around this one.
QMargins frameOfAnotherWindow(const QWidget& window)
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && !frameMargins(*other).isNull())
            return frameMargins(*other);
    }
    return {};
}

} // namespace

void centreOnDesktop(QWidget& window)
{
    // Before its first showing a window's frame is unknown, and Qt places its client area
    // where it is told; the frame of a window already shown stands in for it.
    const QMargins known = frameMargins(window);
    const QMargins frame = known.isNull() ? frameOfAnotherWindow(window) : known;
    const QPoint outer = desktopCentredPosition(desktopRect(), window.size().grownBy(frame));
    window.move(outer + QPoint(frame.left() - known.left(), frame.top() - known.top()));
}

} // namespace skyvarna
