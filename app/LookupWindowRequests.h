// The desktop's search services' requests, answered by the lookup window; a web link
// that no browser opens is told over the window, or by the desktop's notification while
// the window is not on the screen.
#pragma once

#include "core/ReferenceTables.h"
#include "lookup/ServiceRequests.h"

namespace skyvarna {

class LookupWindow;

class LookupWindowRequests : public ServiceRequests
{
public:
    LookupWindowRequests(const ReferenceTables& tables, LookupWindow& window);

    void showRow(FoundRow found) override;
    void showSearch(const std::string& text) override;
    bool windowShown() const override;
    void reportLinkFailure(const std::string& address, LinkOutcome outcome) override;

private:
    const ReferenceTables& tables_;
    LookupWindow& window_;
};

} // namespace skyvarna
