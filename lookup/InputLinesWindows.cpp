// Standard input on Windows: bytes in the console's input code page, from a console, a
// file or a pipe; the end of a pipe is the end of the input.
#include "lookup/CodePages.h"
#include "lookup/InputLines.h"

#include <system_error>
#include <windows.h>

namespace skyvarna {

ReadResult readInput(char* bytes, std::size_t size)
{
    DWORD count = 0;
    if (ReadFile(GetStdHandle(STD_INPUT_HANDLE), bytes, static_cast<DWORD>(size), &count, nullptr))
        return {count, false, {}};
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
        return {};
    return {0, true, std::system_category().message(static_cast<int>(error))};
}

std::string lineAsUtf8(std::string_view bytes)
{
    return toCodePage(CP_UTF8, fromCodePage(GetConsoleCP() ? GetConsoleCP() : GetACP(), bytes));
}

} // namespace skyvarna
