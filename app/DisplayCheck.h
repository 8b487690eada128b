// Whether the program can reach a graphical display, told before Qt is asked to open one:
// Qt aborts without a display, which looks like a crash; the program says so in one line
// and ends with status 1 instead.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace skyvarna {

/// The environment, one variable at a time: its value, or nothing when it is unset.
using Environment = std::function<std::optional<std::string>(const char* name)>;

/// On X11 and Wayland: the line that says why no display can be reached, or nothing when one may
/// be. The platforms looked at are those Qt itself would try, in its own order of choice: the one
/// named by `-platform` (or `--platform`) on the command line, else by QT_QPA_PLATFORM (a list
/// separated by ';', each name with its ':options'), else X11, preceded by Wayland in a Wayland
/// session. X11 is reached through DISPLAY; Wayland through WAYLAND_DISPLAY, WAYLAND_SOCKET or the
/// default socket "wayland-0" in XDG_RUNTIME_DIR. Any other platform (offscreen, vnc, eglfs ...)
/// needs no display here, and Qt judges it itself.
std::optional<std::string> missingDisplay(int argc, const char* const* argv,
                                          const Environment& environment);

/// missingDisplay()'s line for this process's own command line and environment; on
/// Windows, whose desktop is always there, nothing. Called before the application object
/// is made.
std::optional<std::string> missingDisplay(int argc, const char* const* argv);

} // namespace skyvarna
