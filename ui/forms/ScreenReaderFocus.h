// Where a screen reader's focus goes when Qt tells it of several objects at once. A
// reader that gets a burst of focus changes presents only the last one; Qt 6.4 tells it
// of the list's current row whenever that changes, even while the focus is elsewhere.
// A focus change told after the burst brings the reader where the user should be.
#pragma once

class QWidget;

namespace skyvarna {

/// Tells a screen reader that its focus is on `control`, once the events waiting now
/// have been handled.
void presentFocusAfterwards(QWidget& control);
/// The same, with `control` told as an object that the reader has not met: a reader
/// whose focus is on it already would say nothing.
void presentAfreshAfterwards(QWidget& control);

} // namespace skyvarna
