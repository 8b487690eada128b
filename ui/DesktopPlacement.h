// Placing a window in the middle of the desktop, the rectangle that spans all monitors.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace skyvarna {

/// The rectangle that spans all monitors.
QRect desktopRect();

/// The top left corner that centres a window of outer size `outer` on `desktop`; the
/// halves drop their remainder, and a window larger than the desktop stands at its
/// left or top edge instead of before it.
QPoint desktopCentredPosition(const QRect& desktop, const QSize& outer);

/// Moves `window` to the middle of the desktop.
void centreOnDesktop(QWidget& window);

} // namespace skyvarna
