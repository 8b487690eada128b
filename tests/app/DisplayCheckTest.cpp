// Whether a display can be reached, from the command line and the environment, as Qt
// itself would choose its platform.
#include "app/DisplayCheck.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace skyvarna {
namespace {

struct DisplayCase
{
    const char* what;
    std::vector<const char*> arguments; // after the program's name
    std::map<std::string, std::string> environment;
    const char* missing; // the line, or nullptr when a display may be reached
};

constexpr const char* kNeither =
    "skyvarna: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset)";
constexpr const char* kNoX11 = "skyvarna: no graphical display found (DISPLAY is unset)";
constexpr const char* kNoWayland =
    "skyvarna: no graphical display found (WAYLAND_DISPLAY is unset)";

TEST(DisplayCheck, TellsWhetherTheChosenPlatformCanReachADisplay)
{
    // A runtime folder with the default Wayland socket's name in it, and one without.
    QTemporaryDir withSocket;
    QTemporaryDir empty;
    const std::string socketFolder = withSocket.path().toStdString();
    std::ofstream(socketFolder + "/wayland-0").put('\n');
    const std::string emptyFolder = empty.path().toStdString();

    const std::vector<DisplayCase> cases = {
        {"nothing named", {}, {}, kNeither},
        {"an empty DISPLAY", {}, {{"DISPLAY", ""}}, kNeither},
        {"X11", {}, {{"DISPLAY", ":0"}}, nullptr},
        {"Wayland", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, nullptr},
        {"a Wayland session's default socket",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", socketFolder}},
         nullptr},
        {"a Wayland session without the socket",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", emptyFolder}},
         kNeither},
        {"the default socket outside a Wayland session: Qt takes X11",
         {},
         {{"XDG_RUNTIME_DIR", socketFolder}},
         kNeither},
        {"X11 asked for without its display",
         {},
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         kNoX11},
        {"Wayland asked for without its display",
         {},
         {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", emptyFolder}},
         kNoWayland},
        {"Wayland asked for, the default socket there",
         {},
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"XDG_RUNTIME_DIR", socketFolder}},
         nullptr},
        {"Wayland through a socket handed over",
         {},
         {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}},
         nullptr},
        {"a list, the second reachable",
         {},
         {{"QT_QPA_PLATFORM", "wayland;XCB:nomitshm"}, {"DISPLAY", ":0"}},
         nullptr},
        {"a list, neither reachable", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, kNeither},
        {"offscreen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, nullptr},
        {"vnc with its options", {}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, nullptr},
        {"-platform before the environment",
         {"-platform", "offscreen"},
         {{"QT_QPA_PLATFORM", "xcb"}},
         nullptr},
        {"--platform as well", {"--platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, kNoX11},
        {"-platform without its name", {"-platform"}, {}, kNeither},
        {"other arguments", {"--find", "-platform"}, {{"DISPLAY", ":1"}}, nullptr},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const char*> argv{"skyvarna"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const Environment environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt
                                                : std::optional<std::string>(found->second);
        };
        const std::optional<std::string> missing =
            missingDisplay(int(argv.size()), argv.data(), environment);
        if (c.missing)
            EXPECT_EQ(missing, std::optional<std::string>(c.missing));
        else
            EXPECT_EQ(missing, std::nullopt);
    }
}

} // namespace
} // namespace skyvarna
