// The program's one outward action, opening a web address, and how an attempt ends.
#pragma once

#include <functional>
#include <string>

namespace skyvarna {

/// How an attempt to open a web address ended.
enum class LinkOutcome
{
    Opened,        ///< a browser was started on it
    NoBrowser,     ///< the system names no browser for web links
    BrowserFailed, ///< the browser it names could not be started
};

/// Opens a web address; the windows pass the browser launcher, tests a recorder.
using OpenAddress = std::function<LinkOutcome(const std::string& address)>;

} // namespace skyvarna
