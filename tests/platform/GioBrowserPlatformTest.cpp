// The Linux platform for real: a desktop of our own in temporary XDG folders, with a
// program for a browser that records how it was started.
#include "platform/DetachedStart.h"
#include "platform/OpenInBrowser.h"
#include "tests/platform/RecordingDesktop.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace skyvarna {
namespace {

namespace fs = std::filesystem;
using testing::Arguments;
using testing::readFile;
using testing::RecordingDesktop;
using testing::Run;
using testing::writeFile;

constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPollEvery = std::chrono::milliseconds(20);

bool hasNoChildProcess()
{
    return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

// The forks this process has made, counted by the C library's own fork hook.
int forksMade()
{
    static int forks = 0;
    static const bool counting = pthread_atfork(
                                     nullptr, [] { ++forks; }, nullptr) == 0;
    EXPECT_TRUE(counting);
    return forks;
}

std::string entryText(const std::string& exec)
{
    return "[Desktop Entry]\nType=Application\nName=Test Browser\nIcon=web-browser\nExec=" + exec +
           "\nMimeType=text/html;\n";
}

std::vector<Arguments> argumentsOf(const std::vector<Run>& runs)
{
    std::vector<Arguments> arguments;
    for (const Run& run : runs)
        arguments.push_back(run.arguments);
    std::sort(arguments.begin(), arguments.end());
    return arguments;
}

// Every test starts from the same default browser, the recording program.
class DesktopBrowser : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RecordingDesktop::get(); }

    void SetUp() override
    {
        desktop().clearRuns();
        installBrowser(defaultExec());
        // Nothing is opened until the desktop is known to be ours.
        ASSERT_EQ(commandOnceSettled(defaultCommand()), defaultCommand());
    }

    static const RecordingDesktop& desktop() { return RecordingDesktop::get(); }
    static std::string bin() { return desktop().binFolder().string(); }
    static std::string browser() { return bin() + "/web browser"; }
    static std::string defaultExec() { return '"' + browser() + "\" --new-window %u"; }
    static fs::path entryFile()
    {
        return desktop().root() / "data/applications/skyvarna-test-browser.desktop";
    }
    static std::string defaultCommand() { return '"' + entryFile().string() + '"'; }

    static void installBrowser(const std::string& exec)
    {
        writeFile(entryFile(), entryText(exec));
        writeFile(desktop().root() / "config/mimeapps.list",
                  "[Default Applications]\ntext/html=skyvarna-test-browser.desktop\n");
    }

    static void removeBrowser()
    {
        fs::remove(entryFile());
        fs::remove(desktop().root() / "config/mimeapps.list");
    }

    // The desktop takes note of changed files a moment after they change.
    static std::string commandOnceSettled(const std::string& expected)
    {
        std::string command = systemBrowserPlatform().readHtmlOpenCommand();
        for (auto end = std::chrono::steady_clock::now() + kPatience;
             command != expected && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(kPollEvery);
            command = systemBrowserPlatform().readHtmlOpenCommand();
        }
        return command;
    }
};

TEST_F(DesktopBrowser, OpensTheAddressWithTheDefaultEntrysCommandLine)
{
    OpenInBrowser("www.example.org/a b");
    const std::vector<Arguments> expected = {{browser(), "--new-window", "www.example.org/a b"}};
    EXPECT_EQ(argumentsOf(desktop().runsOnceThereAre(1)), expected);
}

TEST_F(DesktopBrowser, WritesTheCommandAsTheDefaultEntrysFileInQuotes)
{
    EXPECT_EQ(systemBrowserPlatform().readHtmlOpenCommand(), defaultCommand());
    EXPECT_EQ(ProgramPathFromCommand(defaultCommand()), entryFile().string());
}

TEST_F(DesktopBrowser, GivesNoCommandForAProgramThatIsNotThere)
{
    installBrowser("\"" + (desktop().root() / "gone" / "browser").string() + "\" %u");
    EXPECT_EQ(commandOnceSettled(""), "");
    installBrowser("skyvarna-no-such-browser %u");
    EXPECT_EQ(commandOnceSettled(""), "");
}

// Its file could not be cut out of the command again. The entry before it stays, so
// that only the quoted one gives no command.
TEST_F(DesktopBrowser, GivesNoCommandForAnEntryWithAQuoteInItsFileName)
{
    writeFile(desktop().root() / "data/applications/skyvarna\"quoted.desktop",
              entryText(defaultExec()));
    writeFile(desktop().root() / "config/mimeapps.list",
              "[Default Applications]\ntext/html=skyvarna\"quoted.desktop\n");
    EXPECT_EQ(commandOnceSettled(""), "");
}

TEST_F(DesktopBrowser, StartsNothingWithoutADefaultForHtml)
{
    removeBrowser();
    ASSERT_EQ(commandOnceSettled(""), "");
    OpenInBrowser("www.example.org/none");

    // Only a later start shows that the first one made none.
    installBrowser(defaultExec());
    ASSERT_EQ(commandOnceSettled(defaultCommand()), defaultCommand());
    OpenInBrowser("www.example.org/after");
    const std::vector<Arguments> expected = {{browser(), "--new-window", "www.example.org/after"}};
    EXPECT_EQ(argumentsOf(desktop().runsOnceThereAre(1)), expected);
}

// Each entry is started on an address of its own; those that cannot start must not.
// Backslashes are written as they stand in the file, whose own escapes come first.
TEST_F(DesktopBrowser, StartsTheCommandLineTheEntrysExecLineMakes)
{
    const fs::path entries = desktop().root() / "entries";
    fs::create_directories(entries);
    writeFile(desktop().root() / "not a program", "#!/bin/sh\n");
    const std::string test = bin() + "/skyvarna-test-browser";
    // Stands for each case's own address.
    constexpr std::string_view kAddress = "<address>";
    struct Case
    {
        const char* shape;
        std::string text;
        Arguments arguments; // none when nothing may start
    };
    const Case cases[] = {
        {"quoted path with blanks and an option",
         entryText('"' + browser() + "\" --new-window %u"),
         {browser(), "--new-window", "<address>"}},
        {"flatpak",
         entryText("flatpak run --branch=stable --arch=x86_64 --command=firefox "
                   "--file-forwarding org.mozilla.firefox @@u %u @@"),
         {bin() + "/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox",
          "--file-forwarding", "org.mozilla.firefox", "@@u", "<address>", "@@"}},
        {"a wrapper that sets a variable",
         entryText("env MOZ_ENABLE_WAYLAND=1 skyvarna-test-browser %u"),
         {"skyvarna-test-browser", "<address>"}},
        {"an option before a list of addresses",
         entryText("skyvarna-test-browser --incognito %U"),
         {test, "--incognito", "<address>"}},
        {"a file", entryText("skyvarna-test-browser %f"), {test, "<address>"}},
        {"a list of files", entryText("skyvarna-test-browser %F --x"), {test, "<address>", "--x"}},
        {"no field code",
         entryText("skyvarna-test-browser --new-tab"),
         {test, "--new-tab", "<address>"}},
        {"the other field codes",
         entryText("skyvarna-test-browser --url=%u --class %c %i %k 100%% %d%D%n%N%v%m %u"),
         {test, "--url=<address>", "--class", "Test Browser", "--icon", "web-browser",
          (entries / "the other field codes.desktop").string(), "100%"}},
        {"escapes in quotes",
         entryText('"' + browser() + R"(" "a \\"b\\" \\\\ \\$HOME \\`x\\` %u" %u)"),
         {browser(), R"(a "b" \ $HOME `x` %u)", "<address>"}},
        {"a program that is not there", entryText("skyvarna-no-such-browser %u"), {}},
        {"a path that is not there",
         entryText('"' + (desktop().root() / "gone" / "browser").string() + "\" %u"),
         {}},
        {"a file that is not a program",
         entryText('"' + (desktop().root() / "not a program").string() + "\" %u"),
         {}},
        {"an unclosed quote", entryText('"' + browser() + " %u"), {}},
        {"an unknown field code", entryText("skyvarna-test-browser %x"), {}},
        {"the address as the program", entryText("%u"), {}},
        {"no Exec line", "[Desktop Entry]\nType=Application\nName=Test Browser\n", {}},
        {"no desktop entry", "skyvarna-test-browser %u\n", {}},
    };
    std::vector<Arguments> expected;
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const Case& c = cases[number];
        SCOPED_TRACE(c.shape);
        const fs::path entry = entries / (std::string(c.shape) + ".desktop");
        writeFile(entry, c.text);
        const std::string address = "www.example.org/" + std::to_string(number);
        systemBrowserPlatform().startProgram(entry.string(), address);
        if (c.arguments.empty())
            continue;
        Arguments arguments = c.arguments;
        for (std::string& argument : arguments) {
            if (const std::size_t at = argument.find(kAddress); at != std::string::npos)
                argument.replace(at, kAddress.size(), address);
        }
        expected.push_back(arguments);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(argumentsOf(desktop().runsOnceThereAre(expected.size())), expected);
}

TEST_F(DesktopBrowser, RunsTheBrowserInTheEntrysFolder)
{
    const fs::path entries = desktop().root() / "entries";
    const fs::path folder = desktop().root() / "work dir";
    fs::create_directories(entries);
    fs::create_directories(folder);
    struct Case
    {
        const char* shape;
        std::string path;   // the entry's Path; none when empty
        std::string folder; // where the browser runs; empty when it may not run
    };
    const Case cases[] = {
        {"a folder", folder.string(), folder.string()},
        {"no folder", "", fs::current_path().string()},
        {"a folder that is not there", (desktop().root() / "gone").string(), ""},
    };
    std::vector<std::pair<std::string, std::string>> expected;
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const Case& c = cases[number];
        const fs::path entry = entries / (std::string(c.shape) + ".desktop");
        writeFile(entry, entryText("skyvarna-test-browser") +
                             (c.path.empty() ? "" : "Path=" + c.path + "\n"));
        const std::string address = "www.example.org/" + std::to_string(number);
        systemBrowserPlatform().startProgram(entry.string(), address);
        if (!c.folder.empty())
            expected.emplace_back(address, c.folder);
    }
    std::vector<std::pair<std::string, std::string>> runs;
    for (const testing::Run& run : desktop().runsOnceThereAre(expected.size()))
        runs.emplace_back(run.arguments.back(), run.folder);
    std::sort(runs.begin(), runs.end());
    EXPECT_EQ(runs, expected);
}

TEST_F(DesktopBrowser, StartedProgramRunsOnItsOwn)
{
    desktop().holdRuns();
    systemBrowserPlatform().startProgram(entryFile().string(), "www.example.org");
    // Back before the program ends, with no child kept and none left to reap.
    EXPECT_TRUE(hasNoChildProcess());
    ASSERT_EQ(desktop().runsOnceThereAre(1).size(), 1u);

    // Still held, so still running: in a session of its own, out of reach of a hangup
    // at our terminal.
    const fs::path end = desktop().endsOfRuns().at(0);
    const pid_t program = std::stoi(end.stem().string());
    const pid_t session = getsid(program);
    EXPECT_GT(session, 0);
    EXPECT_NE(session, getsid(0));

    desktop().releaseRuns();
    for (auto until = std::chrono::steady_clock::now() + kPatience;
         !fs::exists(end) && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(kPollEvery);
    EXPECT_EQ(readFile(end), "released\n");
}

TEST_F(DesktopBrowser, AnEmptyProgramPathStartsNothing)
{
    // The count sees a start.
    const int before = forksMade();
    startDetached({browser(), "www.example.org"});
    ASSERT_EQ(forksMade(), before + 1);

    // No process is made at all, not even one that fails at once.
    systemBrowserPlatform().startProgram("", "www.example.org");
    startDetached({"", "www.example.org"});
    startDetached({});
    EXPECT_EQ(forksMade(), before + 1);
    EXPECT_TRUE(hasNoChildProcess());
    // The one start ends here, so that it records nothing into another test.
    EXPECT_EQ(desktop().runsOnceThereAre(1).size(), 1u);
}

} // namespace
} // namespace skyvarna
