// Windows has no session bus: the command line is the program's only lookup outside
// its window there.
#include "lookup/DesktopSearch.h"

namespace skyvarna {

bool startedByTheBus(int, char**)
{
    return false;
}

std::unique_ptr<QObject> startDesktopSearch(const ReferenceTables&, ServiceRequests&, OpenAddress,
                                            bool)
{
    return nullptr;
}

} // namespace skyvarna
