// Opening a web address in the browser the user chose for web links. Each system has
// its own way of finding and starting it: the desktop's default application on Linux
// (DesktopBrowser.cpp), the shell's association in the registry on Windows
// (RegistryBrowser.cpp).
#pragma once

#include "core/OpenAddress.h"

#include <string>

namespace skyvarna {

/// Starts the user's browser for web links with `address` as its whole parameter text,
/// found anew at every call, without waiting for it and keeping nothing of it. The
/// outcome says whether a browser started; nothing is shown.
LinkOutcome OpenInBrowser(const std::string& address);

} // namespace skyvarna
