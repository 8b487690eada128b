// The program path cut out of the shapes a registered open command takes.
#include "platform/ProgramPathFromCommand.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

TEST(ProgramPathFromCommand, TakesTheTextBetweenTheFirstTwoQuotes)
{
    struct Case
    {
        const char* command;
        const char* path;
    };
    const Case cases[] = {
        // A quoted path with blanks, then a switch or a quoted placeholder.
        {R"("C:\Program Files\Web Browser\browser.exe" -nohome)",
         R"(C:\Program Files\Web Browser\browser.exe)"},
        {R"("C:\Program Files\Web Browser\browser.exe" "%1")",
         R"(C:\Program Files\Web Browser\browser.exe)"},
        {R"("%ProgramFiles%\Web Browser\browser.exe" -url "%1")",
         R"(%ProgramFiles%\Web Browser\browser.exe)"},
        {R"("/usr/bin/web-browser")", "/usr/bin/web-browser"},
        // No quote at all.
        {R"(C:\Browser\browser.exe -nohome %1)", ""},
        // An unquoted path, then a quoted placeholder: the placeholder is what is quoted.
        {R"(C:\Browser\browser.exe "%1")", "%1"},
        // Exactly one quote, wherever it stands.
        {R"("C:\Browser\browser.exe -nohome)", ""},
        {R"(C:\Browser\browser.exe -nohome")", ""},
        {"\"", ""},
        // The first two quotes side by side.
        {R"(""C:\Browser\browser.exe" -nohome)", ""},
        {R"("")", ""},
        // More than two quotes: only the first pair counts.
        {R"("C:\a b\browser.exe" "%1" "-x")", R"(C:\a b\browser.exe)"},
        {R"(x"first"second"third")", "first"},
        // Bytes are kept as they are, Windows-1251 letters included.
        {"\"C:\\\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB\\b.exe\" -x",
         "C:\\\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB\\b.exe"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(ProgramPathFromCommand(c.command), c.path);
    }
}

} // namespace
} // namespace skyvarna
