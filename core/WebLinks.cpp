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

WebLinks::WebLinks(const Button& button4, const ResultList& list, OpenAddress open)
    : button4_(button4), list_(list), open_(std::move(open))
{
}

void WebLinks::openSelectedAirline()
{
    if (button4_.isEnabled())
        return;
    open_(withScheme(AirlineURL(list_.rowText(list_.selectedRow()))));
}

void WebLinks::ListBox1DblClick()
{
    openSelectedAirline();
}
void WebLinks::Button5Click()
{
    openSelectedAirline();
}
void WebLinks::Image1Click()
{
    open_(std::string(FirstBannerURL));
}
void WebLinks::Image2Click()
{
    open_(std::string(SecondBannerURL));
}
void WebLinks::Image3Click()
{
    open_(std::string(PublisherURL));
}

} // namespace skyvarna
