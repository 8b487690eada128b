// Opening a web address in the browser registered for HTML documents.
#pragma once

#include "platform/BrowserPlatform.h"

#include <string>
#include <string_view>

namespace skyvarna {

/// The program path of a registered open command: the text between its first two
/// double quotes; empty when it has fewer than two or they stand side by side.
std::string ProgramPathFromCommand(std::string_view command);

/// Starts the program of the registered HTML open command with `address` as its whole
/// parameter text. A link that cannot be opened has no effect: nothing is returned,
/// shown or thrown.
void OpenInBrowser(BrowserPlatform& platform, const std::string& address);

/// The same on the machine's own platform.
void OpenInBrowser(const std::string& address);

} // namespace skyvarna
