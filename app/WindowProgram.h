// The hand-over from the front to the window program (main.cpp), which is installed at a
// fixed path from the front's own folder.
#pragma once

namespace skyvarna {

/// Replaces the process by the window program, with the same arguments, the program's
/// name among them, and the same environment. Returns only when it cannot be started,
/// after saying why, with the status 127 that shells give a program they cannot start.
int runWindowProgram(char** argv);

} // namespace skyvarna
