// UTF-16 text of the Windows calls as UTF-8, for the Windows tests and their stand-in
// browser, which compare and write text as UTF-8.
#pragma once

#include <string>
#include <windows.h>

namespace skyvarna::testing {

inline std::string utf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

} // namespace skyvarna::testing
