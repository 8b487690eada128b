// The lines cut from the pieces that standard input gives.
#include "lookup/InputLines.h"

namespace skyvarna {

bool InputLines::next(std::string& line)
{
    for (;;) {
        const std::size_t end = buffer_.find('\n', start_);
        if (end != std::string::npos || (ended_ && start_ < buffer_.size())) {
            std::string_view bytes(buffer_);
            bytes =
                bytes.substr(start_, end == std::string::npos ? std::string::npos : end - start_);
            start_ = end == std::string::npos ? buffer_.size() : end + 1;
            if (bytes.ends_with('\r'))
                bytes.remove_suffix(1);
            line = lineAsUtf8(bytes);
            return true;
        }
        if (ended_)
            return false;
        buffer_.erase(0, start_);
        start_ = 0;
        // A line longer than any text worth searching keeps its beginning; the rest of
        // it is read and dropped, so that endless input without a line end takes no
        // more memory.
        const bool overlong = buffer_.size() >= kLongestLine;
        if (overlong)
            buffer_.resize(kLongestLine);
        output_.flush();
        const std::size_t held = buffer_.size();
        buffer_.resize(held + kPiece);
        const ReadResult read = readInput(buffer_.data() + held, kPiece);
        buffer_.resize(held + read.count);
        if (overlong) {
            const std::size_t lineEnd = buffer_.find('\n', held);
            buffer_.erase(held, lineEnd == std::string::npos ? std::string::npos : lineEnd - held);
        }
        if (read.failed) {
            failure_ = read.failure.empty() ? "unknown error" : read.failure;
            return false;
        }
        ended_ = read.count == 0;
    }
}

} // namespace skyvarna
