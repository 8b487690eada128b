// What the desktop's search services ask of the program's lookup window, which the
// program's wiring gives them: the window showing a row or a search, and whether it shows.
#pragma once

#include "core/DesktopResults.h"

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
};

} // namespace skyvarna
