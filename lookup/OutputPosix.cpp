// Linux's terminals take UTF-8 as it is. A reader that closes the pipe makes the write
// fail with EPIPE, the command line having set SIGPIPE aside (see CommandLine.cpp).
#include "lookup/Output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace skyvarna {

WriteResult writeToStream(Stream stream, std::string_view utf8)
{
    const int descriptor = stream == Stream::Out ? STDOUT_FILENO : STDERR_FILENO;
    while (!utf8.empty()) {
        const ssize_t written = ::write(descriptor, utf8.data(), utf8.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EPIPE)
            return {WriteResult::ReaderGone, {}};
        if (written <= 0)
            return {WriteResult::Failed, written < 0 ? std::strerror(errno) : "nothing written"};
        utf8.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

} // namespace skyvarna
