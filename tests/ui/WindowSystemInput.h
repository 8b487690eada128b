// Input as the window system delivers it: sent to the widget's window, so that Qt makes
// of it the same events, in the same order, as of a real mouse or a click on the
// window's close box.
#pragma once

#include <QCloseEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace skyvarna::fixture {

/// A double-click with the left button at `at` in `widget`: press, release, a second
/// press that Qt also reports as the double-click, release.
inline void doubleClick(QWidget& widget, QPoint at)
{
    QWidget* window = widget.window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, at));
}

/// The window system's request to close `window`: a click on its close box, its Close
/// item of the window menu, or the desktop's own Alt+F4.
inline void clickCloseBox(QWidget& window)
{
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QCoreApplication::sendEvent(window.windowHandle(), &close);
}

} // namespace skyvarna::fixture
