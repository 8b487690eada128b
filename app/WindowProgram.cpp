// The window program's path beside the front, found from the front's own file, which
// the kernel names whatever path or link the front was started by.
#include "app/WindowProgram.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace skyvarna {

namespace {

constexpr int kCannotStart = 127;

std::string windowProgram()
{
    std::string front(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", front.data(), front.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= front.size())
        return SKYVARNA_WINDOW_PROGRAM;
    front.resize(static_cast<std::size_t>(length));
    return front.substr(0, front.rfind('/') + 1) + SKYVARNA_WINDOW_PROGRAM;
}

} // namespace

int runWindowProgram(char** argv)
{
    const std::string program = windowProgram();
    execv(program.c_str(), argv);
    std::fprintf(stderr, "skyvarna: cannot start the window program %s: %s\n", program.c_str(),
                 std::strerror(errno));
    return kCannotStart;
}

} // namespace skyvarna
