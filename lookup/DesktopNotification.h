// A message for the user while the program shows no window: the desktop's notification,
// where the desktop has a notification service on the session bus (Linux,
// DesktopNotification.cpp; Windows has none, DesktopSearchNone.cpp).
#pragma once

#include <QString>

namespace skyvarna {

/// Shows `text` under `title` as a notification of the program; false when no
/// notification service takes it.
bool notifyDesktop(const QString& title, const QString& text);

} // namespace skyvarna
