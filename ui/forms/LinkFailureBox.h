// The message a web link gives when no browser opens it: over the window that asked (on
// its own where no window is shown), naming the address and what the user can do.
#pragma once

#include "core/OpenAddress.h"

#include <QString>
#include <string>

class QWidget;

namespace skyvarna {

/// What the message says for `address`, which ended in `outcome` (not Opened).
QString linkFailureText(const std::string& address, LinkOutcome outcome);

/// The modal message box of `address`, which ended in `outcome` (not Opened), over
/// `window`, which is usable again once the box is closed; on its own without one.
void showLinkFailure(QWidget* window, const std::string& address, LinkOutcome outcome);

/// `open` as a window uses it: an address that no browser opens is reported in the
/// message box over `window`.
OpenAddress reportingFailures(OpenAddress open, QWidget& window);

} // namespace skyvarna
