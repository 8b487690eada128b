// The Windows browser: the command the shell runs for web links, read from the registry.
#pragma once

#include <string>

namespace skyvarna {

/// The open command of the user's choice for https links, else of the https class,
/// then the same for http, and only where none of them has one, of the htmlfile class;
/// each the default value as stored, read anew and read-only. Empty when there is none.
std::string webLinkCommand();

} // namespace skyvarna
