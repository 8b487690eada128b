// The program the bus started where no display can be reached: the desktop's search
// services on Qt Core's event loop alone, without a window or the window's libraries'
// platform, answering every search. A result chosen there has no window to show in: the
// program says so in its log, which the bus keeps, and goes on answering.
#pragma once

#include "lookup/ServiceRequests.h"

#include <string>

namespace skyvarna {

/// The window's side of the services where there is no window: every request to show
/// something is written to the standard error stream with `missing`, the line that says
/// why no display can be reached, and otherwise ignored; a web site that no browser
/// opens is told by the desktop's notification, or else in the log.
class NoDisplayRequests : public ServiceRequests
{
public:
    explicit NoDisplayRequests(std::string missing);

    void showRow(FoundRow found) override;
    void showSearch(const std::string& text) override;
    bool windowShown() const override { return false; }
    void reportLinkFailure(const std::string& address, LinkOutcome outcome) override;

private:
    void ignored() const;
    std::string missing_;
};

/// Runs the services until the bus's quiet while ends them; `missing` as above.
int serveWithoutDisplay(int argc, char** argv, const std::string& missing);

} // namespace skyvarna
