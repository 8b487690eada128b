// The real program started where no display can be reached, none named or the one named
// not answering: one line that says so and exit status 1, not Qt's abort.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

struct StartCase
{
    const char* what;
    QStringList arguments;
    const char* platform; // QT_QPA_PLATFORM, or nullptr for Qt's own choice
    std::vector<std::pair<const char*, const char*>> displays; // the variables that name them
    std::string line; // all the program writes on its error stream
};

TEST(ProgramWithoutDisplayTest, SaysSoInOneLineAndEndsWithOne)
{
    const QTemporaryDir runtime; // holds no Wayland socket
    const std::string missingSocket = runtime.path().toStdString() + "/wayland-missing";
    const StartCase cases[] = {
        {"Qt's own choice",
         {},
         nullptr,
         {},
         "skyvarna: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset)\n"},
        {"X11 asked for",
         {},
         "xcb",
         {},
         "skyvarna: no graphical display found (DISPLAY is unset)\n"},
        {"Wayland asked for",
         {QStringLiteral("-platform"), QStringLiteral("wayland")},
         "offscreen",
         {},
         "skyvarna: no graphical display found (WAYLAND_DISPLAY is unset)\n"},
        {"an X display that does not answer",
         {},
         nullptr,
         {{"DISPLAY", ":987"}},
         "skyvarna: cannot open the display :987\n"},
        {"a Wayland socket that is not there",
         {},
         "wayland",
         {{"WAYLAND_DISPLAY", "wayland-missing"}},
         "skyvarna: cannot open the display " + missingSocket + "\n"},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                 "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (c.platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
        for (const auto& [name, value] : c.displays)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(SKYVARNA_PROGRAM), c.arguments);
        const bool ended = program.waitForFinished(60'000);
        if (!ended)
            program.kill();
        ASSERT_TRUE(ended);
        EXPECT_EQ(program.readAllStandardError().toStdString(), c.line);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 1);
    }
}

} // namespace
