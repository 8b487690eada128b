// The search services on the session bus: both providers under the program's name,
// which the newest running program holds, so that what the user chooses shows in its
// window.
#pragma once

#include "core/OpenAddress.h"
#include "core/ReferenceTables.h"
#include "lookup/ServiceRequests.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

namespace skyvarna {

class KRunnerProvider;
class SearchProvider;

class DesktopSearchService : public QObject
{
    Q_OBJECT

public:
    /// The well-known name on the bus, the program's desktop name.
    static constexpr const char* kBusName = SKYVARNA_APP_ID;
    /// How long a program started by the bus waits for a call while it shows no window.
    static constexpr int kQuietMilliseconds = 20'000;

    DesktopSearchService(const ReferenceTables& tables, ServiceRequests& window, OpenAddress open,
                         bool byTheBus);
    ~DesktopSearchService() override;

private:
    /// Puts both providers at their paths; false, with neither there and a warning on
    /// the program's error output, when a path is taken.
    bool exportProviders(QDBusConnection& bus);
    void registerOnTheBus();
    void endIfIdle();
    void called();

    ServiceRequests& window_;
    const bool byTheBus_;
    SearchProvider* const provider_;
    KRunnerProvider* const runner_;
    bool exported_ = false;
    QTimer quiet_;
};

} // namespace skyvarna
