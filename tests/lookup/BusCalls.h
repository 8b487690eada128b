// Calls on the test's session bus: through Qt's D-Bus client, and through gdbus, as a
// user or a script calls, both while the event loop runs, so that a service in the
// test's own process answers too.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QVariantList>
#include <initializer_list>

namespace skyvarna::testing {

inline const QString kBusName = QStringLiteral(SKYVARNA_APP_ID);
inline const QString kProviderPath = QStringLiteral(SKYVARNA_OBJECT_PATH "/SearchProvider");
inline const QString kProviderInterface = QStringLiteral("org.gnome.Shell.SearchProvider2");
inline const QString kRunnerPath = QStringLiteral(SKYVARNA_OBJECT_PATH "/KRunner");
inline const QString kRunnerInterface = QStringLiteral("org.kde.krunner1");

/// UTF-8 texts as a list.
inline QStringList strings(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

/// The reply to `method` of `interface` at `path` under the program's bus name, which
/// starts the service when no program holds the name.
inline QDBusMessage callOnTheBus(const QString& path, const QString& interface,
                                 const QString& method, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kBusName, path, interface, method);
    call.setArguments(arguments);
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call, 30'000);
    if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 40'000))
        return {};
    return pending.reply();
}

/// What `gdbus call` prints for `method` of `interface` at `path`, each argument in
/// GVariant's text form; empty when it fails.
inline QString gdbusCall(const QString& path, const QString& interface, const QString& method,
                         const QStringList& arguments)
{
    QProcess gdbus;
    gdbus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gdbus.start(QStringLiteral("gdbus"),
                QStringList{QStringLiteral("call"), QStringLiteral("--session"),
                            QStringLiteral("--dest"), kBusName, QStringLiteral("--object-path"),
                            path, QStringLiteral("--method"), interface + u'.' + method} +
                    arguments);
    if (!gdbus.waitForStarted())
        return {};
    if (!QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 40'000)) {
        gdbus.kill();
        gdbus.waitForFinished();
        return {};
    }
    if (gdbus.exitStatus() != QProcess::NormalExit || gdbus.exitCode() != 0)
        return {};
    return QString::fromUtf8(gdbus.readAllStandardOutput());
}

} // namespace skyvarna::testing
