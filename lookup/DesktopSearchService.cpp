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
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(SearchProvider::kObjectPath));
    bus.unregisterObject(QString::fromLatin1(KRunnerProvider::kObjectPath));
}

void DesktopSearchService::registerOnTheBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.registerObject(QString::fromLatin1(SearchProvider::kObjectPath), provider_,
                       QDBusConnection::ExportAdaptors);
    bus.registerObject(QString::fromLatin1(KRunnerProvider::kObjectPath), runner_,
                       QDBusConnection::ExportAdaptors);
    QDBusConnectionInterface* busItself = bus.interface();
    const QString name = QString::fromLatin1(kBusName);
    bool registered = false;
    if (busItself) {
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
