// What the command line prints: UTF-8 text gathered and written in large pieces to
// standard output or standard error, as the terminal or the file behind it expects it.
// A failed write ends the writing and says why; a reader that closed the pipe ends it
// quietly.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skyvarna {

enum class Stream
{
    Out,
    Errors,
};

/// How a write went.
struct WriteResult
{
    enum
    {
        Written,
        ReaderGone, ///< the reader of the pipe closed it: nobody wants more
        Failed,
    } outcome = Written;
    std::string failure; ///< why it failed, from the system
};

/// Writes all of `utf8`, which ends at a line end, to `stream` in its encoding: UTF-8 on
/// Linux; on Windows the console's characters, or its output code page and its line
/// ends where the stream is a file or a pipe.
WriteResult writeToStream(Stream stream, std::string_view utf8);

class Output
{
public:
    explicit Output(Stream stream) : stream_(stream) {}

    /// Text of a line; nothing once the writing has ended.
    void add(std::string_view utf8)
    {
        if (open())
            buffer_ += utf8;
    }
    /// A row's Windows-1251 bytes, as UTF-8.
    void addRow(std::string_view row);
    /// The end of a line; a full piece is written there.
    void endLine();
    /// Writes what is gathered.
    void flush();

    /// Whether the writing goes on: nothing has failed and the reader is there.
    bool open() const { return result_.outcome == WriteResult::Written; }
    bool failed() const { return result_.outcome == WriteResult::Failed; }
    const std::string& failure() const { return result_.failure; }

private:
    static constexpr std::size_t kPiece = 64 * 1024;
    const Stream stream_;
    std::string buffer_;
    WriteResult result_;
};

} // namespace skyvarna
