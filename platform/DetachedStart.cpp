// A double fork: the intermediate child starts the program and exits at once, so we
// reap it straight away and the program is adopted by init, which reaps it in turn.
// No SIGCHLD handler is installed, so the program's other children are left to whoever
// owns them.
#include "platform/DetachedStart.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skyvarna {

namespace {

// Between fork and exec only async-signal-safe calls are allowed: the process may have
// other threads, whose locks the child inherits held. So the descriptors are listed with
// the bare system call, and numbers are read without the C library.

int descriptorNumber(const char* name)
{
    if (*name == '\0')
        return -1;
    int number = 0;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9')
            return -1;
        number = number * 10 + (*name - '0');
    }
    return number;
}

// Closes what /proc lists as open above standard error; false when it cannot be read,
// which leaves some of them open.
bool closeListedDescriptors()
{
    const int directory = open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    alignas(dirent64) char entries[4096];
    for (;;) {
        const long size = syscall(SYS_getdents64, directory, entries, sizeof entries);
        if (size <= 0) {
            close(directory);
            return size == 0;
        }
        // Closing while listing skips nothing: the listing's position is a descriptor number.
        for (long at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            const int descriptor = descriptorNumber(entry->d_name);
            if (descriptor > 2 && descriptor != directory)
                close(descriptor);
            at += entry->d_reclen;
        }
    }
}

// close_range is missing before Linux 5.9 and refused by some container runtimes' system
// call filters; then the list in /proc, and where that cannot be read, every number
// below the limit on descriptors.
void closeDescriptorsAbove2(int descriptorLimit)
{
    if (syscall(SYS_close_range, 3u, ~0u, 0u) == 0 || closeListedDescriptors())
        return;
    for (int descriptor = 3; descriptor < descriptorLimit; ++descriptor)
        close(descriptor);
}

[[noreturn]] void runProgram(char* const argv[], const char* folder, int descriptorLimit)
{
    closeDescriptorsAbove2(descriptorLimit);
    if (folder && chdir(folder) != 0)
        _exit(127);
    execv(argv[0], argv);
    _exit(127);
}

} // namespace

void startDetached(const std::vector<std::string>& commandLine, const std::string& folder)
{
    if (commandLine.empty() || commandLine.front().empty())
        return;
    // Everything the children need is made before the fork.
    std::vector<std::string> arguments = commandLine;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const char* const inFolder = folder.empty() ? nullptr : folder.c_str();
    // Unknown only where the limit is indeterminate; then the usual one.
    const long openMax = sysconf(_SC_OPEN_MAX);
    const int descriptorLimit =
        openMax > 0 ? static_cast<int>(std::min<long>(openMax, INT_MAX)) : 1024;

    const pid_t intermediate = fork();
    if (intermediate < 0)
        return;
    if (intermediate == 0) {
        // A session of its own: a hangup or Ctrl+C at our terminal does not reach it.
        setsid();
        if (fork() == 0)
            runProgram(argv.data(), inFolder, descriptorLimit);
        _exit(0);
    }
    while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace skyvarna
