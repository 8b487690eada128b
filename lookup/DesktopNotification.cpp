// The notification through the freedesktop.org notification service.
#include "lookup/DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>

namespace skyvarna {

namespace {

// Long enough for a service that the bus starts on the first call.
constexpr int kReplyMilliseconds = 5'000;

} // namespace

bool notifyDesktop(const QString& title, const QString& text)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QString appId = QStringLiteral(SKYVARNA_APP_ID);
    // The program's name and icon, a new notification, no actions, as long as the
    // service keeps notifications.
    call.setArguments({title, 0u, appId, title, text, QStringList(),
                       QVariantMap{{QStringLiteral("desktop-entry"), appId}}, -1});
    return bus.call(call, QDBus::Block, kReplyMilliseconds).type() == QDBusMessage::ReplyMessage;
}

} // namespace skyvarna
