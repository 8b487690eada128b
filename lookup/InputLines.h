// The texts of `--find -`: the lines of standard input, one at a time, as UTF-8.
#pragma once

#include "lookup/Output.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace skyvarna {

/// What a read of standard input gave.
struct ReadResult
{
    std::size_t count = 0; ///< bytes read; none at the end of the input
    bool failed = false;
    std::string failure; ///< why it failed, from the system
};

/// Reads at most `size` bytes of standard input into `bytes`, waiting for them.
ReadResult readInput(char* bytes, std::size_t size);

/// A line's bytes as UTF-8: on Linux as they are, on Windows from the console's input
/// code page, which the console's own programs read.
std::string lineAsUtf8(std::string_view bytes);

class InputLines
{
public:
    /// Before it waits for more input, `output` is written out: a program that writes a
    /// text and then waits for its answer gets the answer.
    explicit InputLines(Output& output) : output_(output) {}

    /// The next line into `line`, without its line end ("\n" or "\r\n"); the last line
    /// counts without one, and a line longer than kLongestLine bytes is its first
    /// kLongestLine. False at the end of the input, or when reading failed.
    bool next(std::string& line);

    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    static constexpr std::size_t kLongestLine = 64 * 1024;

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    Output& output_;
    std::string buffer_;
    std::size_t start_ = 0; ///< where the next line begins in buffer_
    bool ended_ = false;
    std::string failure_;
};

} // namespace skyvarna
