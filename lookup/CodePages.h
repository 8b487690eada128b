// Windows only: text between a code page's bytes and the system's UTF-16, through the
// system's own converters; CP_UTF8 is the code page of the command line's text.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna {

std::wstring fromCodePage(unsigned codePage, std::string_view bytes);
std::string toCodePage(unsigned codePage, std::wstring_view text);

} // namespace skyvarna
