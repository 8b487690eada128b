// The message a web link gives when no browser opens it: over the window that asked,
// naming the address and what the user can do.
#pragma once

#include "core/OpenAddress.h"

#include <QString>
#include <string>

class QWidget;

namespace skyvarna {

/// What the message says for `address`, which ended in `outcome` (not Opened).
QString linkFailureText(const std::string& address, LinkOutcome outcome);

/// `open` as a window uses it: an address that no browser opens is reported in a modal
/// message box over `window`, which is usable again once the box is closed.
OpenAddress reportingFailures(OpenAddress open, QWidget& window);

} // namespace skyvarna
