// Text to the terminal in its own encoding: UTF-8 on Linux, the console's code page on
// Windows.
#pragma once

#include <QString>
#include <cstdio>

namespace skyvarna {

/// Writes `text` to `stream` (stdout or stderr) as the terminal or the file behind it
/// expects it.
void writeToTerminal(std::FILE* stream, const QString& text);

} // namespace skyvarna
