// The gathering of the output, the same on every system.
#include "lookup/Output.h"

#include "core/Windows1251.h"

namespace skyvarna {

void Output::addRow(std::string_view row)
{
    if (open())
        appendAsUtf8(buffer_, row);
}

void Output::endLine()
{
    if (!open())
        return;
    buffer_ += '\n';
    if (buffer_.size() >= kPiece)
        flush();
}

void Output::flush()
{
    if (open() && !buffer_.empty())
        result_ = writeToStream(stream_, buffer_);
    buffer_.clear();
}

} // namespace skyvarna
