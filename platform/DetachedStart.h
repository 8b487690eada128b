// Starting a program on Linux so that it lives on its own, apart from this process.
#pragma once

#include <string>
#include <vector>

namespace skyvarna {

/// Runs the program whose path is `commandLine[0]` with the whole of `commandLine` as
/// its arguments (no shell, no splitting at blanks), in a session of its own and with
/// no open file of ours beyond standard input, output and error; in `folder` unless it
/// is empty, and not at all when it cannot go there. Returns as soon as it is started,
/// leaves no child process of ours behind and reports nothing; an empty command line
/// or program path starts nothing.
void startDetached(const std::vector<std::string>& commandLine, const std::string& folder = {});

} // namespace skyvarna
