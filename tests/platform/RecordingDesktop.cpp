// The recording desktop: its folders, set up once a process, and the runs read back.
#include "tests/platform/RecordingDesktop.h"

#include "platform/DesktopBrowser.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace skyvarna::testing {

namespace fs = std::filesystem;

namespace {

constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kPollEvery = std::chrono::milliseconds(20);

Run runOf(const std::string& record)
{
    Run run;
    std::istringstream in(record);
    std::string line;
    std::getline(in, line);
    run.folder = line.substr(line.find(' ') + 1);
    while (std::getline(in, line))
        run.arguments.push_back(line);
    return run;
}

} // namespace

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text)
{
    const fs::path draft = path.string() + ".draft";
    std::ofstream(draft, std::ios::binary) << text;
    fs::rename(draft, path);
}

RecordingDesktop& RecordingDesktop::get()
{
    static RecordingDesktop desktop;
    return desktop;
}

RecordingDesktop::RecordingDesktop()
{
    char pattern[] = "/tmp/skyvarna-desktop-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("no temporary folder for the desktop");
    root_ = pattern;
    for (const char* folder :
         {"config", "data/applications", "system-data", "system-config", "bin dir", "runs"})
        fs::create_directories(root_ / folder);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root_ / "system-data").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root_ / "system-config").c_str(), 1);
    setenv("SKYVARNA_RECORD_DIR", (root_ / "runs").c_str(), 1);
    setenv("PATH", (binFolder().string() + ":" + std::getenv("PATH")).c_str(), 1);
    for (const char* name :
         {"web browser", "skyvarna-test-browser", "skyvarna-html-editor", "gnome-terminal",
          "chromium", "dillo", "epiphany", "firefox-esr", "flatpak", "xlinks2"})
        fs::create_symlink(SKYVARNA_RECORDING_BROWSER, binFolder() / name);
}

RecordingDesktop::~RecordingDesktop()
{
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

bool RecordingDesktop::indexEntries() const
{
    const std::string command =
        std::string(SKYVARNA_UPDATE_DESKTOP_DATABASE) + " -q '" + applications().string() + "'";
    return std::system(command.c_str()) == 0;
}

std::string RecordingDesktop::webBrowserEntryOnceSettled(const std::string& expected) const
{
    std::string entry = webBrowserEntry();
    for (auto end = std::chrono::steady_clock::now() + kPatience;
         entry != expected && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(kPollEvery);
        entry = webBrowserEntry();
    }
    return entry;
}

void RecordingDesktop::clearRuns() const
{
    fs::remove_all(root_ / "runs");
    fs::create_directories(root_ / "runs");
}

std::vector<Run> RecordingDesktop::runsOnceThereAre(std::size_t count) const
{
    std::vector<Run> runs;
    for (auto end = std::chrono::steady_clock::now() + kPatience;;) {
        runs.clear();
        for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "runs")) {
            if (entry.path().extension() == ".run")
                runs.push_back(runOf(readFile(entry.path())));
        }
        if (runs.size() >= count || std::chrono::steady_clock::now() >= end)
            return runs;
        std::this_thread::sleep_for(kPollEvery);
    }
}

} // namespace skyvarna::testing
