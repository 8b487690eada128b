// The real program started where no display can be reached: one line that says so and
// exit status 1, not Qt's abort; a platform that needs no display still runs it.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct StartCase
{
    const char* what;
    QStringList arguments;
    const char* platform; // QT_QPA_PLATFORM, or nullptr for Qt's own choice
    const char* line;     // all the program writes on its error stream
};

TEST(ProgramWithoutDisplayTest, SaysSoInOneLineAndEndsWithOne)
{
    const StartCase cases[] = {
        {"Qt's own choice",
         {},
         nullptr,
         "skyvarna: no graphical display found (DISPLAY and WAYLAND_DISPLAY are unset)\n"},
        {"X11 asked for", {}, "xcb", "skyvarna: no graphical display found (DISPLAY is unset)\n"},
        {"Wayland asked for",
         {QStringLiteral("-platform"), QStringLiteral("wayland")},
         "offscreen",
         "skyvarna: no graphical display found (WAYLAND_DISPLAY is unset)\n"},
    };
    const QTemporaryDir runtime; // holds no Wayland socket
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                                 "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        if (c.platform)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.platform));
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
