// Where a window stands when it opens in the middle of the desktop.
#pragma once

class QWidget;

namespace skyvarna {

/// Moves the top-level `window` to the middle of the desktop, the rectangle that spans
/// every screen, with its outer size; it never starts above or left of the desktop.
void centreOnDesktop(QWidget& window);

} // namespace skyvarna
