// A Windows console shows what WriteConsoleW gives it whatever its code page; output
// redirected to a file or a pipe goes in the console's output code page, as the
// console's own programs write it.
#include "lookup/TerminalOutput.h"

#include <io.h>
#include <windows.h>

namespace skyvarna {

void writeToTerminal(std::FILE* stream, const QString& text)
{
    std::fflush(stream);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const auto length = static_cast<int>(text.size());
    if (GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        WriteConsoleW(handle, wide, static_cast<DWORD>(length), &written, nullptr);
        return;
    }
    const UINT codePage = GetConsoleOutputCP() ? GetConsoleOutputCP() : GetACP();
    const int size = WideCharToMultiByte(codePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(codePage, 0, wide, length, bytes.data(), size, nullptr, nullptr);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

} // namespace skyvarna
