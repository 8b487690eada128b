// `skyvarna --find` as a terminal runs it, without a display: the rows each text finds
// in each table, in UTF-8, and the exit statuses.
#include "tests/lookup/ProgramRun.h"

#include <gtest/gtest.h>
#include <string>

namespace skyvarna {
namespace {

using testing::runProgram;

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

struct FindCase
{
    QStringList arguments;
    std::string output;
    int status;
};

TEST(CommandLineTest, PrintsTheRowsThatBeginWithTheTextInEachTable)
{
    const std::string fra = "FRA : Frankfurt, Germany : Frankfurt \n";
    const FindCase cases[] = {
        {{"--find", "fra"},
         "Airports by code:\n" + fra +
             "\nAirports by name:\n"
             "Francistown, Botswana (FRW) - P G Matante\n"
             "Frankfurt, Germany (FRA) - Frankfurt\n",
         0},
        {{"--find", "FRA", "--by-code"}, fra, 0},
        {{"--find=fRa ", "--by-code"}, fra, 0}, // a final blank is compared like any byte
        {{"--find", "FRA:", "--by-code"}, "", 1},
        {{"--find", " fra"}, "", 1},
        {{"--find", "frankfurt", "--by-name"}, "Frankfurt, Germany (FRA) - Frankfurt\n", 0},
        {{"--find", "angel", "--airlines"},
         "Angel Airlines  www.angelair.co.th/\nAngel Airlines  www.angelairlines.com/\n",
         0},
        {{"--find", "angel", "--by-name", "--airlines"},
         "Airports by name:\nAngeles City, Philippines (CRK) - Clark Clark Air Base\n"
         "\nAirlines:\nAngel Airlines  www.angelair.co.th/\nAngel Airlines  "
         "www.angelairlines.com/\n",
         0},
        {{"--find", "aj", "--by-code", "--limit", "1"}, "AJN : Anjouan, Comoros \n", 0},
        {{"--find", "fr", "--by-code", "--limit", "3"},
         fra + "FRG : Farmingdale, NY, USA : Republic \nFRL : Forli, Italy : Forli \n",
         0},
        // The no-break space of the row comes out as UTF-8; an ordinary blank does not
        // match it.
        {{"--find", "aqj", "--by-code"}, "AQJ\xC2\xA0: Aqaba, Jordan : Aqaba \n", 0},
        {{"--find", utf8("AQJ\xC2\xA0"), "--by-code"}, "AQJ\xC2\xA0: Aqaba, Jordan : Aqaba \n", 0},
        {{"--find", "AQJ ", "--by-code"}, "", 1},
        // Cyrillic letters fold like the search box folds them and begin no row; a letter
        // outside the code page matches nothing.
        {{"--find", utf8("\xD1\x84\xD1\x80\xD0\xB0")}, "", 1},
        {{"--find", utf8("Z\xC3\xBCrich")}, "", 1},
        {{"--find", utf8("\xE6\x9D\xB1\xE4\xBA\xAC")}, "", 1},
        {{"--find", ""}, "", 1},
        {{"--find", QString(100 * 1024, u'F')}, "", 1},
        {{"--find", "zzzz"}, "", 1},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').left(60).toStdString());
        const testing::ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.output.toStdString(), c.output);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.errors.isEmpty()) << run.errors.toStdString();
    }
}

TEST(CommandLineTest, BadUsageEndsWithTwoAndSaysWhy)
{
    const QStringList cases[] = {
        {"--find"},
        {"--find", "fra", "lax"},
        {"--by-code"},
        {"--limit", "3"},
        {"--find", "fra", "--limit", "0"},
        {"--find", "fra", "--limit", "-1"},
        {"--find", "fra", "--limit", "three"},
        {"--find", "fra", "--find", "lax"},
        {"--find", "fra", "--nonsense"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const testing::ProgramRun run = runProgram(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_TRUE(run.errors.startsWith("skyvarna: ")) << run.errors.toStdString();
    }
}

TEST(CommandLineTest, HelpAndVersionAreQtsOwn)
{
    for (const char* option : {"--help", "--help-all"}) {
        SCOPED_TRACE(option);
        const testing::ProgramRun help = runProgram({QString::fromLatin1(option)});
        EXPECT_EQ(help.status, 0);
        for (const char* line : {"Usage: ", "  -h, --help ", "  -v, --version ", "  --find <text> ",
                                 "  --by-code ", "  --by-name ", "  --airlines ", "  --limit <n> "})
            EXPECT_TRUE(help.output.contains(line)) << line << "\n" << help.output.toStdString();
    }

    const testing::ProgramRun version = runProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output.toStdString(), "skyvarna " SKYVARNA_VERSION "\n");
}

} // namespace
} // namespace skyvarna
