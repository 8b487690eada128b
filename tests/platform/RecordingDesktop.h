// A desktop of the test program's own in temporary XDG folders, with a recording
// program for a browser, and what that program recorded of each of its runs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace skyvarna::testing {

using Arguments = std::vector<std::string>;

struct Run
{
    std::string folder;  ///< the folder it ran in
    Arguments arguments; ///< argv[0] included

    bool operator==(const Run&) const = default;
};

std::string readFile(const std::filesystem::path& path);
/// Renamed into place, so that the desktop never reads a half-written file.
void writeFile(const std::filesystem::path& path, const std::string& text);

class RecordingDesktop
{
public:
    /// The desktop of this test program: GLib reads the XDG folders once per process,
    /// so they are made and set before its first use and stay until the program ends.
    static RecordingDesktop& get();

    std::filesystem::path root() const { return root_; }
    /// Holds the recording program as "web browser", "skyvarna-test-browser",
    /// "skyvarna-html-editor", "gnome-terminal" (the first terminal GLib looks for) and
    /// each program the browsers' entries of tests/platform/entries name; it comes first
    /// in PATH.
    std::filesystem::path binFolder() const { return root_ / "bin dir"; }

    /// The folder of the desktop's own entries.
    std::filesystem::path applications() const { return root_ / "data/applications"; }
    /// Indexes the entries there by the types they take, as the system's packages do
    /// when they install one; false when that fails.
    bool indexEntries() const;
    /// The desktop's browser for web links once it is `expected` (or time is up): the
    /// desktop takes note of changed files a moment after they change.
    std::string webBrowserEntryOnceSettled(const std::string& expected) const;

    /// Forgets the runs so far; a program started before may still record one.
    void clearRuns() const;

    /// The runs recorded since the last clearing, once there are at least `count` of them
    /// (or time is up).
    std::vector<Run> runsOnceThereAre(std::size_t count) const;

private:
    RecordingDesktop();
    ~RecordingDesktop();

    std::filesystem::path root_;
};

} // namespace skyvarna::testing
