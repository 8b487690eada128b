// The Windows browser: the class whose open command the shell runs for web links, read
// from the registry.
#pragma once

#include <string>

namespace skyvarna {

/// The default value of the open command of `className` (a ProgId or a scheme) in the
/// classes, as stored, up to its first NUL; read-only. Empty when there is none or it is
/// not text.
std::wstring openCommandOf(const std::wstring& className);

/// The class of the user's choice for https links, else the https class, then the same
/// for http, and only where none of them has an open command, the htmlfile class; read
/// anew at every call. Empty when none of them has one.
std::wstring webLinkClass();

} // namespace skyvarna
