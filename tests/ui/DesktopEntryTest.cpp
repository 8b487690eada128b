// The running program and the desktop entry that the package installs name each other,
// so that the desktop shows the entry's name and icon for the program's windows, on
// Wayland by the desktop file name and on X11 by the window class.
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

TEST(DesktopEntryTest, TheApplicationNamesTheDesktopEntryThatStartsIt)
{
    const QString id = QGuiApplication::desktopFileName();
    ASSERT_FALSE(id.isEmpty());
    const QString entry =
        QStringLiteral(SKYVARNA_DESKTOP_ENTRIES "/") + id + QStringLiteral(".desktop");
    ASSERT_TRUE(QFile::exists(entry)) << entry.toStdString();

    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), id);
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("skyvarna"));
    // On X11 Qt makes the application's name the windows' class, which desktops match
    // against the entry's StartupWMClass.
    EXPECT_EQ(desktop.value(QStringLiteral("StartupWMClass")).toString(),
              QCoreApplication::applicationName());
}

} // namespace
