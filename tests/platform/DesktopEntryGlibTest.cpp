// The command lines the launcher starts, held against those GLib's own launch starts for
// the same desktop entry and address: the entries of the browsers Debian ships, the
// forms Flatpak and Snap export and a few a user writes, each started both ways with the
// recording program in place of the browser. The one difference allowed is the address
// GLib drops where an entry asks for files: the launcher passes it on.
#include "platform/DesktopBrowser.h"
#include "tests/platform/RecordingDesktop.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace skyvarna {
namespace {

namespace fs = std::filesystem;
using testing::Arguments;
using testing::readFile;
using testing::RecordingDesktop;
using testing::writeFile;

// The programs the entries name, each the recording program in the test's PATH.
constexpr const char* kPrograms[] = {
    "angelfish", "chromium",    "dillo",       "env",         "epiphany",
    "falkon",    "firefox-esr", "flatpak",     "kfmclient",   "konqueror",
    "kristall",  "luakit",      "netsurf-gtk", "qutebrowser", "xlinks2",
};

// Entries whose Exec line takes files (%f, %F, or no code, which GLib reads as %f).
constexpr const char* kAsksForFiles[] = {"dillo.desktop", "konqbrowser.desktop", "links2.desktop"};

// The entry as installed on the test's desktop: a program given by its full path is
// looked for in the test's PATH instead.
std::string installed(const std::string& text, const fs::path& bin)
{
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        for (const std::string key : {"Exec=/", "TryExec=/"}) {
            if (!line.starts_with(key))
                continue;
            const std::size_t end = std::min(line.find(' '), line.size());
            const std::string program = line.substr(key.size() - 1, end - key.size() + 1);
            const std::string moved = (bin / fs::path(program).filename()).string();
            line = key.substr(0, key.size() - 1) + (key == "Exec=/" ? '"' + moved + '"' : moved) +
                   line.substr(end);
        }
        out += line + '\n';
    }
    return out;
}

std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + '\'';
}

class DesktopEntryAgainstGlib : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const RecordingDesktop& desktop = RecordingDesktop::get();
        for (const char* program : kPrograms) {
            if (!fs::exists(desktop.binFolder() / program))
                fs::create_symlink(SKYVARNA_RECORDING_BROWSER, desktop.binFolder() / program);
        }
    }

    // The one run that `start` makes.
    static Arguments runOf(const std::function<void()>& start)
    {
        const RecordingDesktop& desktop = RecordingDesktop::get();
        desktop.clearRuns();
        start();
        const std::vector<testing::Run> runs = desktop.runsOnceThereAre(1);
        return runs.size() == 1 ? runs[0].arguments
                                : Arguments{"<" + std::to_string(runs.size()) + " runs>"};
    }
};

TEST_F(DesktopEntryAgainstGlib, StartsWhatGlibStartsAndTheAddressWhereGlibDropsIt)
{
    const RecordingDesktop& desktop = RecordingDesktop::get();
    const fs::path entries = desktop.root() / "glib entries";
    fs::create_directories(entries);
    const char* const addresses[] = {
        "http://www.airalps.at",
        "http://www.aeroland.gr:80/",
        "http://195.167.49.231/olympic/a b",
        "http://www.example.org/it's \"q\" $HOME",
    };
    int compared = 0;
    for (const fs::directory_entry& fixture : fs::directory_iterator(SKYVARNA_BROWSER_ENTRIES)) {
        if (fixture.path().extension() != ".desktop")
            continue;
        const std::string name = fixture.path().filename().string();
        const fs::path entry = entries / name;
        writeFile(entry, installed(readFile(fixture.path()), desktop.binFolder()));
        const bool asksForFiles =
            std::find_if(std::begin(kAsksForFiles), std::end(kAsksForFiles),
                         [&](const char* n) { return name == n; }) != std::end(kAsksForFiles);
        for (const std::string address : addresses) {
            SCOPED_TRACE(name + " " + address);
            const Arguments glib = runOf([&] {
                const std::string command = shellQuoted(SKYVARNA_GLIB_LAUNCH) + ' ' +
                                            shellQuoted(entry.string()) + ' ' +
                                            shellQuoted(address);
                ASSERT_EQ(std::system(command.c_str()), 0);
            });
            Arguments ours = runOf([&] {
                ASSERT_EQ(startDesktopEntry(entry.string(), address), LinkOutcome::Opened);
            });
            if (asksForFiles) {
                const auto at = std::find(ours.begin(), ours.end(), address);
                ASSERT_NE(at, ours.end()) << "the address is passed on";
                ours.erase(at);
            }
            EXPECT_EQ(ours, glib);
            ++compared;
        }
    }
    EXPECT_EQ(compared, 17 * 4) << "every entry with every address";
}

} // namespace
} // namespace skyvarna
