// The desktop's search services' requests, answered by the lookup window.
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

private:
    const ReferenceTables& tables_;
    LookupWindow& window_;
};

} // namespace skyvarna
