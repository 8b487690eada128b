// Ends the event loop once a window has been exposed and has drawn its first frame:
// the finish line of the start-up twins.
#pragma once

class QWidget;

namespace skyvarna::bench {

/// Shows `window` and quits the application's event loop just after its first expose
/// has been handled, that is after its first frame has been drawn.
void showUntilFirstFrame(QWidget& window);

} // namespace skyvarna::bench
