// Telling from the environment which display Qt's platform will use, and whether it
// answers.
#include "app/DisplayCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace skyvarna {

namespace {

bool isSet(const Environment& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

/// The platforms' names that the command line or the environment ask for, lower case,
/// without their options; none when Qt is left to choose.
std::vector<std::string> platformsAskedFor(int argc, const char* const* argv,
                                           const Environment& environment)
{
    std::string asked;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            asked = argv[++i];
    }
    if (asked.empty() && isSet(environment, "QT_QPA_PLATFORM"))
        asked = *environment("QT_QPA_PLATFORM");
    std::vector<std::string> names;
    std::string_view rest = asked;
    while (!rest.empty()) {
        const std::string_view entry = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        std::string name(entry.substr(0, entry.find(':')));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

// The socket the Wayland client library connects to: the one WAYLAND_DISPLAY names (a
// path, or a name in XDG_RUNTIME_DIR; without that folder the name alone, which reaches
// nothing), else the default one where it is there; nothing where neither is.
std::optional<std::string> waylandSocket(const Environment& environment)
{
    const bool named = isSet(environment, "WAYLAND_DISPLAY");
    const std::string name = named ? *environment("WAYLAND_DISPLAY") : "wayland-0";
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    if (name.starts_with('/') || !runtime || runtime->empty())
        return named ? std::optional<std::string>(name) : std::nullopt;
    const std::string path = *runtime + '/' + name;
    std::error_code ignored;
    if (!named && !std::filesystem::exists(path, ignored))
        return std::nullopt;
    return path;
}

} // namespace

bool displayAnswers(DisplayKind kind, const std::string& display)
{
    if (kind == DisplayKind::X11) {
        xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
        const bool answers = xcb_connection_has_error(connection) == 0;
        xcb_disconnect(connection);
        return answers;
    }
    wl_display* connection = wl_display_connect(display.c_str());
    if (connection)
        wl_display_disconnect(connection);
    return connection != nullptr;
}

std::optional<std::string> missingDisplay(int argc, const char* const* argv,
                                          const Environment& environment, const DisplayProbe& probe)
{
    std::vector<std::string> names = platformsAskedFor(argc, argv, environment);
    const bool choiceLeftToQt = names.empty();
    // Qt's own choice: Wayland first in a Wayland session or where its display is named,
    // then X11, where it falls back to when nothing is named.
    if (choiceLeftToQt)
        names = {"wayland", "xcb"};
    std::vector<DisplayKind> kinds;
    for (const std::string& name : names) {
        if (name != "xcb" && !name.starts_with("wayland"))
            return std::nullopt; // a platform of another kind: Qt's to judge
        const DisplayKind kind = name == "xcb" ? DisplayKind::X11 : DisplayKind::Wayland;
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    const bool waylandTried = !choiceLeftToQt || isSet(environment, "WAYLAND_DISPLAY") ||
                              environment("XDG_SESSION_TYPE") == "wayland";
    // The displays named that do not answer, in the order Qt tries them.
    std::string unanswered;
    for (const DisplayKind kind : kinds) {
        std::optional<std::string> display;
        if (kind == DisplayKind::X11 && isSet(environment, "DISPLAY")) {
            display = environment("DISPLAY");
        } else if (kind == DisplayKind::Wayland && waylandTried) {
            // A connection handed over is taken by the first client library to see it.
            if (isSet(environment, "WAYLAND_SOCKET"))
                return std::nullopt;
            display = waylandSocket(environment);
        }
        if (!display)
            continue;
        if (probe(kind, *display))
            return std::nullopt;
        unanswered += (unanswered.empty() ? "" : " or ") + *display;
    }
    if (!unanswered.empty())
        return "skyvarna: cannot open the display " + unanswered;
    const bool triesX11 = std::find(kinds.begin(), kinds.end(), DisplayKind::X11) != kinds.end();
    const bool triesWayland =
        std::find(kinds.begin(), kinds.end(), DisplayKind::Wayland) != kinds.end();
    const char* unset = triesX11 && triesWayland ? "DISPLAY and WAYLAND_DISPLAY are unset"
                        : triesX11               ? "DISPLAY is unset"
                                                 : "WAYLAND_DISPLAY is unset";
    return std::string("skyvarna: no graphical display found (") + unset + ")";
}

bool displayFound(int argc, const char* const* argv)
{
    const std::optional<std::string> missing = missingDisplay(
        argc, argv,
        [](const char* name) -> std::optional<std::string> {
            const char* value = std::getenv(name);
            return value ? std::optional<std::string>(value) : std::nullopt;
        },
        &displayAnswers);
    if (missing)
        std::fprintf(stderr, "%s\n", missing->c_str());
    return !missing;
}

} // namespace skyvarna
