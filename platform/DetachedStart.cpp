// A double fork: the intermediate child starts the program and exits at once, so we
// reap it straight away and the program is adopted by init, which reaps it in turn.
// No SIGCHLD handler is installed, so the program's other children are left to whoever
// owns them. A pipe closed on exec tells whether the program started: the exec closes
// it empty, a failure writes its errno into it.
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

// Closes what /proc lists as open above standard error but `kept`; false when it cannot
// be read, which leaves some of them open.
bool closeListedDescriptors(int kept)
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
            if (descriptor > 2 && descriptor != directory && descriptor != kept)
                close(descriptor);
            at += entry->d_reclen;
        }
    }
}

bool closeRange(unsigned first, unsigned last)
{
    return first > last || syscall(SYS_close_range, first, last, 0u) == 0;
}

// close_range is missing before Linux 5.9 and refused by some container runtimes' system
// call filters; then the list in /proc, and where that cannot be read, every number
// below the limit on descriptors.
void closeDescriptorsAbove2(int kept, int descriptorLimit)
{
    const auto keptNumber = static_cast<unsigned>(kept);
    if ((closeRange(3, keptNumber - 1) && closeRange(keptNumber + 1, ~0u)) ||
        closeListedDescriptors(kept))
        return;
    for (int descriptor = 3; descriptor < descriptorLimit; ++descriptor) {
        if (descriptor != kept)
            close(descriptor);
    }
}

[[noreturn]] void failStart(int report)
{
    const int error = errno;
    // A report that cannot be written reads as a start that failed with no reason.
    [[maybe_unused]] const ssize_t written = write(report, &error, sizeof error);
    _exit(127);
}

[[noreturn]] void runProgram(const char* program, char* const argv[], const char* folder,
                             int report, int descriptorLimit)
{
    closeDescriptorsAbove2(report, descriptorLimit);
    if (folder && chdir(folder) != 0)
        failStart(report);
    execv(program, argv);
    failStart(report);
}

// True when the pipe closed empty: the program's exec closed it.
bool startedByReport(int report)
{
    int error = 0;
    ssize_t size = 0;
    while ((size = read(report, &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(report);
    return size == 0;
}

} // namespace

bool startDetached(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& folder)
{
    if (program.empty() || arguments.empty())
        return false;
    // Everything the children need is made before the fork.
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    const char* const inFolder = folder.empty() ? nullptr : folder.c_str();
    // Unknown only where the limit is indeterminate; then the usual one.
    const long openMax = sysconf(_SC_OPEN_MAX);
    const int descriptorLimit =
        openMax > 0 ? static_cast<int>(std::min<long>(openMax, INT_MAX)) : 1024;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;

    const pid_t intermediate = fork();
    if (intermediate == 0) {
        close(report[0]);
        // A session of its own: a hangup or Ctrl+C at our terminal does not reach it.
        setsid();
        const pid_t child = fork();
        if (child == 0)
            runProgram(program.c_str(), argv.data(), inFolder, report[1], descriptorLimit);
        if (child < 0)
            failStart(report[1]);
        _exit(0);
    }
    close(report[1]);
    if (intermediate < 0) {
        close(report[0]);
        return false;
    }
    while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The program's copy of the pipe closes with its exec, or its failure is in it.
    return startedByReport(report[0]);
}

} // namespace skyvarna
