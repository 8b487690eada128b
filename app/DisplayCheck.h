// Whether the program can reach a graphical display, told before Qt is asked to open one:
// Qt aborts without a display, or with one that does not answer, which looks like a
// crash; the program says so in one line and ends with status 1 instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace skyvarna {

/// The environment, one variable at a time: its value, or nothing when it is unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;

enum class DisplayKind
{
    X11,
    Wayland,
};

/// Whether the display answers: X11's named as DISPLAY names it, Wayland's by its
/// socket's path.
using DisplayProbe = std::function<bool(DisplayKind kind, const std::string& display)>;

/// Connects to the display as Qt's platform will, through the same client library
/// (libxcb, libwayland-client), and lets go of it at once.
bool displayAnswers(DisplayKind kind, const std::string& display);

/// On X11 and Wayland: the line that says why no display can be reached, or nothing when one may
/// be. The platforms looked at are those Qt itself would try, in its own order of choice: the one
/// named by `-platform` (or `--platform`) on the command line, else by QT_QPA_PLATFORM (a list
/// separated by ';', each name with its ':options'), else X11, preceded by Wayland in a Wayland
/// session. X11 is reached through DISPLAY; Wayland through WAYLAND_SOCKET (a connection handed
/// over, taken as it is), else the socket WAYLAND_DISPLAY names (a path, or a name in
/// XDG_RUNTIME_DIR), by default "wayland-0". A display that is named is asked with `probe`, in
/// Qt's order, until one answers; when none does, the line names those that did not. Any other
/// platform (offscreen, vnc, eglfs ...) needs no display here, and Qt judges it itself.
std::optional<std::string> missingDisplay(int argc, const char* const* argv,
                                          const Environment& environment,
                                          const DisplayProbe& probe);

/// Prints missingDisplay()'s line, if there is one, on the standard error stream for
/// this process's own command line and environment. Returns whether a display may be
/// reached; on Windows, whose desktop is always there, true. Called before the
/// application object is made.
bool displayFound(int argc, const char* const* argv);

} // namespace skyvarna
