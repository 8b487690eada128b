// The real program, started as a process on the offscreen platform, ends with exit
// code 0 when the user chooses "Exit" from its menu, whether the platform is chosen in
// the environment or on the command line, with no display about. An input plugin loaded
// into it by Qt's own plugin mechanism presses the keys.
#include "tests/support/ChildSanitizers.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

void runUntilExitFromTheMenu(QProcessEnvironment environment, const QStringList& arguments)
{
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SKYVARNA_TEST_PLUGINS));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                       QStringLiteral("skyvarna-exit-by-menu"));
    skyvarna::testing::addChildSanitizerOptions(environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(SKYVARNA_PROGRAM), arguments);
    ASSERT_TRUE(program.waitForStarted());
    // A program that does not end is killed at the limit, so that the test fails
    // rather than hangs.
    const bool ended = program.waitForFinished(60'000);
    if (!ended)
        program.kill();
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    ASSERT_TRUE(ended) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("choosing Exit"))) << output.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

struct PlatformChoice
{
    const char* what;
    const char* variable; // QT_QPA_PLATFORM
    QStringList arguments;
};

TEST(ProgramExitTest, ExitFromTheMenuEndsTheProgramWithZero)
{
    const PlatformChoice choices[] = {
        {"in the environment", "offscreen", {}},
        {"on the command line", "xcb", {QStringLiteral("-platform"), QStringLiteral("offscreen")}},
    };
    for (const PlatformChoice& choice : choices) {
        SCOPED_TRACE(choice.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(choice.variable));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        runUntilExitFromTheMenu(environment, choice.arguments);
    }
}

} // namespace
