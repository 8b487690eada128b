// The options, the search of the chosen tables and the printed rows.
#include "lookup/CommandLine.h"

#include "core/BuiltInTables.h"
#include "core/DesktopResults.h"
#include "core/RowsMatching.h"
#include "core/Windows1251.h"
#include "lookup/TerminalOutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string_view>

namespace skyvarna {

namespace {

constexpr const char* kOwnOptions[] = {"--find",  "--by-code", "--by-name", "--airlines",
                                       "--limit", "-h",        "--help",    "--help-all",
                                       "-?",      "-v",        "--version"};

struct TableChoice
{
    Mode mode;
    QCommandLineOption option;
};

int badUsage(const QString& message)
{
    const QString command = QCoreApplication::applicationName();
    writeToTerminal(stderr, QStringLiteral("%1: %2\nTry '%1 --help'.\n").arg(command, message));
    return static_cast<int>(FindStatus::BadUsage);
}

} // namespace

bool wantsCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        for (const std::string_view option : kOwnOptions)
            if (argument == option || (argument.starts_with(option) && option.starts_with("--") &&
                                       argument.substr(option.size()).starts_with('=')))
                return true;
    }
    return false;
}

int runCommandLine(int argc, char** argv, const char* command)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromUtf8(command));
    QCoreApplication::setApplicationVersion(QStringLiteral(SKYVARNA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Prints the rows of the built-in tables that begin with a text, letter case\n"
        "ignored: airports by code, airports by name and airlines, each under its heading.\n"
        "Without options, opens the lookup window."));
    const QCommandLineOption find(QStringLiteral("find"),
                                  QStringLiteral("Print the rows that begin with <text>."),
                                  QStringLiteral("text"));
    const TableChoice tables[] = {
        {Mode::ByCode, QCommandLineOption(QStringLiteral("by-code"),
                                          QStringLiteral("Search the airports by code."))},
        {Mode::ByName, QCommandLineOption(QStringLiteral("by-name"),
                                          QStringLiteral("Search the airports by place name."))},
        {Mode::Airline,
         QCommandLineOption(QStringLiteral("airlines"), QStringLiteral("Search the airlines."))},
    };
    const QCommandLineOption limit(QStringLiteral("limit"),
                                   QStringLiteral("Print at most <n> rows of each table (10)."),
                                   QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(find);
    for (const TableChoice& table : tables)
        parser.addOption(table.option);
    parser.addOption(limit);

    if (!parser.parse(QCoreApplication::arguments()))
        return badUsage(parser.errorText());
    // Qt's own texts, written as every other line is (in a Windows console, as wide
    // characters); Qt would write them in the system's code page.
    // --help-all adds Qt's options, of which a core application has none.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        writeToTerminal(stdout, parser.helpText());
        return static_cast<int>(FindStatus::Found);
    }
    if (parser.isSet(version)) {
        writeToTerminal(stdout, QCoreApplication::applicationName() + u' ' +
                                    QCoreApplication::applicationVersion() + u'\n');
        return static_cast<int>(FindStatus::Found);
    }
    if (!parser.positionalArguments().isEmpty())
        return badUsage(QStringLiteral("unexpected argument '%1'.")
                            .arg(parser.positionalArguments().constFirst()));
    if (!parser.isSet(find))
        return badUsage(QStringLiteral("--find <text> is missing."));
    if (parser.values(find).size() > 1)
        return badUsage(QStringLiteral("--find is given more than once."));
    bool isNumber = false;
    const qulonglong rowsEach = parser.value(limit).toULongLong(&isNumber);
    if (!isNumber || rowsEach == 0)
        return badUsage(QStringLiteral("--limit takes a whole number from 1 up, not '%1'.")
                            .arg(parser.value(limit)));

    // Each table named by its option; all three when none is.
    bool anyNamed = false;
    for (const TableChoice& table : tables)
        anyNamed = anyNamed || parser.isSet(table.option);
    int searched = 0;
    for (const TableChoice& table : tables)
        searched += !anyNamed || parser.isSet(table.option) ? 1 : 0;

    // The text as the search box takes it: as Windows-1251 bytes, untrimmed.
    const std::string text = toWindows1251(parser.value(find).toStdU16String());
    const ReferenceTables reference = loadReferenceTables();
    QString output;
    for (const TableChoice& table : tables) {
        if (anyNamed && !parser.isSet(table.option))
            continue;
        const Table& rows = tableOf(reference, table.mode);
        const std::vector<int> found = rowsMatching(rows, text, static_cast<std::size_t>(rowsEach));
        if (found.empty())
            continue;
        // A heading for each table only where more than one is searched: one table's
        // rows go to a script as they are.
        if (searched > 1) {
            if (!output.isEmpty())
                output += u'\n';
            output += QString::fromLatin1(titleOf(table.mode)) + QStringLiteral(":\n");
        }
        for (const int row : found)
            output += QString::fromStdU16String(fromWindows1251(rows.row(row))) + u'\n';
    }
    writeToTerminal(stdout, output);
    return static_cast<int>(output.isEmpty() ? FindStatus::NotFound : FindStatus::Found);
}

} // namespace skyvarna
