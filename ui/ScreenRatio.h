// Following the device pixel ratio of the screen that a control is on.
#pragma once

#include <functional>

class QWidget;

namespace skyvarna {

/// Calls `update` now and again whenever `widget` may have come to a screen of another
/// ratio: when it is first shown and when its window moves to another screen. It is
/// called for as long as the widget lives.
void followScreenRatio(QWidget& widget, std::function<void()> update);

} // namespace skyvarna
