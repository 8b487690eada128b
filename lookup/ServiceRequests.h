// What the desktop's search services ask of the program's lookup window, which the
// program's wiring gives them: the window showing a row or a search, whether it shows,
// and the message of a web link that no browser opened.
#pragma once

#include "core/DesktopResults.h"
#include "core/OpenAddress.h"

#include <string>

namespace skyvarna {

class ServiceRequests
{
public:
    virtual ~ServiceRequests() = default;

    /// The window, opened or brought forward, in the row's mode with the row typed into
    /// the search box, and so selected and shown in the detail line.
    virtual void showRow(FoundRow found) = 0;
    /// The window, opened or brought forward, with `text` typed into its search box.
    virtual void showSearch(const std::string& text) = 0;
    /// Whether the window is on the screen.
    virtual bool windowShown() const = 0;
    /// Tells the user that `address` ended in `outcome` (not Opened), as the window's
    /// own links do.
    virtual void reportLinkFailure(const std::string& address, LinkOutcome outcome) = 0;
};

} // namespace skyvarna
