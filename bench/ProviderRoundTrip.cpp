// The search provider's replies timed as GNOME Shell waits for them: each call from
// this client to the reply on the session bus, the round trip included, against the
// bare round trip to the same program (the bus's Peer.Ping). The first call starts the
// program by its bus name and is left out. Prints, in microseconds: the median and the
// 99th percentile of the searches (GetInitialResultSet, then GetResultMetas of what it
// found, as the shell asks at a keystroke) and the median of the pings.
// Usage: provider_round_trip [CALLS]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const QString kBusName = QStringLiteral(SKYVARNA_APP_ID);
const QString kPath = QStringLiteral(SKYVARNA_OBJECT_PATH "/SearchProvider");
const QString kInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");

QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kBusName, kPath, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 30'000);
}

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int calls = argc > 1 ? std::atoi(argv[1]) : 2000;
    const QStringList terms{QStringLiteral("fra")};
    if (call(kInterface, QStringLiteral("GetInitialResultSet"), {terms}).type() !=
        QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "the search provider does not answer\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto microseconds = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    std::vector<double> searches, pings;
    for (int i = 0; i < calls; ++i) {
        const auto start = Clock::now();
        const QDBusMessage found = call(kInterface, QStringLiteral("GetInitialResultSet"), {terms});
        call(kInterface, QStringLiteral("GetResultMetas"), {found.arguments().value(0)});
        const auto searched = Clock::now();
        call(QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"), {});
        searches.push_back(microseconds(searched - start));
        pings.push_back(microseconds(Clock::now() - searched));
    }
    std::printf("%.1f %.1f %.1f\n", percentile(searches, 0.5), percentile(searches, 0.99),
                percentile(pings, 0.5));
    return 0;
}
