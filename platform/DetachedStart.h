// Starting a program on Linux so that it lives on its own, apart from this process.
#pragma once

#include <string>

namespace skyvarna {

/// Runs `programPath` with `argument` as its one and only argument (no shell, no
/// splitting at blanks), in a session of its own. Returns as soon as it is started,
/// leaves no child process of ours behind and reports nothing; an empty path starts
/// nothing.
void startDetached(const std::string& programPath, const std::string& argument);

} // namespace skyvarna
