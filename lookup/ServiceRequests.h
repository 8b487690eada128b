// What the desktop's search providers ask of the program: the lookup window showing a
// row or a search, and a note of every call, which keeps a service started by the bus
// running.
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
    /// A provider was called.
    virtual void called() = 0;
};

} // namespace skyvarna
