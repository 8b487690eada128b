// Standard input on Linux: UTF-8 bytes, as they come.
#include "lookup/InputLines.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace skyvarna {

ReadResult readInput(char* bytes, std::size_t size)
{
    for (;;) {
        const ssize_t count = ::read(STDIN_FILENO, bytes, size);
        if (count >= 0)
            return {static_cast<std::size_t>(count), false, {}};
        if (errno != EINTR)
            return {0, true, std::strerror(errno)};
    }
}

std::string lineAsUtf8(std::string_view bytes)
{
    return std::string(bytes);
}

} // namespace skyvarna
