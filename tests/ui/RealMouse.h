// Mouse input as the window system delivers it: sent to the widget's window, so that Qt
// makes of it the same events, in the same order, as of a real mouse.
#pragma once

#include <QTest>
#include <QWidget>

namespace skyvarna::fixture {

/// A double-click with the left button at `at` in `widget`: press, release, a second
/// press that Qt also reports as the double-click, release.
inline void doubleClick(QWidget& widget, QPoint at)
{
    QWidget* window = widget.window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, at));
}

} // namespace skyvarna::fixture
