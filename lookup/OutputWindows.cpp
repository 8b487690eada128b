// A Windows console shows what WriteConsoleW gives it whatever its code page; output
// redirected to a file or a pipe goes in the console's output code page with the
// console's line ends, as the console's own programs write it.
#include "lookup/CodePages.h"
#include "lookup/Output.h"

#include <system_error>
#include <windows.h>

namespace skyvarna {

namespace {

WriteResult failure()
{
    const DWORD error = GetLastError();
    if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE)
        return {WriteResult::ReaderGone, {}};
    return {WriteResult::Failed, std::system_category().message(static_cast<int>(error))};
}

} // namespace

WriteResult writeToStream(Stream stream, std::string_view utf8)
{
    const HANDLE handle =
        GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    const std::wstring text = fromCodePage(CP_UTF8, utf8);
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        std::wstring_view rest = text;
        while (!rest.empty()) {
            DWORD written = 0;
            if (!WriteConsoleW(handle, rest.data(), static_cast<DWORD>(rest.size()), &written,
                               nullptr) ||
                written == 0)
                return failure();
            rest.remove_prefix(written);
        }
        return {};
    }
    std::wstring lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const wchar_t character : text) {
        if (character == L'\n')
            lines += L'\r';
        lines += character;
    }
    const UINT codePage = GetConsoleOutputCP() ? GetConsoleOutputCP() : GetACP();
    const std::string bytes = toCodePage(codePage, lines);
    std::string_view rest = bytes;
    while (!rest.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle, rest.data(), static_cast<DWORD>(rest.size()), &written, nullptr) ||
            written == 0)
            return failure();
        rest.remove_prefix(written);
    }
    return {};
}

} // namespace skyvarna
