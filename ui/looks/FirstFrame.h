// The moment a window's first frame is on the screen: what waits for it does not delay
// the frame.
#pragma once

#include <functional>

class QWidget;

namespace skyvarna {

/// Calls `then` once, from the event loop, just after the first expose of the top-level
/// `window` has been handled, that is after its first frame has been drawn; at the loop's
/// next turn when the window is exposed already. Makes the window's native window now,
/// so that no expose passes unseen.
void afterFirstFrame(QWidget& window, std::function<void()> then);

} // namespace skyvarna
