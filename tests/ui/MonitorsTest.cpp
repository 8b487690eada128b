// Both windows on an X11 desktop of two monitors with different scales, as KDE Plasma
// sets one up: each window opens centred on one monitor and, moved to the other by the
// X server (as a window manager or xdotool moves it), takes the size that monitor's
// scale gives it. The sizes and places are read back from the X server itself.
#include "core/BuiltInTables.h"
#include "ui/forms/AboutWindow.h"
#include "ui/forms/LookupWindow.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include <qpa/qplatformscreen.h>

namespace skyvarna {
namespace {

/// Runs xdotool with `arguments`; its output.
QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(30'000) || process.exitCode() != 0)
        ADD_FAILURE() << "xdotool " << arguments.join(u' ').toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

/// Where the X server has `window`, in device pixels.
QRect serverGeometry(QWidget& window)
{
    const QString found =
        xdotool({QStringLiteral("getwindowgeometry"), QString::number(window.winId())});
    const QRegularExpressionMatch place =
        QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(found);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(found);
    return {place.captured(1).toInt(), place.captured(2).toInt(), size.captured(1).toInt(),
            size.captured(2).toInt()};
}

/// The monitor's rectangle in device pixels.
QRect deviceGeometry(const QScreen& screen)
{
    return screen.handle()->geometry();
}

/// Waits until the X server has `window` at `size` device pixels, or gives up; where it
/// has the window then.
QRect waitForSize(QWidget& window, const QSize& size)
{
    QRect geometry;
    (void)QTest::qWaitFor([&] {
        geometry = serverGeometry(window);
        return geometry.size() == size;
    });
    return geometry;
}

void expectCentredOn(const QRect& geometry, const QScreen& screen)
{
    const QRect monitor = deviceGeometry(screen);
    EXPECT_TRUE(monitor.contains(geometry)) << "within " << screen.name().toStdString();
    EXPECT_NEAR(geometry.center().x(), monitor.center().x(), 2);
    EXPECT_NEAR(geometry.center().y(), monitor.center().y(), 2);
}

TEST(MonitorsTest, EachWindowOpensCentredOnOneMonitorAndTakesTheSizeOfTheOneItIsMovedTo)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    ASSERT_NE(screens[0]->devicePixelRatio(), screens[1]->devicePixelRatio());
    // The pointer on the second monitor: the window opens there.
    const QPoint pointer = deviceGeometry(*screens[1]).center();
    xdotool(
        {QStringLiteral("mousemove"), QString::number(pointer.x()), QString::number(pointer.y())});

    LookupWindow form(loadReferenceTables(),
                      [](const std::string&) { return LinkOutcome::Opened; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize size = form.size();
    const auto deviceSize = [&](const QWidget& window, const QScreen& screen) {
        return window.size() * screen.devicePixelRatio();
    };
    EXPECT_EQ(form.screen(), screens[1]);
    expectCentredOn(waitForSize(form, deviceSize(form, *screens[1])), *screens[1]);

    // Moved by the X server, from outside the program, to the first monitor and back.
    for (QScreen* screen : {screens[0], screens[1]}) {
        SCOPED_TRACE(screen->name().toStdString());
        const QPoint to = deviceGeometry(*screen).topLeft() + QPoint(200, 100);
        xdotool({QStringLiteral("windowmove"), QString::number(form.winId()),
                 QString::number(to.x()), QString::number(to.y())});
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.screen() == screen; }));
        EXPECT_EQ(waitForSize(form, deviceSize(form, *screen)).size(), deviceSize(form, *screen));
        EXPECT_EQ(form.size(), size) << "the same size in pixels of the design";
    }

    // The About window opens on the lookup window's monitor, centred there.
    const QPoint onFirst = deviceGeometry(*screens[0]).topLeft() + QPoint(200, 100);
    xdotool({QStringLiteral("windowmove"), QString::number(form.winId()),
             QString::number(onFirst.x()), QString::number(onFirst.y())});
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.screen() == screens[0]; }));
    AboutWindow& about = form.aboutWindow();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.screen(), screens[0]);
    expectCentredOn(waitForSize(about, deviceSize(about, *screens[0])), *screens[0]);
}

} // namespace
} // namespace skyvarna
