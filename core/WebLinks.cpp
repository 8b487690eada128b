// Airline address extraction and the link handlers.
#include "core/WebLinks.h"

#include "core/StringRules.h"
#include "core/WebAddresses.h"

namespace skyvarna {

std::string AirlineURL(std::string_view row)
{
    const auto length = static_cast<long long>(row.size());
    if (const std::size_t www = positionOf("www", row); www != 0)
        return copyText(row, static_cast<long long>(www), length);
    // A host without "www" still follows the name's two blanks; handing the browser the
    // name as well would make it search for the row instead of opening the site.
    if (const std::size_t separator = positionOf("  ", row); separator != 0)
        return copyText(row, static_cast<long long>(separator) + 2, length);
    return std::string(row);
}

WebLinks::WebLinks(const LookupModes& modes, const ResultList& list, OpenAddress open)
    : modes_(modes), list_(list), open_(std::move(open))
{
}

void WebLinks::rowDoubleClicked()
{
    openAirlineSite();
}

void WebLinks::openAirlineSite()
{
    if (modes_.mode() != Mode::Airline)
        return;
    open_(withScheme(AirlineURL(list_.rowText(list_.selectedRow()))));
}

void WebLinks::openHullway()
{
    open_(std::string(FirstBannerURL));
}
void WebLinks::openKeelnet()
{
    open_(std::string(SecondBannerURL));
}
void WebLinks::openSeavox()
{
    open_(std::string(PublisherURL));
}

} // namespace skyvarna
