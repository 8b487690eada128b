// The fixed web addresses the banners and the About window open, and the scheme that
// every address carries when it leaves the program. Reserved example hosts: the program
// never points at somebody else's site by accident.
#pragma once

#include <string>
#include <string_view>

namespace skyvarna {

inline constexpr std::string_view FirstBannerURL = "http://www.hullway.example";
inline constexpr std::string_view SecondBannerURL = "http://www.keelnet.example";
inline constexpr std::string_view PublisherURL = "http://www.tolvane.example";

/// `url` without its scheme: the host that begins with "www".
std::string_view withoutScheme(std::string_view url);

/// `address` as the browser is given it: as it stands when it begins with a scheme and
/// "://", else with "http://" in front. A browser guesses what a bare "host:port/" or
/// "www.host/" means, and opens a file of that name in its working folder first.
std::string withScheme(std::string_view address);

} // namespace skyvarna
