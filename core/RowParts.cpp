// The marks that divide a row.
#include "core/RowParts.h"

namespace skyvarna {

namespace {

// The blank and the no-break space, which the rows hold around their marks.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\xA0'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::size_t airlineAddressStart(std::string_view row)
{
    if (const std::size_t www = row.find("www"); www != std::string_view::npos)
        return www;
    // A host without "www" still follows the name's two blanks; handing the browser the
    // name as well would make it search for the row instead of opening the site.
    if (const std::size_t separator = row.find("  "); separator != std::string_view::npos)
        return separator + 2;
    return 0;
}

RowParts splitRow(Mode mode, std::string_view row)
{
    std::size_t keyEnd = std::string_view::npos;
    std::size_t restStart = 0;
    if (mode == Mode::Airline) {
        if (const std::size_t address = airlineAddressStart(row); address != 0)
            keyEnd = restStart = address;
    } else {
        keyEnd = row.find(mode == Mode::ByCode ? ':' : ',');
        restStart = keyEnd + 1;
    }
    if (keyEnd == std::string_view::npos)
        return {trimmed(row), {}};
    return {trimmed(row.substr(0, keyEnd)), trimmed(row.substr(restStart))};
}

} // namespace skyvarna
