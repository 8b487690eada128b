// The command line's three steps: the arguments parsed, each text searched, its rows
// printed; and what it says when something goes wrong.
#include "lookup/CommandLine.h"

#include "core/BuiltInTables.h"
#include "lookup/CommandLineOptions.h"
#include "lookup/FindRows.h"
#include "lookup/InputLines.h"
#include "lookup/Output.h"
#include "lookup/ProgramArguments.h"
#include "lookup/RowPrinting.h"

#include <csignal>
#include <string_view>

namespace skyvarna {

namespace {

template <class... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};

int status(FindStatus status)
{
    return static_cast<int>(status);
}

void tell(std::string_view command, std::string_view message, std::string_view hint = {})
{
    Output errors(Stream::Errors);
    errors.add(command);
    errors.add(": ");
    errors.add(message);
    errors.endLine();
    if (!hint.empty()) {
        errors.add(hint);
        errors.endLine();
    }
    errors.flush();
}

int print(std::string_view command, std::string_view text)
{
    Output output(Stream::Out);
    output.add(text);
    output.flush();
    if (!output.failed())
        return status(FindStatus::Found);
    tell(command, "cannot write: " + output.failure());
    return status(FindStatus::InputOutput);
}

int find(std::string_view command, const FindRequest& request)
{
    const ReferenceTables tables = loadReferenceTables();
    Output output(Stream::Out);
    bool foundAny = false;
    const auto answer = [&](std::string_view text, bool first) {
        const std::vector<TableRows> found = findRows(tables, request, text);
        for (const TableRows& rows : found)
            foundAny = foundAny || !rows.rows.empty();
        printAnswer(output, tables, request, text, found, first);
    };
    std::string failure;
    if (request.fromInput) {
        InputLines input(output);
        std::string text;
        for (bool first = true; output.open() && input.next(text); first = false)
            answer(text, first);
        if (input.failed())
            failure = "cannot read the texts: " + input.failure();
    } else {
        answer(request.text, true);
    }
    output.flush();
    if (output.failed())
        failure = "cannot write the rows: " + output.failure();
    if (!failure.empty()) {
        tell(command, failure);
        return status(FindStatus::InputOutput);
    }
    return status(foundAny ? FindStatus::Found : FindStatus::NotFound);
}

} // namespace

bool wantsCommandLine(int argc, char** argv)
{
    return wantsCommandLine(programArguments(argc, argv));
}

int runCommandLine(int argc, char** argv, std::string_view command)
{
#ifdef SIGPIPE
    // A reader that closes the pipe early (`| head -1`) then shows as a write that fails
    // with EPIPE, at which the command line ends quietly, rather than as a signal.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return std::visit(
        Overloaded{
            [&](const FindRequest& request) { return find(command, request); },
            [&](const HelpRequest&) { return print(command, commandLineHelp(command)); },
            [&](const VersionRequest&) {
                return print(command, std::string(command) + " " SKYVARNA_VERSION "\n");
            },
            [&](const UsageError& error) {
                tell(command, error.message, "Try '" + std::string(command) + " --help'.");
                return status(FindStatus::BadUsage);
            },
        },
        parseCommandLine(programArguments(argc, argv)));
}

} // namespace skyvarna
