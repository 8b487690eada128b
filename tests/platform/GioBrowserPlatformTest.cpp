// The Linux platform for real: a desktop of our own in temporary XDG folders, with a
// script for a browser that records how it was started.
#include "OpenInBrowser.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace skyvarna {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPollEvery = std::chrono::milliseconds(20);

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Renamed into place, so that the desktop never reads a half-written file.
void writeFile(const fs::path& path, const std::string& text)
{
    const fs::path draft = path.string() + ".draft";
    std::ofstream(draft, std::ios::binary) << text;
    fs::rename(draft, path);
}

Arguments linesOf(const std::string& text)
{
    Arguments lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Stands in for a browser: records its arguments, one file a run, then stays while the
// test holds it (never for long), and tells how it ended.
constexpr const char* kBrowserScript = R"(#!/bin/sh
root="$(dirname "$0")/.."
printf '%s\n' "$#" "$@" > "$root/runs/$$.draft"
mv "$root/runs/$$.draft" "$root/runs/$$.run"
n=0
while [ -e "$root/hold" ] && [ $n -lt 200 ]; do
    sleep 0.05
    n=$((n + 1))
done
[ -e "$root/hold" ] && end='gave up' || end=released
echo "$end" > "$root/runs/$$.end"
)";

bool hasNoChildProcess()
{
    return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

// The desktop of this test program: GLib reads the XDG folders once per process, so they
// are made and set before its first use and stay until the program ends.
class DesktopFolders
{
public:
    DesktopFolders()
    {
        char pattern[] = "/tmp/skyvarna-desktop-XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no temporary folder for the desktop");
        root = pattern;
        for (const char* folder :
             {"config", "data/applications", "system-data", "system-config", "bin dir", "runs"})
            fs::create_directories(root / folder);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root / "system-data").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root / "system-config").c_str(), 1);
        setenv("PATH", ((root / "bin dir").string() + ":" + std::getenv("PATH")).c_str(), 1);

        const fs::path browser = root / "bin dir" / "web browser";
        writeFile(browser, kBrowserScript);
        fs::permissions(browser, fs::perms::owner_all);
        fs::create_symlink(browser, root / "bin dir" / "skyvarna-test-browser");
    }
    ~DesktopFolders() { fs::remove_all(root); }
    DesktopFolders(const DesktopFolders&) = delete;
    DesktopFolders& operator=(const DesktopFolders&) = delete;

    fs::path root;
};

// Every test starts from the same default browser, the script.
class DesktopBrowser : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        static const DesktopFolders folders;
        root_ = folders.root;
    }

    void SetUp() override
    {
        fs::remove_all(root_ / "runs");
        fs::create_directories(root_ / "runs");
        fs::remove(root_ / "hold");
        installBrowser(defaultCommand());
        // Nothing is opened until the desktop is known to be ours.
        ASSERT_EQ(commandOnceSettled(defaultCommand()), defaultCommand());
    }

    static fs::path browser() { return root_ / "bin dir" / "web browser"; }
    // Its Exec line is already written the way the command is.
    static std::string defaultCommand() { return '"' + browser().string() + "\" --new-window %u"; }

    static void installBrowser(const std::string& exec)
    {
        writeFile(root_ / "data/applications/skyvarna-test-browser.desktop",
                  "[Desktop Entry]\nType=Application\nName=Test Browser\nExec=" + exec +
                      "\nMimeType=text/html;\n");
        writeFile(root_ / "config/mimeapps.list",
                  "[Default Applications]\ntext/html=skyvarna-test-browser.desktop\n");
    }

    static void removeBrowser()
    {
        fs::remove(root_ / "data/applications/skyvarna-test-browser.desktop");
        fs::remove(root_ / "config/mimeapps.list");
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

    // The runs recorded so far, once there are at least `count` of them (or time is up).
    static std::vector<Arguments> runsOnceThereAre(std::size_t count)
    {
        std::vector<Arguments> runs;
        for (auto end = std::chrono::steady_clock::now() + kPatience;;) {
            runs.clear();
            for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "runs")) {
                if (entry.path().extension() == ".run")
                    runs.push_back(linesOf(readFile(entry.path())));
            }
            if (runs.size() >= count || std::chrono::steady_clock::now() >= end)
                return runs;
            std::this_thread::sleep_for(kPollEvery);
        }
    }

    static inline fs::path root_;
};

TEST_F(DesktopBrowser, OpensTheAddressAsTheBrowsersOnlyArgument)
{
    OpenInBrowser("www.example.org/a b");
    const std::vector<Arguments> expected = {{"1", "www.example.org/a b"}};
    EXPECT_EQ(runsOnceThereAre(1), expected);
}

TEST_F(DesktopBrowser, WritesTheCommandWithTheAbsoluteProgramInQuotes)
{
    installBrowser("skyvarna-test-browser %u");
    const std::string found =
        '"' + (root_ / "bin dir" / "skyvarna-test-browser").string() + "\" %u";
    EXPECT_EQ(commandOnceSettled(found), found);

    installBrowser("skyvarna-test-browser");
    const std::string bare = '"' + (root_ / "bin dir" / "skyvarna-test-browser").string() + '"';
    EXPECT_EQ(commandOnceSettled(bare), bare);
}

TEST_F(DesktopBrowser, GivesNoCommandForAProgramThatIsNotThere)
{
    installBrowser("\"" + (root_ / "gone" / "browser").string() + "\" %u");
    EXPECT_EQ(commandOnceSettled(""), "");
    installBrowser("skyvarna-no-such-browser %u");
    EXPECT_EQ(commandOnceSettled(""), "");
}

TEST_F(DesktopBrowser, StartsNothingWithoutADefaultForHtml)
{
    removeBrowser();
    ASSERT_EQ(commandOnceSettled(""), "");
    OpenInBrowser("www.example.org/none");

    // Only a later start shows that the first one made none.
    installBrowser(defaultCommand());
    ASSERT_EQ(commandOnceSettled(defaultCommand()), defaultCommand());
    OpenInBrowser("www.example.org/after");
    const std::vector<Arguments> expected = {{"1", "www.example.org/after"}};
    EXPECT_EQ(runsOnceThereAre(1), expected);
}

TEST_F(DesktopBrowser, StartedProgramRunsOnItsOwn)
{
    writeFile(root_ / "hold", "");
    systemBrowserPlatform().startProgram(browser().string(), "www.example.org");
    // Back before the program ends, with no child kept and none left to reap.
    EXPECT_TRUE(hasNoChildProcess());
    ASSERT_EQ(runsOnceThereAre(1).size(), 1u);

    // Still held, so still running: in a session of its own, out of reach of a hangup
    // at our terminal.
    fs::path end;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "runs")) {
        if (entry.path().extension() == ".run")
            end = fs::path(entry.path()).replace_extension(".end");
    }
    const pid_t program = std::stoi(end.stem().string());
    const pid_t session = getsid(program);
    EXPECT_GT(session, 0);
    EXPECT_NE(session, getsid(0));

    fs::remove(root_ / "hold");
    for (auto until = std::chrono::steady_clock::now() + kPatience;
         !fs::exists(end) && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(kPollEvery);
    EXPECT_EQ(readFile(end), "released\n");
}

TEST_F(DesktopBrowser, AnEmptyProgramPathStartsNothing)
{
    systemBrowserPlatform().startProgram("", "www.example.org");
    EXPECT_TRUE(hasNoChildProcess());
}

} // namespace
} // namespace skyvarna
