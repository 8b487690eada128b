// Linux's terminals take UTF-8, which is what Qt's local 8-bit encoding is there.
#include "lookup/TerminalOutput.h"

namespace skyvarna {

void writeToTerminal(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace skyvarna
