// Alt+F4 closes a window of the program as its close box does. Most desktops' window
// managers take the key themselves; where none does (a bare X server, a compositor
// without the binding), the window closes all the same.
#pragma once

class QWidget;

namespace skyvarna {

/// Alt+F4 closes `window` while it is the active window.
void closeOnAltF4(QWidget& window);

} // namespace skyvarna
