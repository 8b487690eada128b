// Telling from the environment whether Qt's platform can reach a display.
#include "app/DisplayCheck.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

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

bool waylandReachable(const Environment& environment)
{
    if (isSet(environment, "WAYLAND_DISPLAY") || isSet(environment, "WAYLAND_SOCKET"))
        return true;
    // Without either, the Wayland client library tries this socket.
    const std::optional<std::string> runtime = environment("XDG_RUNTIME_DIR");
    std::error_code ignored;
    return runtime && !runtime->empty() &&
           std::filesystem::exists(std::filesystem::path(*runtime) / "wayland-0", ignored);
}

} // namespace

std::optional<std::string> missingDisplay(int argc, const char* const* argv,
                                          const Environment& environment)
{
    std::vector<std::string> names = platformsAskedFor(argc, argv, environment);
    const bool choiceLeftToQt = names.empty();
    // Qt's own choice: Wayland first in a Wayland session or where its display is named,
    // then X11, where it falls back to when nothing is named.
    if (choiceLeftToQt)
        names = {"wayland", "xcb"};
    bool triesX11 = false;
    bool triesWayland = false;
    for (const std::string& name : names) {
        if (name == "xcb")
            triesX11 = true;
        else if (name.starts_with("wayland"))
            triesWayland = true;
        else
            return std::nullopt; // a platform of another kind: Qt's to judge
    }
    const bool waylandTried = !choiceLeftToQt || isSet(environment, "WAYLAND_DISPLAY") ||
                              environment("XDG_SESSION_TYPE") == "wayland";
    if ((triesX11 && isSet(environment, "DISPLAY")) ||
        (triesWayland && waylandTried && waylandReachable(environment)))
        return std::nullopt;
    const char* unset = triesX11 && triesWayland ? "DISPLAY and WAYLAND_DISPLAY are unset"
                        : triesX11               ? "DISPLAY is unset"
                                                 : "WAYLAND_DISPLAY is unset";
    return std::string("skyvarna: no graphical display found (") + unset + ")";
}

std::optional<std::string> missingDisplay(int argc, const char* const* argv)
{
    return missingDisplay(argc, argv, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

} // namespace skyvarna
