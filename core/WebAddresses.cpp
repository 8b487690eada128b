// The scheme of a web address: cut off for the About window's caption, put in front of
// an airline's address for the browser.
#include "core/WebAddresses.h"

#include "core/StringRules.h"

#include <algorithm>

namespace skyvarna {

namespace {

// A letter, then letters, digits, "+", "-" or ".", as a scheme is written.
bool isScheme(std::string_view text)
{
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return !text.empty() && isLetter(text.front()) &&
           std::all_of(text.begin(), text.end(), [&](char c) {
               return isLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
           });
}

} // namespace

std::string_view withoutScheme(std::string_view url)
{
    const std::size_t at = positionOf("://", url);
    return at == 0 ? url : url.substr(at + 2);
}

std::string withScheme(std::string_view address)
{
    // "www.host/go?to=http://other" names no scheme: what stands before "://" must be one.
    const std::size_t at = address.find("://");
    if (at != std::string_view::npos && isScheme(address.substr(0, at)))
        return std::string(address);
    return "http://" + std::string(address);
}

} // namespace skyvarna
