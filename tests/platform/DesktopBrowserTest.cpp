// The Linux platform for real: a desktop of our own in temporary XDG folders, with a
// program for a browser that records how it was started.
#include "platform/DesktopBrowser.h"

#include "platform/DetachedStart.h"
#include "platform/OpenInBrowser.h"
#include "tests/platform/Patience.h"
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
using testing::kPatience;
using testing::kPollEvery;
using testing::readFile;
using testing::RecordingDesktop;
using testing::Run;
using testing::writeFile;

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

constexpr const char* kWebLinkTypes = "x-scheme-handler/https;x-scheme-handler/http;";

std::string entryText(const std::string& exec, const std::string& types = "text/html;")
{
    return "[Desktop Entry]\nType=Application\nName=Test Browser\nIcon=web-browser\nExec=" + exec +
           "\nMimeType=" + types + "\n";
}

std::vector<Arguments> argumentsOf(const std::vector<Run>& runs)
{
    std::vector<Arguments> arguments;
    for (const Run& run : runs)
        arguments.push_back(run.arguments);
    std::sort(arguments.begin(), arguments.end());
    return arguments;
}

// Every file below the desktop's folders, with its text.
std::vector<std::pair<std::string, std::string>> filesUnder(const fs::path& root)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files.emplace_back(entry.path().string(), readFile(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every test starts from the same default browser, the recording program.
class DesktopBrowser : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RecordingDesktop::get(); }

    void SetUp() override
    {
        desktop().clearRuns();
        for (const fs::directory_entry& entry : fs::directory_iterator(applications()))
            fs::remove(entry.path());
        installBrowser(defaultExec());
        // Nothing is opened until the desktop is known to be ours.
        ASSERT_EQ(entryOnceSettled(entryFile().string()), entryFile().string());
    }

    static const RecordingDesktop& desktop() { return RecordingDesktop::get(); }
    static std::string bin() { return desktop().binFolder().string(); }
    static std::string browser() { return bin() + "/web browser"; }
    static std::string defaultExec() { return '"' + browser() + "\" --new-window %u"; }
    static fs::path applications() { return desktop().applications(); }
    static fs::path entryFile() { return applications() / "skyvarna-test-browser.desktop"; }
    static fs::path editorFile() { return applications() / "skyvarna-html-editor.desktop"; }
    static fs::path mimeapps() { return desktop().root() / "config/mimeapps.list"; }

    static void installBrowser(const std::string& exec)
    {
        writeFile(entryFile(), entryText(exec));
        writeFile(mimeapps(), "[Default Applications]\ntext/html=skyvarna-test-browser.desktop\n");
    }

    static void removeBrowser()
    {
        fs::remove(entryFile());
        fs::remove(mimeapps());
    }

    static std::string entryOnceSettled(const std::string& expected)
    {
        return desktop().webBrowserEntryOnceSettled(expected);
    }
};

TEST_F(DesktopBrowser, OpensTheAddressWithTheDefaultEntrysCommandLine)
{
    EXPECT_EQ(OpenInBrowser("http://www.example.org/a b"), LinkOutcome::Opened);
    const std::vector<Arguments> expected = {
        {browser(), "--new-window", "http://www.example.org/a b"}};
    EXPECT_EQ(argumentsOf(desktop().runsOnceThereAre(1)), expected);
}

// A user who opens HTML files in an editor still gets web links in the browser; the
// HTML files' choice counts only where no entry takes web links.
TEST_F(DesktopBrowser, TakesTheBrowserForWebLinksBeforeTheChoiceForHtmlFiles)
{
    struct Case
    {
        const char* shape;
        const char* browserTypes; // none: no browser installed
        const char* defaults;     // the lines of [Default Applications]
        fs::path entry;
    };
    const Case cases[] = {
        {"https chosen", kWebLinkTypes,
         "text/html=skyvarna-html-editor.desktop\n"
         "x-scheme-handler/https=skyvarna-test-browser.desktop\n",
         entryFile()},
        {"only http chosen", "x-scheme-handler/http;",
         "text/html=skyvarna-html-editor.desktop\n"
         "x-scheme-handler/http=skyvarna-test-browser.desktop\n",
         entryFile()},
        {"nothing chosen", kWebLinkTypes, "", entryFile()},
        {"no browser", nullptr, "text/html=skyvarna-html-editor.desktop\n", editorFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        fs::remove(entryFile());
        if (c.browserTypes)
            writeFile(entryFile(), entryText("skyvarna-test-browser %u", c.browserTypes));
        writeFile(editorFile(), entryText("skyvarna-html-editor %f"));
        writeFile(mimeapps(), std::string("[Default Applications]\n") + c.defaults);
        ASSERT_TRUE(desktop().indexEntries());
        EXPECT_EQ(entryOnceSettled(c.entry.string()), c.entry.string());
    }
}

TEST_F(DesktopBrowser, WithoutAnyBrowserNothingStartsAndNothingIsWritten)
{
    removeBrowser();
    ASSERT_EQ(entryOnceSettled(""), "");
    const auto before = filesUnder(desktop().root());
    EXPECT_EQ(OpenInBrowser("http://www.example.org/none"), LinkOutcome::NoBrowser);
    EXPECT_EQ(filesUnder(desktop().root()), before);

    // Only a later start shows that the first one made none.
    installBrowser(defaultExec());
    ASSERT_EQ(entryOnceSettled(entryFile().string()), entryFile().string());
    EXPECT_EQ(OpenInBrowser("http://www.example.org/after"), LinkOutcome::Opened);
    const std::vector<Arguments> expected = {
        {browser(), "--new-window", "http://www.example.org/after"}};
    EXPECT_EQ(argumentsOf(desktop().runsOnceThereAre(1)), expected);
}

// The desktop passes over an entry whose program is not there.
TEST_F(DesktopBrowser, AnEntryWhoseProgramIsMissingIsNoBrowser)
{
    installBrowser("\"" + (desktop().root() / "gone" / "browser").string() + "\" %u");
    EXPECT_EQ(entryOnceSettled(""), "");
    installBrowser("skyvarna-no-such-browser %u");
    EXPECT_EQ(entryOnceSettled(""), "");
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::NoBrowser);
}

TEST_F(DesktopBrowser, AnEntryWithAQuoteInItsFileNameOpensLikeAnyOther)
{
    const fs::path quoted = applications() / "skyvarna\"quoted.desktop";
    writeFile(quoted, entryText(defaultExec()));
    writeFile(mimeapps(), "[Default Applications]\ntext/html=skyvarna\"quoted.desktop\n");
    ASSERT_EQ(entryOnceSettled(quoted.string()), quoted.string());
    EXPECT_EQ(OpenInBrowser("http://www.example.org/q"), LinkOutcome::Opened);
    EXPECT_EQ(desktop().runsOnceThereAre(1).size(), 1u);
}

// Each entry is started on an address of its own; those that cannot start must not.
// Backslashes are written as they stand in the file, whose own escapes come first.
TEST_F(DesktopBrowser, StartsTheCommandLineTheEntrysExecLineMakes)
{
    const fs::path entries = desktop().root() / "entries";
    fs::create_directories(entries);
    writeFile(desktop().root() / "not a program", "#!/bin/sh\n");
    const fs::path broken = desktop().root() / "broken interpreter";
    writeFile(broken, "#!/skyvarna/no/such/interpreter\n");
    fs::permissions(broken, fs::perms::owner_all);
    const std::string test = "skyvarna-test-browser";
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
         {"flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox",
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
         {browser(), R"(a "b" \ $HOME `x` '<address>')"}},
        {"a program that is not there", entryText("skyvarna-no-such-browser %u"), {}},
        {"a path that is not there",
         entryText('"' + (desktop().root() / "gone" / "browser").string() + "\" %u"),
         {}},
        {"a file that is not a program",
         entryText('"' + (desktop().root() / "not a program").string() + "\" %u"),
         {}},
        {"an unclosed quote", entryText('"' + browser() + " %u"), {}},
        {"an unknown field code", entryText("skyvarna-test-browser %x"), {test, "<address>"}},
        {"a launcher script in single quotes",
         entryText("sh -c 'exec skyvarna-test-browser --new-tab \"$1\"' sh %u"),
         {test, "--new-tab", "<address>"}},
        {"a text-mode browser, in a terminal",
         entryText("skyvarna-test-browser %u") + "Terminal=true\n",
         {bin() + "/gnome-terminal", "--", test, "<address>"}},
        {"a program whose interpreter is not there",
         entryText('"' + broken.string() + "\" %u"),
         {}},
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
        const std::string address = "http://www.example.org/" + std::to_string(number);
        EXPECT_EQ(startDesktopEntry(entry.string(), address),
                  c.arguments.empty() ? LinkOutcome::BrowserFailed : LinkOutcome::Opened);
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
        const std::string address = "http://www.example.org/" + std::to_string(number);
        EXPECT_EQ(startDesktopEntry(entry.string(), address),
                  c.folder.empty() ? LinkOutcome::BrowserFailed : LinkOutcome::Opened);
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
    EXPECT_EQ(startDesktopEntry(entryFile().string(), "http://www.example.org"),
              LinkOutcome::Opened);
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

// The exec's own failure comes back from the child; the program is not waited for.
TEST_F(DesktopBrowser, TellsWhetherTheProgramStarted)
{
    struct Case
    {
        const char* shape;
        std::string program;
        std::string folder;
        bool starts;
    };
    const Case cases[] = {
        {"a program", browser(), "", true},
        {"a program in a folder", browser(), desktop().root().string(), true},
        {"no such program", (desktop().root() / "gone").string(), "", false},
        {"a folder for a program", desktop().root().string(), "", false},
        {"no such folder to run in", browser(), (desktop().root() / "gone").string(), false},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        EXPECT_EQ(startDetached(c.program, {"web browser", "http://www.example.org"}, c.folder),
                  c.starts);
        started += c.starts ? 1 : 0;
        EXPECT_TRUE(hasNoChildProcess());
    }
    EXPECT_EQ(desktop().runsOnceThereAre(started).size(), started);
}

TEST_F(DesktopBrowser, AnEmptyProgramPathStartsNothing)
{
    // The count sees a start.
    const int before = forksMade();
    EXPECT_TRUE(startDetached(browser(), {browser(), "http://www.example.org"}));
    ASSERT_EQ(forksMade(), before + 1);

    // No process is made at all, not even one that fails at once.
    EXPECT_EQ(startDesktopEntry("", "http://www.example.org"), LinkOutcome::BrowserFailed);
    EXPECT_FALSE(startDetached("", {"web browser", "http://www.example.org"}));
    EXPECT_FALSE(startDetached(browser(), {}));
    EXPECT_EQ(forksMade(), before + 1);
    EXPECT_TRUE(hasNoChildProcess());
    // The one start ends here, so that it records nothing into another test.
    EXPECT_EQ(desktop().runsOnceThereAre(1).size(), 1u);
}

} // namespace
} // namespace skyvarna
