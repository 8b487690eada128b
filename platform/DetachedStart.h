// Starting a program on Linux so that it lives on its own, apart from this process.
#pragma once

#include <string>
#include <vector>

namespace skyvarna {

/// Runs the program file `program` with `arguments` (argv[0] included; no shell, no
/// splitting at blanks), in a session of its own and with no open file of ours beyond
/// standard input, output and error; in `folder` unless it is empty, and not at all when
/// it cannot go there. Returns once the program runs or has failed to start, without
/// waiting for it, and leaves no child process of ours behind. True when it runs; an
/// empty program path or argument list starts nothing.
bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& folder = {});

} // namespace skyvarna
