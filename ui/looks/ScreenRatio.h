// Following the device pixel ratio of the screen that a window's controls are on.
#pragma once

#include <functional>

class QWidget;

namespace skyvarna {

/// Calls `update` now and again whenever `widget` may have come to a screen of another
/// ratio: when its window is first shown and whenever that window moves to another
/// screen. It is called for as long as the widget lives. `widget` is in its window
/// already: one follower per window serves all its controls, and it watches the
/// window's screen, not its events.
void followScreenRatio(QWidget& widget, std::function<void()> update);

} // namespace skyvarna
