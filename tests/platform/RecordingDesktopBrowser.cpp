// Stands in for a browser on Linux: writes the descriptors it holds, the folder it runs
// in and its arguments, argv[0] included, one a line, to <pid>.run in the folder that
// SKYVARNA_RECORD_DIR names, then stays while a file "hold" is there (kLongestHold at
// the most) and writes how it ended to <pid>.end. Each file is renamed into place, so that a
// reader never sees half of it.
#include "tests/platform/Patience.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool writeFile(const std::string& path, const std::string& text)
{
    const std::string draft = path + ".draft";
    std::FILE* out = std::fopen(draft.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

// Asked of every number below the limit, not read from /proc: the descriptor tests may
// refuse the calls that list a folder.
std::string openDescriptors()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    std::string list = "descriptors";
    for (rlim_t descriptor = 0; descriptor < limit.rlim_cur; ++descriptor) {
        if (fcntl(static_cast<int>(descriptor), F_GETFD) >= 0)
            list += ' ' + std::to_string(descriptor);
    }
    return list;
}

} // namespace

int main(int argc, char* argv[])
{
    const char* folder = std::getenv("SKYVARNA_RECORD_DIR");
    if (!folder)
        return 2;
    char here[4096];
    std::string record =
        openDescriptors() + "\nfolder " + (getcwd(here, sizeof here) ? here : "?") + '\n';
    for (int i = 0; i < argc; ++i)
        record += std::string(argv[i]) + '\n';
    const std::string stem = std::string(folder) + '/' + std::to_string(getpid());
    if (!writeFile(stem + ".run", record))
        return 3;

    const std::string hold = std::string(folder) + "/hold";
    const auto until = std::chrono::steady_clock::now() + skyvarna::testing::kLongestHold;
    while (access(hold.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < until)
        usleep(static_cast<useconds_t>(
            std::chrono::microseconds(skyvarna::testing::kPollEvery).count()));
    writeFile(stem + ".end", access(hold.c_str(), F_OK) == 0 ? "gave up\n" : "released\n");
    // Ended without the exit handlers: a sanitizer's leak check would list threads
    // through the very calls that a descriptor test may refuse.
    _exit(0);
}
