// The Linux browser: the desktop's default application for web links, started from its
// desktop entry as the desktop starts it.
#pragma once

#include "core/OpenAddress.h"

#include <string>

namespace skyvarna {

/// The file of the desktop entry the desktop opens web links with: its default
/// application for https links, else for http links, else for HTML files; read anew at
/// every call. Empty when there is none.
std::string webBrowserEntry();

/// Starts the program of the desktop entry in `file` on `address`, with the command
/// line its Exec line makes, in a terminal when the entry asks for one, in its Path
/// when it has one. Opened once the program runs; BrowserFailed when the entry is gone
/// or broken, or its program (or a terminal for it) is missing or does not start.
LinkOutcome startDesktopEntry(const std::string& file, const std::string& address);

} // namespace skyvarna
