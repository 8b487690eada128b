// The fixed web addresses the banners and the About window open. Reserved example
// hosts: the program never points at somebody else's site by accident.
#pragma once

#include <string_view>

namespace skyvarna {

inline constexpr std::string_view FirstBannerURL = "http://www.hullway.example";
inline constexpr std::string_view SecondBannerURL = "http://www.keelnet.example";
inline constexpr std::string_view PublisherURL = "http://www.tolvane.example";

/// `url` without its scheme: the host that begins with "www".
std::string_view withoutScheme(std::string_view url);

} // namespace skyvarna
