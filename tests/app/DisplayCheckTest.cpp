// Whether a display can be reached, from the command line and the environment, as Qt
// itself would choose its platform, and whether the displays answer: real sockets for
// Wayland, a real X server (Xvfb) for X11.
#include "app/DisplayCheck.h"

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace skyvarna {
namespace {

// One row of the table below. The loop builds the argument list, the environment and the expected
// line from it, so the result does not depend on the variables of the machine that runs the test.
struct DisplayCase
{
    const char* what;
    std::vector<const char*> arguments; // after the program's name
    // A name left out reads as unset, while one given with "" reads as set but empty; the first
    // two rows expect the same line for both.
    std::map<std::string, std::string> environment;
    // An absent result is turned into "" before the comparison, so a row cannot tell no line from
    // an empty one.
    std::string missing; // the line, or empty when a display may be reached
};

// Expected where both platforms come into question, by default or through a list such as
// "wayland;xcb"; a single platform asked for names just its own variable.
constexpr const char* kNeither =
    "skyvarna: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset)";
constexpr const char* kNoX11 = "skyvarna: no graphical display found (DISPLAY is unset)";
constexpr const char* kNoWayland =
    "skyvarna: no graphical display found (WAYLAND_DISPLAY is unset)";

TEST(DisplayCheck, TellsWhetherTheChosenPlatformCanReachADisplay)
{
    // A runtime folder with the default Wayland socket's name in it, and one without.
    QTemporaryDir withSocket;
    // No path in this folder is among the answering displays, so wayland-9 here fails both as a
    // file and as a display.
    QTemporaryDir empty;
    const std::string socketFolder = withSocket.path().toStdString();
    // A plain file is enough, because the answer comes from the set below and not from a
    // connection. The temporary stream closes at the end of the statement, so the name exists
    // before any row runs.
    std::ofstream(socketFolder + "/wayland-0").put('\n');
    const std::string emptyFolder = empty.path().toStdString();
    // The displays that answer; every other one is named, but nothing answers there.
    const std::set<std::string> answering = {":0", ":1", socketFolder + "/wayland-0",
                                             socketFolder + "/wayland-1", "/run/wayland-abs"};
    const std::string cannot = "skyvarna: cannot open the display ";

    // The display names follow the prefix in the order they are tried, joined by " or ": wayland-9
    // in the empty folder and then :987 gives that folder's path, "/wayland-9 or :987". When one
    // of several displays answers, as :1 does in the row before, no line is expected at all.
    const std::vector<DisplayCase> cases = {
        {"nothing named", {}, {}, kNeither},
        {"an empty DISPLAY", {}, {{"DISPLAY", ""}}, kNeither},
        {"X11", {}, {{"DISPLAY", ":0"}}, ""},
        {"X11 that does not answer", {}, {{"DISPLAY", ":987"}}, cannot + ":987"},
        {"Wayland", {}, {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", socketFolder}}, ""},
        {"a Wayland socket that is not there",
         {},
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", emptyFolder}},
         cannot + emptyFolder + "/wayland-9"},
        {"a Wayland socket by its path", {}, {{"WAYLAND_DISPLAY", "/run/wayland-abs"}}, ""},
        {"a Wayland socket's name without a runtime folder",
         {},
         {{"WAYLAND_DISPLAY", "wayland-1"}},
         cannot + "wayland-1"},
        {"Wayland does not answer, X11 does",
         {},
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", emptyFolder}, {"DISPLAY", ":1"}},
         ""},
        {"neither answers, named in the order Qt tries them",
         {},
         {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", emptyFolder}, {"DISPLAY", ":987"}},
         cannot + emptyFolder + "/wayland-9 or :987"},
        {"a Wayland session's default socket",
         {},
         {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", socketFolder}},
         ""},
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
        {"X11 asked for, its display not answering",
         {},
         {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":987"}},
         cannot + ":987"},
        {"Wayland asked for without its display",
         {},
         {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", emptyFolder}},
         kNoWayland},
        {"Wayland asked for, the default socket there",
         {},
         {{"QT_QPA_PLATFORM", "wayland-egl"}, {"XDG_RUNTIME_DIR", socketFolder}},
         ""},
        {"Wayland through a socket handed over, not asked",
         {},
         {{"QT_QPA_PLATFORM", "wayland"},
          {"WAYLAND_SOCKET", "3"},
          {"WAYLAND_DISPLAY", "wayland-9"},
          {"XDG_RUNTIME_DIR", emptyFolder}},
         ""},
        {"a list, the second reachable",
         {},
         {{"QT_QPA_PLATFORM", "wayland;XCB:nomitshm"}, {"DISPLAY", ":0"}},
         ""},
        {"a list, neither reachable", {}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, kNeither},
        {"offscreen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"offscreen, whatever DISPLAY says",
         {},
         {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":987"}},
         ""},
        {"vnc with its options", {}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
        {"-platform before the environment",
         {"-platform", "offscreen"},
         {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":987"}},
         ""},
        {"--platform as well", {"--platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, kNoX11},
        {"-platform without its name", {"-platform"}, {}, kNeither},
        {"other arguments", {"--find", "-platform"}, {{"DISPLAY", ":1"}}, ""},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The program's name takes the first place and is counted: "-platform", "offscreen" makes
        // a count of 3.
        std::vector<const char*> argv{"skyvarna"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The lambda refers to the current row, so it must not outlive this pass of the loop.
        const Environment environment = [&](const char* name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt
                                                : std::optional<std::string>(found->second);
        };
        const DisplayProbe probe = [&](DisplayKind kind, const std::string& display) {
            // Each kind is asked only of its own displays.
            EXPECT_EQ(kind == DisplayKind::X11, display.starts_with(':')) << display;
            // The whole name must match: ":0" answers, ":987" does not.
            return answering.contains(display);
        };
        EXPECT_EQ(missingDisplay(int(argv.size()), argv.data(), environment, probe).value_or(""),
                  c.missing);
    }
}

// A listening socket for a compositor, and one that was left behind by a compositor
// that has ended.
int listeningSocket(const std::string& path, bool listening)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The copy adds no terminator; leaving out the last byte of the zeroed array keeps the path
    // terminated, and a longer path would be cut.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    // The variable hides the function of the same name, hence the leading colons.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The kernel completes a connection to a listening socket before anyone accepts it, so the
    // test needs no thread playing the compositor.
    EXPECT_EQ(listen(socket, 1), 0);
    if (!listening) {
        // Closing does not remove the socket's file: the name stays in the folder, but a
        // connection to it is refused.
        close(socket);
        return -1;
    }
    // The caller owns the descriptor and must keep it open for as long as the socket should
    // answer.
    return socket;
}

TEST(DisplayCheck, AsksTheDisplaysThemselves)
{
    QTemporaryDir runtime;
    const std::string folder = runtime.path().toStdString();
    const int compositor = listeningSocket(folder + "/wayland-live", true);
    listeningSocket(folder + "/wayland-gone", false);
    // Three states of a name are told apart: a listener behind it, a file without a listener, and
    // no file.
    EXPECT_TRUE(displayAnswers(DisplayKind::Wayland, folder + "/wayland-live"));
    EXPECT_FALSE(displayAnswers(DisplayKind::Wayland, folder + "/wayland-gone"));
    EXPECT_FALSE(displayAnswers(DisplayKind::Wayland, folder + "/wayland-none"));
    close(compositor);

    // An X server of the test's own, which says on which display it listens once it does.
    QProcess server;
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output, so the test cannot collide with a display already in use.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted());
    std::string number;
    // The number may arrive in pieces, so reading goes on until the newline. The wait also ends
    // the loop when the server exits or stays silent for 30 seconds.
    while (!number.ends_with('\n') && server.waitForReadyRead(30'000))
        number += server.readAllStandardOutput().toStdString();
    ASSERT_FALSE(number.empty()) << "Xvfb names no display";
    // The newline is cut off and a colon put in front: "99\n" becomes ":99".
    EXPECT_TRUE(displayAnswers(DisplayKind::X11, ':' + number.substr(0, number.find('\n'))));
    server.kill();
    // Waiting after the kill lets the process end before its QProcess is destroyed.
    server.waitForFinished();
    EXPECT_FALSE(displayAnswers(DisplayKind::X11, ":987"));
}

} // namespace
} // namespace skyvarna
