// KRunner's search plugin: the methods of org.kde.krunner1, which the adaptor made from
// the interface's description calls, with an action that opens an airline's web site
// straight from its result.
#pragma once

#include "core/OpenAddress.h"
#include "core/ReferenceTables.h"
#include "lookup/KRunnerTypes.h"
#include "lookup/ServiceRequests.h"

#include <QObject>
#include <functional>

namespace skyvarna {

class KRunnerProvider : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kObjectPath = SKYVARNA_OBJECT_PATH "/KRunner";
    /// The action of an airline's result that opens its web site.
    static constexpr const char* kOpenWebSite = "open-website";

    /// `open` takes the airline addresses, as the window's "Goto URL" does; `called`
    /// runs at every call from the bus.
    KRunnerProvider(const ReferenceTables& tables, ServiceRequests& requests,
                    std::function<void()> called, OpenAddress open, QObject* parent);

    RemoteActions Actions();
    /// Nothing to set: the plugin file says all there is.
    QVariantMap Config();
    /// The rows that `query` finds (see desktopResults), best first: the key as the text,
    /// the rest of the row beneath it, the airlines with their web-site action.
    RemoteMatches Match(const QString& query);
    /// The result's row in the window; with the web-site action, an airline's site, and
    /// when no browser opens it, the message that the window's links give.
    void Run(const QString& matchId, const QString& actionId);
    void Teardown();

private:
    void openWebSite(int row);

    const ReferenceTables& tables_;
    ServiceRequests& requests_;
    const std::function<void()> called_;
    OpenAddress open_;
};

} // namespace skyvarna
