// skyvarna-find.exe, the command line's console twin on Windows, run as a console or a
// script runs it, with its output redirected: the rows in the console's code page with
// the console's line ends, the texts of standard input, tab-separated rows, and the same
// exit statuses as on Linux.
#include "tests/lookup/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

TEST(ConsoleTwinTest, PrintsTheRowsAndEndsWithTheStatusesOfTheCommandLine)
{
    const struct
    {
        QStringList arguments;
        std::string output;
        int status;
        QByteArray input = {};
    } cases[] = {
        {{"--find", "fra", "--by-code", "--limit", "1"},
         "FRA : Frankfurt, Germany : Frankfurt \r\n",
         0},
        {{"--find", "fra", "--by-code", "--airlines", "--limit", "1"},
         "Airports by code:\r\nFRA : Frankfurt, Germany : Frankfurt \r\n\r\nAirlines:\r\n"
         "Air France  www.airfrance.com/\r\n",
         0},
        {{"--find", "zzzz"}, "", 1},
        {{"--find", ""}, "", 1},
        {{"--find", "fra", "--limit", "0"}, "", 2},
        {{"--by-code"}, "", 2},
        {{"--version"}, "skyvarna-find " SKYVARNA_VERSION "\r\n", 0},
        // The texts of standard input, with either line end, and tab-separated rows.
        {{"--find", "-", "--by-code", "--limit", "1"},
         "==> FRA <==\r\nFRA : Frankfurt, Germany : Frankfurt \r\n\r\n==> LHR <==\r\n"
         "LHR : London, England, United Kingdom : Heathrow \r\n",
         0,
         "FRA\r\nLHR\n"},
        {{"--find", "heathrow", "--tsv"},
         "code\tLHR\tLondon, England, United Kingdom : Heathrow\r\n"
         "name\tLondon\tEngland, United Kingdom (LHR) - Heathrow\r\n",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const testing::ProgramRun run = testing::runProgram(c.arguments, c.input);
        EXPECT_EQ(run.output.toStdString(), c.output);
        EXPECT_EQ(run.status, c.status);
    }
}

TEST(ConsoleTwinTest, NamesItselfInItsMessagesAndPrintsItsHelpToTheConsole)
{
    const testing::ProgramRun wrong = testing::runProgram({"--by-code"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.errors.contains("skyvarna-find: --find <text> is missing.\r\n"
                                      "Try 'skyvarna-find --help'.\r\n"))
        << wrong.errors.toStdString();

    const testing::ProgramRun help = testing::runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* line :
         {"Usage: skyvarna-find [options]\r\n", "  --find <text> ", "  --limit <n> "})
        EXPECT_TRUE(help.output.contains(line)) << line << "\n" << help.output.toStdString();
}

} // namespace
} // namespace skyvarna
