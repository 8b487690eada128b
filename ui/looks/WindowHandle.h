// Reaching a window's QWindow, which Qt makes only when the window is first shown.
#pragma once

#include <functional>

class QWidget;
class QWindow;

namespace skyvarna {

/// Calls `ready` with the handle of the top-level `window` as soon as there is one: at
/// once when the window has been shown already, else at its first showing. It looks at
/// the window's events only until then.
void withWindowHandle(QWidget& window, std::function<void(QWindow&)> ready);

} // namespace skyvarna
