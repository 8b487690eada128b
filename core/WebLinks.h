// The airline link and the banner links of the lookup window.
#pragma once

#include "core/LookupModes.h"
#include "core/OpenAddress.h"
#include "core/ResultList.h"

#include <string>
#include <string_view>

namespace skyvarna {

/// The web address of an airline row: from its first "www" to its end; without "www",
/// what follows the two blanks after the name; the whole row only when it has neither.
/// As the row shows it: the browser is given it with a scheme (`withScheme`).
std::string AirlineURL(std::string_view row);

/// The address that an airline row's link hands the browser: its AirlineURL with a
/// scheme (see withScheme).
std::string airlineSiteAddress(std::string_view row);

class WebLinks
{
public:
    WebLinks(const LookupModes& modes, const ResultList& list, OpenAddress open);

    /// Both open the selected airline's address, with "http://" in front, in airline mode
    /// only.
    void rowDoubleClicked();
    void openAirlineSite();
    // The three banners, in every mode.
    void openHullway();
    void openKeelnet();
    void openSeavox();

private:
    const LookupModes& modes_;
    const ResultList& list_;
    OpenAddress open_;
};

} // namespace skyvarna
