// The Linux browser: the desktop's default application for web links, started by GLib's
// own launch of its desktop entry.
#pragma once

#include "core/OpenAddress.h"

#include <string>

namespace skyvarna {

/// The file of the desktop entry the desktop opens web links with: its default
/// application for https links, else for http links; else its application for HTML
/// files, where that one takes web links too or the user has chosen no application for
/// them at all (an HTML editor is no browser). Read anew at every call; empty when there
/// is none.
std::string webBrowserEntry();

/// Starts the desktop entry in `file` on `address` through GLib, which reads its Exec
/// line, runs it in a terminal when the entry asks for one, in its Path when it has one,
/// or activates it on the session bus. Opened once the start request is made;
/// BrowserFailed when the entry is gone or broken, or its program (or a terminal for it)
/// is missing or does not start.
LinkOutcome startDesktopEntry(const std::string& file, const std::string& address);

} // namespace skyvarna
