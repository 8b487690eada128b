// Windows has no session bus: the command line is the program's only lookup outside
// its window there, and no desktop notification takes a message.
#include "lookup/DesktopNotification.h"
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

bool notifyDesktop(const QString&, const QString&)
{
    return false;
}

} // namespace skyvarna
