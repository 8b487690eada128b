// Registering on the session bus, and the window's side of the providers' requests.
#include "lookup/DesktopSearchService.h"

#include "lookup/DesktopSearch.h"
#include "lookup/KRunnerProvider.h"
#include "lookup/SearchProvider.h"

// Made by the build from the interfaces' descriptions.
#include "krunner1adaptor.h"
#include "searchprovider2adaptor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <iterator>
#include <utility>

namespace skyvarna {

bool startedByTheBus(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] == kSearchServiceOption)
            return true;
    return false;
}

std::unique_ptr<QObject> startDesktopSearch(const ReferenceTables& tables, ServiceRequests& window,
                                            OpenAddress open, bool byTheBus)
{
    return std::make_unique<DesktopSearchService>(tables, window, std::move(open), byTheBus);
}

DesktopSearchService::DesktopSearchService(const ReferenceTables& tables, ServiceRequests& window,
                                           OpenAddress open, bool byTheBus)
    : window_(window), byTheBus_(byTheBus), provider_(new SearchProvider(
                                                tables, window, [this] { called(); }, this)),
      runner_(new KRunnerProvider(
          tables, window, [this] { called(); }, std::move(open), this))
{
    new SearchProvider2Adaptor(provider_);
    new Krunner1Adaptor(runner_);

    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, &DesktopSearchService::endIfIdle);
    registerOnTheBus();
    if (byTheBus_)
        quiet_.start();
}

DesktopSearchService::~DesktopSearchService()
{
    if (!exported_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(SearchProvider::kObjectPath));
    bus.unregisterObject(QString::fromLatin1(KRunnerProvider::kObjectPath));
}

bool DesktopSearchService::exportProviders(QDBusConnection& bus)
{
    // Both or neither: the name of a program that answers one of the two clients would
    // keep the other from a program that answers it.
    const std::pair<const char*, QObject*> providers[] = {{SearchProvider::kObjectPath, provider_},
                                                          {KRunnerProvider::kObjectPath, runner_}};
    for (std::size_t i = 0; i < std::size(providers); ++i) {
        const QString path = QString::fromLatin1(providers[i].first);
        if (!bus.registerObject(path, providers[i].second, QDBusConnection::ExportAdaptors)) {
            qWarning("Skyvarna: no search services, %s is taken on the session bus",
                     providers[i].first);
            while (i-- > 0)
                bus.unregisterObject(QString::fromLatin1(providers[i].first));
            return false;
        }
    }
    return exported_ = true;
}

void DesktopSearchService::registerOnTheBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusConnectionInterface* busItself = bus.isConnected() ? bus.interface() : nullptr;
    const QString name = QString::fromLatin1(kBusName);
    bool registered = false;
    if (busItself && exportProviders(bus)) {
        // The newest program takes the name, so that a result shows in the window the
        // user opened last; one that loses it to another keeps its own window.
        auto* watcher =
            new QDBusServiceWatcher(name, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this, self = bus.baseService()](const QString&, const QString& oldOwner,
                                                 const QString&) {
                    if (oldOwner == self)
                        endIfIdle();
                });
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            busItself->registerService(name, QDBusConnectionInterface::ReplaceExistingService,
                                       QDBusConnectionInterface::AllowReplacement);
        registered =
            reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    }
    if (!registered && byTheBus_)
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

void DesktopSearchService::endIfIdle()
{
    // Only a program the bus started ends by itself, and only while it shows no window.
    if (byTheBus_ && !window_.windowShown())
        QCoreApplication::quit();
}

void DesktopSearchService::called()
{
    if (byTheBus_)
        quiet_.start();
}

} // namespace skyvarna
