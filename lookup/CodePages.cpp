// MultiByteToWideChar and WideCharToMultiByte, each asked for the size first.
#include "lookup/CodePages.h"

#include <windows.h>

namespace skyvarna {

std::wstring fromCodePage(unsigned codePage, std::string_view bytes)
{
    const auto size = static_cast<int>(bytes.size());
    std::wstring text(
        static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(),
                        static_cast<int>(text.size()));
    return text;
}

std::string toCodePage(unsigned codePage, std::wstring_view text)
{
    const auto length = static_cast<int>(text.size());
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(codePage, 0, text.data(), length,
                                                                   nullptr, 0, nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

} // namespace skyvarna
