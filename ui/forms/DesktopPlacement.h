// Placing a window in the middle of one screen: the one the pointer is on, or the screen
// of the window it belongs to. A window centred on the rectangle that spans all monitors
// would stand across the join of two of them, drawn at the ratio of only one.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace skyvarna {

/// The screen `window` opens on: that of the window it belongs to, if any; else the one
/// the pointer is on; else the desktop's primary screen.
QScreen* placementScreen(const QWidget& window);

/// The top left corner that centres a window of outer size `outer` on `area`; the halves
/// drop their remainder, and a window larger than the area stands at its left or top
/// edge instead of before it.
QPoint centredPosition(const QRect& area, const QSize& outer);

/// Puts `window` on its placement screen and moves it to the middle of it.
void centreOnItsScreen(QWidget& window);

} // namespace skyvarna
