// Placing a window in the middle of its screen.
#include "ui/forms/DesktopPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace skyvarna {

QScreen* placementScreen(const QWidget& window)
{
    if (const QWidget* owner = window.parentWidget())
        return owner->window()->screen();
    if (QScreen* pointed = QGuiApplication::screenAt(QCursor::pos()))
        return pointed;
    return QGuiApplication::primaryScreen();
}

QPoint centredPosition(const QRect& area, const QSize& outer)
{
    const int left = area.left() + area.width() / 2 - outer.width() / 2;
    const int top = area.top() + area.height() / 2 - outer.height() / 2;
    return {std::max(left, area.left()), std::max(top, area.top())};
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

void centreOnItsScreen(QWidget& window)
{
    QScreen* screen = placementScreen(window);
    if (screen == nullptr)
        return;
    // Shown on that screen, so that it is drawn at that screen's ratio.
    if (window.screen() != screen)
        window.setScreen(screen);
    // Before its first showing a window's frame is unknown, and Qt places its client area
    // where it is told; the frame of a window already shown stands in for it.
    const QMargins known = frameMargins(window);
    const QMargins frame = known.isNull() ? frameOfAnotherWindow(window) : known;
    const QPoint outer = centredPosition(screen->geometry(), window.size().grownBy(frame));
    window.move(outer + QPoint(frame.left() - known.left(), frame.top() - known.top()));
}

} // namespace skyvarna
