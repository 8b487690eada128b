// A double fork: the intermediate child starts the program and exits at once, so we
// reap it straight away and the program is adopted by init, which reaps it in turn.
// No SIGCHLD handler is installed, so the program's other children are left to whoever
// owns them.
#include "DetachedStart.h"

#include <cerrno>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace skyvarna {

namespace {

// Between fork and exec only async-signal-safe calls are allowed: the process may have
// other threads, whose locks the child inherits held.
[[noreturn]] void runProgram(const char* path, char* const argv[])
{
    // The program shares no open file of ours beyond standard input, output and error.
    syscall(SYS_close_range, 3u, ~0u, 0u);
    execv(path, argv);
    _exit(127);
}

} // namespace

void startDetached(const std::string& programPath, const std::string& argument)
{
    if (programPath.empty())
        return;
    // Everything the children need is made before the fork.
    std::string path = programPath;
    std::string parameter = argument;
    char* const argv[] = {path.data(), parameter.data(), nullptr};

    const pid_t intermediate = fork();
    if (intermediate < 0)
        return;
    if (intermediate == 0) {
        // A session of its own: a hangup or Ctrl+C at our terminal does not reach it.
        setsid();
        if (fork() == 0)
            runProgram(path.c_str(), argv);
        _exit(0);
    }
    while (waitpid(intermediate, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace skyvarna
