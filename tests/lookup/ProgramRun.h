// The real program run as a process, as a terminal or a script runs it: without a
// display, its output and exit status read back.
#pragma once

#include "tests/support/ChildSanitizers.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace skyvarna::testing {

struct ProgramRun
{
    QByteArray output;
    QByteArray errors;
    int status = -1;
};

/// Runs `program` with `arguments` in `environment`, with no display of any kind, and
/// `input` on its standard input.
inline ProgramRun runProcess(const QString& program, const QStringList& arguments,
                             QProcessEnvironment environment, const QByteArray& input = {})
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    addChildSanitizerOptions(environment);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    process.closeWriteChannel();
    // A program that does not end is killed at the limit, so that the test fails rather
    // than hangs.
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

/// Runs the program with `arguments`, and `input` on its standard input.
inline ProgramRun runProgram(const QStringList& arguments, const QByteArray& input = {})
{
    return runProcess(QStringLiteral(SKYVARNA_PROGRAM), arguments,
                      QProcessEnvironment::systemEnvironment(), input);
}

} // namespace skyvarna::testing
