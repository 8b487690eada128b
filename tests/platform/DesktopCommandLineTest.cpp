// The command lines that the shapes of Exec lines make for one address.
#include "platform/DesktopCommandLine.h"

#include <gtest/gtest.h>

namespace skyvarna {
namespace {

using Arguments = std::vector<std::string>;

TEST(DesktopCommandLine, MakesTheArgumentsTheExecLineSaysWithTheAddress)
{
    const DesktopEntryFields entry{"web-browser", "Web Browser",
                                   "/usr/share/applications/w.desktop"};
    const DesktopEntryFields bare{"", "", ""};
    struct Case
    {
        const char* exec;
        Arguments arguments; // for the address "www.lan.com/a b"
        const DesktopEntryFields* fields = nullptr;
    };
    const Case cases[] = {
        // The address in place of the file or URL code, wherever it stands.
        {"/usr/bin/firefox-esr %u", {"/usr/bin/firefox-esr", "www.lan.com/a b"}},
        {"chromium --incognito %U", {"chromium", "--incognito", "www.lan.com/a b"}},
        {"browser %f", {"browser", "www.lan.com/a b"}},
        {"browser %F -x", {"browser", "www.lan.com/a b", "-x"}},
        {"browser --url=%u", {"browser", "--url=www.lan.com/a b"}},
        {"/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=firefox "
         "--file-forwarding org.mozilla.firefox @@u %u @@",
         {"/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox",
          "--file-forwarding", "org.mozilla.firefox", "@@u", "www.lan.com/a b", "@@"}},
        {"env MOZ_ENABLE_WAYLAND=1 /usr/bin/firefox %u",
         {"env", "MOZ_ENABLE_WAYLAND=1", "/usr/bin/firefox", "www.lan.com/a b"}},
        // Only the first of them gets it.
        {"browser %u %U %f", {"browser", "www.lan.com/a b"}},
        {"browser a%ub%uc", {"browser", "awww.lan.com/a bbc"}},
        // Without one the address comes last.
        {"browser", {"browser", "www.lan.com/a b"}},
        {"browser --new-window -x", {"browser", "--new-window", "-x", "www.lan.com/a b"}},
        // Blanks: any number, tabs and line breaks too, at either end as well.
        {"  browser \t -x\n %u  ", {"browser", "-x", "www.lan.com/a b"}},
        // Quotes and backslashes as a shell reads them: blanks kept, a word quoted whole
        // or in part, escapes undone.
        {R"("/opt/Web Browser/browser" %u)", {"/opt/Web Browser/browser", "www.lan.com/a b"}},
        {R"(browser "" %u)", {"browser", "", "www.lan.com/a b"}},
        {R"(browser --title="a b"c)", {"browser", "--title=a bc", "www.lan.com/a b"}},
        {R"(browser "\"q\" \` \$HOME \\")", {"browser", R"("q" ` $HOME \)", "www.lan.com/a b"}},
        {R"(browser "\a\n" \x)", {"browser", R"(\a\n)", "x", "www.lan.com/a b"}},
        {R"(browser 'a b' $HOME;|>)", {"browser", "a b", "$HOME;|>", "www.lan.com/a b"}},
        {R"(browser 'a "b" \c' "d 'e'")", {"browser", R"(a "b" \c)", "d 'e'", "www.lan.com/a b"}},
        {R"(browser a\ b \"c\" \x\\)", {"browser", "a b", R"("c")", R"(x\)", "www.lan.com/a b"}},
        {"browser \"a\\\nb\" c\\\nd %u", {"browser", "ab", "cd", "www.lan.com/a b"}},
        {"sh -c 'exec browser --new-tab \"$1\"' sh %u",
         {"sh", "-c", R"(exec browser --new-tab "$1")", "sh", "www.lan.com/a b"}},
        // A comment from a word's first "#" to the line's end.
        {"browser #comment %u\n-x", {"browser", "-x", "www.lan.com/a b"}},
        {"browser a#b %u", {"browser", "a#b", "www.lan.com/a b"}},
        // Inside quotes a field code gives its text in single quotes, for the shell that
        // the quotes are written for.
        {R"(browser "%u %%" %u)", {"browser", "'www.lan.com/a b' %"}},
        {R"(sh -c "exec browser %u")", {"sh", "-c", "exec browser 'www.lan.com/a b'"}},
        {R"(browser "--url=%u")", {"browser", "--url='www.lan.com/a b'"}},
        {"browser '%u'", {"browser", "'www.lan.com/a b'"}},
        {R"(browser "%c" "%i")",
         {"browser", "'Web Browser'", "--icon 'web-browser'", "www.lan.com/a b"},
         &entry},
        // The other field codes.
        {"browser %i %u", {"browser", "--icon", "web-browser", "www.lan.com/a b"}, &entry},
        {"browser %i %u", {"browser", "www.lan.com/a b"}, &bare},
        {"browser -x%iy", {"browser", "-x--icon", "web-browsery", "www.lan.com/a b"}, &entry},
        {R"(browser ""%i)", {"browser", "--icon", "web-browser", "www.lan.com/a b"}, &entry},
        {"browser --class=%c %k",
         {"browser", "--class=Web Browser", "/usr/share/applications/w.desktop", "www.lan.com/a b"},
         &entry},
        {"browser %c %k %u", {"browser", "", "", "www.lan.com/a b"}, &bare},
        {"browser 100%% %%u %u", {"browser", "100%", "%u", "www.lan.com/a b"}},
        {"100%%browser %u", {"100%browser", "www.lan.com/a b"}},
        {"browser %d %D %n %N %v %m -x%m %u", {"browser", "-x", "www.lan.com/a b"}},
        // Codes the desktop does not know give nothing; a percent sign at the end is text.
        {"browser %x", {"browser", "www.lan.com/a b"}},
        {"browser 50% off %u", {"browser", "50off", "www.lan.com/a b"}},
        {"browser %", {"browser", "%", "www.lan.com/a b"}},
        // What cannot run as written runs not at all.
        {"", {}},
        {"   ", {}},
        {"#browser %u", {}},
        {R"("/opt/Web Browser/browser %u)", {}},
        {R"(browser "a" "b %u)", {}},
        {"browser 'a %u", {}},
        {"browser \\", {}},
        {"%u", {}},
        {"%i browser", {}},
        {"%c", {}},
        {"%d browser %u", {}},
        {"\"\" %u", {}},
        {"MOZ_ENABLE_WAYLAND=1 firefox %u", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(commandLineFromExec(c.exec, "www.lan.com/a b", c.fields ? *c.fields : entry),
                  c.arguments);
    }
}

TEST(DesktopCommandLine, TakesTheAddressAsItIsAndNoArgumentForNone)
{
    struct Case
    {
        const char* exec;
        const char* address;
        Arguments arguments;
    };
    const Case cases[] = {
        // Not read again for field codes, quotes or blanks.
        {"browser %u", "a %u \"b\" %%", {"browser", "a %u \"b\" %%"}},
        {"browser %u", "a' b\\ 'c", {"browser", "a' b\\ 'c"}},
        {"browser", " ", {"browser", " "}},
        // Inside quotes it neither ends them nor loses its own single quotes.
        {R"(sh -c "browser %u")", R"(a' "b" $c)", {"sh", "-c", R"(browser 'a'\'' "b" $c')"}},
        {"browser %u", "", {"browser"}},
        {"browser", "", {"browser"}},
        {"browser --url=%u", "", {"browser", "--url="}},
        // Nor does it decide where a comment begins.
        {"browser %u#x \"", "", {}},
        {"browser %u#x", "", {"browser", "#x"}},
        {"browser '%u'", "", {"browser", ""}},
        // Bytes as they are.
        {"browser %u", "www.\xCF\xF0.ru/\xA0", {"browser", "www.\xCF\xF0.ru/\xA0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exec);
        EXPECT_EQ(commandLineFromExec(c.exec, c.address, {}), c.arguments);
    }
}

} // namespace
} // namespace skyvarna
