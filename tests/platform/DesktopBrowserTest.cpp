// The Linux platform for real: a desktop of our own in temporary XDG folders, with a
// program for a browser that records how it was started, found and started by GLib.
#include "platform/DesktopBrowser.h"

#include "platform/OpenInBrowser.h"
#include "tests/platform/RecordingDesktop.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <vector>

namespace skyvarna {
namespace {

namespace fs = std::filesystem;
using testing::Arguments;
using testing::readFile;
using testing::RecordingDesktop;
using testing::Run;
using testing::writeFile;

// waitpid() returns 0 while a child is still running and a process id when it has just reaped one;
// only with no child at all does it fail with ECHILD. A finished child is reaped by the very call
// that finds it, so asking again could give a different answer.
bool hasNoChildProcess()
{
    return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

constexpr const char* kWebLinkTypes = "x-scheme-handler/https;x-scheme-handler/http;";

// The exec text goes in as it is, so the caller writes any quotes and escapes. The text ends with
// a newline, so further keys such as Terminal or Path can simply be appended.
std::string entryText(const std::string& exec, const std::string& types = "text/html;")
{
    return "[Desktop Entry]\nType=Application\nName=Test Browser\nIcon=web-browser\nExec=" + exec +
           "\nMimeType=" + types + "\n";
}

// Programs started one after another may record in any order, so the runs are sorted. A list
// compared with the result must be sorted as well.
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
    // Folders are walked in no set order, so the list is sorted to make two snapshots comparable.
    // Holding the texts as well as the paths shows a changed file too; a new empty folder would
    // not show.
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files.emplace_back(entry.path().string(), readFile(entry.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The entry as installed on the test's desktop: a program given by its full path is
// looked for in the test's PATH instead.
std::string installed(const std::string& text, const fs::path& bin)
{
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Exec=/")) {
            const std::size_t end = std::min(line.find(' '), line.size());
            const fs::path program = line.substr(5, end - 5);
            line = "Exec=\"" + (bin / program.filename()).string() + '"' + line.substr(end);
        }
        out += line + '\n';
    }
    return out;
}

// Every test starts from the same default browser, the recording program.
class DesktopBrowser : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RecordingDesktop::get(); }

    void SetUp() override
    {
        desktop().clearRuns();
        for (const fs::path& folder : {applications(), systemApplications()}) {
            fs::create_directories(folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                fs::remove_all(entry.path());
        }
        installBrowser(defaultExec());
        // Nothing is opened until the desktop is known to be ours.
        ASSERT_EQ(entryOnceSettled(entryFile().string()), entryFile().string());
    }

    static const RecordingDesktop& desktop() { return RecordingDesktop::get(); }
    static std::string bin() { return desktop().binFolder().string(); }
    static std::string browser() { return bin() + "/web browser"; }
    static std::string defaultExec() { return '"' + browser() + "\" --new-window %u"; }
    static fs::path applications() { return desktop().applications(); }
    // A folder of the system's entries that no index lists.
    static fs::path systemApplications() { return desktop().root() / "system-data/applications"; }
    static fs::path entryFile() { return applications() / "skyvarna-test-browser.desktop"; }
    static fs::path editorFile() { return applications() / "skyvarna-html-editor.desktop"; }
    static fs::path mimeapps() { return desktop().root() / "config/mimeapps.list"; }

    // The entry claims only HTML files, not web links, so the lookup reaches it through the
    // text/html default. The change takes effect with a delay: wait with entryOnceSettled before
    // relying on it.
    static void installBrowser(const std::string& exec)
    {
        writeFile(entryFile(), entryText(exec));
        writeFile(mimeapps(), "[Default Applications]\ntext/html=skyvarna-test-browser.desktop\n");
    }

    // Removes the entry and the default that names it; other entries in the folder stay.
    static void removeBrowser()
    {
        fs::remove(entryFile());
        fs::remove(mimeapps());
    }

    // The expected path tells the desktop what to wait for, and an empty one stands for no
    // browser. Callers compare the result with the same value.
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
    // The browser lives on its own: no child of ours is left to reap.
    EXPECT_TRUE(hasNoChildProcess());
}

// A user who opens HTML files in an editor still gets web links in the browser, and the
// message where that browser has gone; the HTML files' choice counts only where it
// takes web links too, or where nothing is chosen for them.
TEST_F(DesktopBrowser, TakesTheBrowserForWebLinksBeforeTheChoiceForHtmlFiles)
{
    const fs::path unlisted = systemApplications() / "skyvarna-unlisted-browser.desktop";
    struct Case
    {
        const char* shape;
        std::string browserExec;  // none: no browser installed
        const char* browserTypes; // the browser's MimeType
        const char* defaults;     // the lines of [Default Applications]
        fs::path entry;           // none: no browser
        std::string editorTypes = "text/html;";
    };
    const Case cases[] = {
        {"https chosen", "skyvarna-test-browser %u", kWebLinkTypes,
         "text/html=skyvarna-html-editor.desktop\n"
         "x-scheme-handler/https=skyvarna-test-browser.desktop\n",
         entryFile()},
        {"only http chosen", "skyvarna-test-browser %u", "x-scheme-handler/http;",
         "text/html=skyvarna-html-editor.desktop\n"
         "x-scheme-handler/http=skyvarna-test-browser.desktop\n",
         entryFile()},
        {"nothing chosen", "skyvarna-test-browser %u", kWebLinkTypes, "", entryFile()},
        {"https chosen, its program missing", "skyvarna-no-such-browser %u", kWebLinkTypes,
         "text/html=skyvarna-html-editor.desktop\n"
         "x-scheme-handler/https=skyvarna-test-browser.desktop\n",
         ""},
        {"http chosen, its entry gone", "", "",
         "text/html=skyvarna-html-editor.desktop\n"
         "x-scheme-handler/http=skyvarna-uninstalled.desktop\n",
         ""},
        {"the HTML files' choice takes web links, unlisted", "", "",
         "text/html=skyvarna-unlisted-browser.desktop\n"
         "x-scheme-handler/https=skyvarna-uninstalled.desktop\n",
         unlisted},
        {"no browser at all", "", "", "text/html=skyvarna-html-editor.desktop\n", editorFile()},
        {"no choice at all", "", "", "", editorFile()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        fs::remove(entryFile());
        if (!c.browserExec.empty())
            writeFile(entryFile(), entryText(c.browserExec, c.browserTypes));
        writeFile(editorFile(), entryText("skyvarna-html-editor %f"));
        writeFile(unlisted,
                  entryText("skyvarna-test-browser %u", "text/html;" + std::string(kWebLinkTypes)));
        writeFile(mimeapps(), std::string("[Default Applications]\n") + c.defaults);
        ASSERT_TRUE(desktop().indexEntries());
        EXPECT_EQ(entryOnceSettled(c.entry.string()), c.entry.string());
        if (c.entry.empty()) {
            EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::NoBrowser);
        }
    }
    EXPECT_TRUE(desktop().runsOnceThereAre(0).empty());
}

TEST_F(DesktopBrowser, WithoutAnyBrowserNothingStartsAndNothingIsWritten)
{
    removeBrowser();
    ASSERT_EQ(entryOnceSettled(""), "");
    // Taken after the removal has settled, so a difference can only come from the call that
    // follows.
    const auto before = filesUnder(desktop().root());
    EXPECT_EQ(OpenInBrowser("http://www.example.org/none"), LinkOutcome::NoBrowser);
    EXPECT_EQ(filesUnder(desktop().root()), before);

    // Only a later start shows that the first one made none.
    installBrowser(defaultExec());
    ASSERT_EQ(entryOnceSettled(entryFile().string()), entryFile().string());
    EXPECT_EQ(OpenInBrowser("http://www.example.org/after"), LinkOutcome::Opened);
    const std::vector<Arguments> expected = {
        {browser(), "--new-window", "http://www.example.org/after"}};
    // The list must hold the second address alone; a program started by the first call would have
    // recorded the other one.
    EXPECT_EQ(argumentsOf(desktop().runsOnceThereAre(1)), expected);
}

// The desktop passes over an entry whose program is not there.
TEST_F(DesktopBrowser, AnEntryWhoseProgramIsMissingIsNoBrowser)
{
    // First a full path that leads nowhere, then a bare name that has to be searched for. The
    // fixture has already seen a working browser, so an empty answer shows that the rewritten
    // entry was noticed.
    installBrowser("\"" + (desktop().root() / "gone" / "browser").string() + "\" %u");
    EXPECT_EQ(entryOnceSettled(""), "");
    installBrowser("skyvarna-no-such-browser %u");
    EXPECT_EQ(entryOnceSettled(""), "");
    EXPECT_EQ(OpenInBrowser("http://www.example.org/"), LinkOutcome::NoBrowser);
}

TEST_F(DesktopBrowser, AnEntryWithAQuoteInItsFileNameOpensLikeAnyOther)
{
    // The quote is a plain character of the file name and stands unescaped in mimeapps.list too.
    // The usual entry is still installed, so this one must be found because it is the chosen
    // default.
    const fs::path quoted = applications() / "skyvarna\"quoted.desktop";
    writeFile(quoted, entryText(defaultExec()));
    writeFile(mimeapps(), "[Default Applications]\ntext/html=skyvarna\"quoted.desktop\n");
    ASSERT_EQ(entryOnceSettled(quoted.string()), quoted.string());
    EXPECT_EQ(OpenInBrowser("http://www.example.org/q"), LinkOutcome::Opened);
    EXPECT_EQ(desktop().runsOnceThereAre(1).size(), 1u);
}

// The entries of browsers as Debian's packages install them (tests/platform/entries),
// with the recording program in place of each browser: the address reaches every one,
// also those whose entries ask for files, the text-mode one in a terminal. Each is
// started on an address of its own; those that cannot start must not.
TEST_F(DesktopBrowser, StartsTheBrowsersEntriesWithTheAddress)
{
    const fs::path entries = desktop().root() / "entries";
    fs::create_directories(entries);
    const std::string test = "skyvarna-test-browser";
    // Stands for each case's own address.
    constexpr std::string_view kAddress = "<address>";
    struct Case
    {
        const char* entry;   // the file in tests/platform/entries, or the shape of an Exec line
        std::string exec;    // for a line of the test's own
        Arguments arguments; // none when nothing may start
    };
    const Case cases[] = {
        {"firefox-esr.desktop", "", {bin() + "/firefox-esr", "<address>"}},
        {"chromium.desktop", "", {bin() + "/chromium", "<address>"}},
        {"org.gnome.Epiphany.desktop", "", {"epiphany", "<address>"}},
        {"exported-by-flatpak.desktop",
         "",
         {bin() + "/flatpak", "run", "--branch=stable", "--arch=x86_64", "--command=firefox",
          "--file-forwarding", "org.mozilla.firefox", "@@u", "<address>", "@@"}},
        {"dillo.desktop", "", {"dillo", "<address>"}},
        {"links2.desktop", "", {"xlinks2", "<address>"}},
        {"text-mode-browser.desktop",
         "",
         {bin() + "/gnome-terminal", "--", test, "-accept_all_cookies", "<address>"}},
        {"launcher-script.desktop",
         "",
         {test, "--profile", std::string(std::getenv("HOME")) + "/.web profile", "<address>"}},
        {"a program that is not there", "skyvarna-no-such-browser %u", {}},
        {"a path that is not there",
         '"' + (desktop().root() / "gone" / "browser").string() + "\" %u",
         {}},
        {"an unclosed quote", '"' + browser() + " %u", {}},
    };
    std::vector<Arguments> expected;
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const Case& c = cases[number];
        SCOPED_TRACE(c.entry);
        const fs::path entry =
            entries / (c.exec.empty() ? std::string(c.entry) : std::string(c.entry) + ".desktop");
        writeFile(entry, c.exec.empty()
                             ? installed(readFile(fs::path(SKYVARNA_BROWSER_ENTRIES) / c.entry),
                                         desktop().binFolder())
                             : entryText(c.exec));
        const std::string address =
            "http://www.example.org/" + std::to_string(number) + "/it's \"q\" $HOME a b";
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
        writeFile(entry, entryText("skyvarna-test-browser %u") +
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

} // namespace
} // namespace skyvarna
