// `skyvarna --find` as a terminal or a script runs it, without a display: the rows each
// text finds in each table, in UTF-8, the texts of standard input, the tab-separated
// rows, the exit statuses, and what happens when the output cannot be written or its
// reader goes away.
#include "tests/lookup/ProgramRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

using testing::ProgramRun;
using testing::runProgram;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// `script` run by bash, which names the program "$0" and a file for its messages "$1".
ProgramRun runScript(const char* script)
{
    QTemporaryDir dir;
    return testing::runProcess(QStringLiteral("/bin/bash"),
                               {QStringLiteral("-c"), QString::fromUtf8(script),
                                QStringLiteral(SKYVARNA_PROGRAM),
                                dir.filePath(QStringLiteral("errors"))},
                               QProcessEnvironment::systemEnvironment());
}

struct FindCase
{
    QStringList arguments;
    std::string output;
    int status;
};

const std::string kFra = "FRA : Frankfurt, Germany : Frankfurt \n";
const std::string kLhr = "LHR : London, England, United Kingdom : Heathrow \n";

TEST(CommandLineTest, PrintsTheRowsTheTextFindsInEachTable)
{
    const FindCase cases[] = {
        // The row the window selects first, then the rows that hold the word.
        {{"--find", "fra", "--limit", "2"},
         "Airports by code:\n" + kFra +
             "AGF : Agen, Nouvelle-Aquitaine, France : La Garenne \n"
             "\nAirports by name:\n"
             "Francistown, Botswana (FRW) - P G Matante\n"
             "Frankfurt, Germany (FRA) - Frankfurt\n"
             "\nAirlines:\n"
             "Air France  www.airfrance.com/\n"
             "Air France Hop  www.airfrance.com/\n",
         0},
        {{"--find", "FRA", "--by-code", "--limit", "1"}, kFra, 0},
        {{"--find=fRa", "--by-code", "--limit=1"}, kFra, 0},
        {{"--find", "frankfurt", "--by-name"},
         "Frankfurt, Germany (FRA) - Frankfurt\nHahn, Germany (HHN) - Frankfurt-Hahn\n",
         0},
        {{"--find", "heathrow", "--by-code"}, kLhr, 0},
        // Accents folded, words in any order.
        {{"--find", utf8("Z\xC3\xBCrich")},
         "Airports by code:\nZRH : Zurich, Switzerland : Zurich \n"
         "\nAirports by name:\nZurich, Switzerland (ZRH) - Zurich\n",
         0},
        {{"--find", "francisco san"},
         "Airports by code:\nSFO : San Francisco, CA, USA : San Francisco \n"
         "\nAirports by name:\nSan Francisco, CA, USA (SFO) - San Francisco\n",
         0},
        {{"--find", "angel", "--by-name", "--airlines"},
         "Airports by name:\nAngeles City, Philippines (CRK) - Clark Clark Air Base\n"
         "Los Angeles, CA, USA (LAX)\nPort Angeles, WA, USA (CLM) - William R Fairchild\n"
         "\nAirlines:\nAngel Airlines  www.angelair.co.th/\nAngel Airlines  "
         "www.angelairlines.com/\n",
         0},
        {{"--find", "aj", "--by-code", "--limit", "1"}, "AJN : Anjouan, Comoros \n", 0},
        {{"--find", "fr", "--by-code", "--limit", "3"},
         kFra + "FRG : Farmingdale, NY, USA : Republic \nFRL : Forli, Italy : Forli \n",
         0},
        // The no-break space of the row comes out as UTF-8.
        {{"--find", "aqj", "--by-code"}, "AQJ\xC2\xA0: Aqaba, Jordan : Aqaba \n", 0},
        // Another script, a letter outside the code page, nothing or too much find no row.
        {{"--find", utf8("\xD1\x84\xD1\x80\xD0\xB0")}, "", 1},
        {{"--find", utf8("\xE6\x9D\xB1\xE4\xBA\xAC")}, "", 1},
        {{"--find", ""}, "", 1},
        {{"--find", QString(100 * 1024, u'F')}, "", 1},
        {{"--find", "zzzz"}, "", 1},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').left(60).toStdString());
        const ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.output.toStdString(), c.output);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }
}

TEST(CommandLineTest, AnswersEachLineOfStandardInputInTurn)
{
    const struct
    {
        QStringList arguments;
        QByteArray input;
        std::string output;
        int status;
    } cases[] = {
        {{"--find", "-", "--by-code", "--limit", "1"},
         "FRA\nLHR\n",
         "==> FRA <==\n" + kFra + "\n==> LHR <==\n" + kLhr,
         0},
        // Windows' line ends, a last line without one, an empty line, a line that finds
        // nothing: each has its answer, in turn.
        {{"--find", "-", "--by-code", "--limit", "1"},
         "fra\r\n\r\nzzzz\nlhr",
         "==> fra <==\n" + kFra + "\n==>  <==\n\n==> zzzz <==\n\n==> lhr <==\n" + kLhr,
         0},
        {{"--find", "-", "--by-code", "--limit", "1"},
         "Z\xC3\xBCrich\n",
         "==> Z\xC3\xBCrich <==\nZRH : Zurich, Switzerland : Zurich \n",
         0},
        {{"--find", "-"}, "zzzz\n", "==> zzzz <==\n", 1},
        {{"--find", "-"}, "", "", 1},
        // Tab-separated: each answer's rows, then a blank line.
        {{"--find", "-", "--by-code", "--tsv", "--limit", "1"},
         "FRA\nzzzz\nLHR\n",
         "code\tFRA\tFrankfurt, Germany : Frankfurt\n\n\n"
         "code\tLHR\tLondon, England, United Kingdom : Heathrow\n\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString() + " on " + c.input.toStdString());
        const ProgramRun run = runProgram(c.arguments, c.input);
        EXPECT_EQ(run.output.toStdString(), c.output);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }

    // As a script writes it; every text answered, the window's row first.
    const ProgramRun both = runScript("printf 'FRA\\nLHR\\n' | \"$0\" --find - --by-code");
    EXPECT_EQ(both.status, 0);
    EXPECT_TRUE(both.output.startsWith(QByteArray::fromStdString("==> FRA <==\n" + kFra)))
        << both.output.toStdString();
    EXPECT_TRUE(both.output.contains(QByteArray::fromStdString("\n\n==> LHR <==\n" + kLhr)))
        << both.output.toStdString();
}

TEST(CommandLineTest, TabSeparatedRowsSplitCleanlyIntoTheirFields)
{
    const ProgramRun cut = runScript("\"$0\" --find heathrow --tsv | cut -f 1,2");
    EXPECT_EQ(cut.output.toStdString(), "code\tLHR\nname\tLondon\n");
    EXPECT_EQ(cut.status, 0);

    // Every row a broad search finds, in both forms: the same rows in the same order,
    // each cut into the table, its key and the rest, and an airline's address.
    for (const char* text : {"a", "s", "ai", "1"}) {
        SCOPED_TRACE(text);
        const QStringList arguments = {"--find", text, "--limit", "5000"};
        const QList<QByteArray> rows = runProgram(arguments).output.split('\n');
        const ProgramRun tsv = runProgram(arguments + QStringList{"--tsv"});
        EXPECT_EQ(tsv.status, 0);
        QList<QByteArray> lines = tsv.output.split('\n');
        ASSERT_EQ(lines.takeLast(), "");
        qsizetype next = 0;
        for (const QByteArray& line : lines) {
            SCOPED_TRACE(line.toStdString());
            const QList<QByteArray> fields = line.split('\t');
            ASSERT_GE(fields.size(), 3);
            EXPECT_EQ(fields.size(), fields[0] == "airline" ? 4 : 3);
            EXPECT_TRUE(fields[0] == "code" || fields[0] == "name" || fields[0] == "airline");
            EXPECT_FALSE(fields[1].isEmpty());
            for (const QByteArray& field : fields) {
                const QString text16 = QString::fromUtf8(field);
                EXPECT_EQ(text16, text16.trimmed()) << "blanks around a field";
            }
            if (fields[0] == "airline") {
                EXPECT_TRUE(fields[3] == "http://" + fields[2] || fields[3] == fields[2]);
            }
            // The row as printed without --tsv, past the headings and blank lines.
            while (next < rows.size() && (rows[next].isEmpty() || rows[next].endsWith(':')))
                ++next;
            ASSERT_LT(next, rows.size());
            const QByteArray& row = rows[next++];
            EXPECT_TRUE(row.startsWith(fields[1])) << row.toStdString();
            EXPECT_TRUE(row.contains(fields[2])) << row.toStdString();
        }
    }
}

TEST(CommandLineTest, AFailedWriteOrReadSaysWhyAndEndsWithThree)
{
    const struct
    {
        const char* script;
        const char* message;
    } cases[] = {
        {"\"$0\" --find fra >/dev/full 2>\"$1\"",
         "skyvarna: cannot write the rows: No space left on device\n"},
        {"printf 'FRA\\nLHR\\n' | \"$0\" --find - >/dev/full 2>\"$1\"",
         "skyvarna: cannot write the rows: No space left on device\n"},
        {"\"$0\" --find fra >&- 2>\"$1\"",
         "skyvarna: cannot write the rows: Bad file descriptor\n"},
        {"\"$0\" --help >/dev/full 2>\"$1\"", "skyvarna: cannot write: No space left on device\n"},
        {"\"$0\" --find - </ 2>\"$1\"", "skyvarna: cannot read the texts: Is a directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ProgramRun run =
            runScript((std::string(c.script) + "; status=$?; cat \"$1\"; exit $status").c_str());
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(run.output.toStdString(), c.message);
    }
}

TEST(CommandLineTest, AReaderThatClosesThePipeEarlyEndsTheProgramQuietly)
{
    // Endless texts, and one text's many rows: the program ends when `head` has its line,
    // with the status of what it found and no message.
    for (const char* command : {"yes FRA | \"$0\" --find -", "\"$0\" --find a --limit 100000"}) {
        SCOPED_TRACE(command);
        const ProgramRun run =
            runScript((std::string(command) +
                       " 2>\"$1\" | head -n 1; echo \"status ${PIPESTATUS[-2]}\"; cat \"$1\"")
                          .c_str());
        const QList<QByteArray> lines = run.output.split('\n');
        ASSERT_EQ(lines.size(), 3) << run.output.toStdString();
        EXPECT_EQ(lines[1], "status 0");
        EXPECT_EQ(lines[2], "");
    }
}

// The program that answers the command line maps no Qt library: a lookup from a script
// loads no more than a small tool does.
TEST(CommandLineTest, TheProgramThatAnswersLoadsNoQt)
{
    const ProgramRun libraries = runScript("ldd \"$0\"");
    EXPECT_EQ(libraries.status, 0);
    EXPECT_TRUE(libraries.output.contains("libc.so")) << libraries.output.toStdString();
    EXPECT_FALSE(libraries.output.contains("Qt")) << libraries.output.toStdString();
}

TEST(CommandLineTest, BadUsageEndsWithTwoAndSaysWhy)
{
    const QStringList cases[] = {
        {"--find"},
        {"--find", "fra", "lax"},
        {"--by-code"},
        {"--tsv"},
        {"--limit", "3"},
        {"--find", "fra", "--limit", "0"},
        {"--find", "fra", "--limit", "-1"},
        {"--find", "fra", "--limit", "three"},
        {"--find", "fra", "--find", "lax"},
        {"--find", "fra", "--nonsense"},
        {"--find", "fra", "--tsv=yes"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_TRUE(run.errors.startsWith("skyvarna: ")) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.endsWith("\nTry 'skyvarna --help'.\n")) << run.errors.toStdString();
    }
}

TEST(CommandLineTest, HelpNamesEveryOptionAndVersionTheRelease)
{
    const ProgramRun help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* line : {"Usage: skyvarna [options]\n", "\n  -h, --help ", "\n  -v, --version ",
                             "\n  --find <text> ", "\n  --by-code ", "\n  --by-name ",
                             "\n  --airlines ", "\n  --tsv ", "\n  --limit <n> ", "'==>"})
        EXPECT_TRUE(help.output.contains(line)) << line << "\n" << help.output.toStdString();
    for (const QByteArray& line : help.output.split('\n'))
        EXPECT_LE(line.size(), 79) << line.toStdString();

    const ProgramRun version = runProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.toStdString(), "skyvarna " SKYVARNA_VERSION "\n");
}

} // namespace
} // namespace skyvarna
