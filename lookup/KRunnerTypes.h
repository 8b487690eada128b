// The structures of org.kde.krunner1 as Qt's D-Bus marshalling writes them. The
// interface's description names them RemoteAction(s) and RemoteMatch(es), and the
// adaptor made from it uses those names as they stand, outside any namespace.
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

/// An action offered on a result: (sss) identifier, text, icon name.
struct RemoteAction
{
    QString id;
    QString text;
    QString iconName;
};
using RemoteActions = QList<RemoteAction>;

/// A result: (sssida{sv}) identifier, text, icon name, kind, relevance, properties.
struct RemoteMatch
{
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);

Q_DECLARE_METATYPE(RemoteAction)
Q_DECLARE_METATYPE(RemoteMatch)

namespace skyvarna {
/// Makes the structures known to Qt's D-Bus marshalling, once, before the first call.
void registerKRunnerTypes();
} // namespace skyvarna
