// Airline address extraction and the link handlers.
#include "core/WebLinks.h"

#include "core/RowParts.h"
#include "core/WebAddresses.h"

namespace skyvarna {

std::string AirlineURL(std::string_view row)
{
    return std::string(row.substr(airlineAddressStart(row)));
}

std::string airlineSiteAddress(std::string_view row)
{
    return withScheme(AirlineURL(row));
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
    open_(airlineSiteAddress(list_.rowText(list_.selectedRow())));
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
