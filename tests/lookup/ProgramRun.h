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

/// Runs the program with `arguments` in `environment`, with no display of any kind.
inline ProgramRun
runProgram(const QStringList& arguments,
           QProcessEnvironment environment = QProcessEnvironment::systemEnvironment())
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    addChildSanitizerOptions(environment);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(SKYVARNA_PROGRAM), arguments);
    ProgramRun run;
    if (!program.waitForStarted())
        return run;
    // A program that does not end is killed at the limit, so that the test fails rather
    // than hangs.
    if (!program.waitForFinished(60'000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.output = program.readAllStandardOutput();
    run.errors = program.readAllStandardError();
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    return run;
}

} // namespace skyvarna::testing
