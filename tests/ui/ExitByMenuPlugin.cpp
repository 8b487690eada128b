// A Qt input plugin that the program-exit test loads into the real program: once the
// lookup window is on the screen and active, it chooses "Exit" from the keyboard as a
// user would (Alt+I, then X), and says so on standard output.
#include <QApplication>
#include <QGenericPlugin>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

/// Waits for the lookup window to show, then chooses "Exit".
class ExitByMenu : public QObject
{
public:
    ExitByMenu() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow() &&
            window->objectName() == QStringLiteral("lookupWindow")) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, window, [window] { chooseExit(*window); });
        }
        return false;
    }

private:
    static void chooseExit(QWidget& window)
    {
        // Generous limits: a sanitizer build on a busy machine starts slowly.
        constexpr int limit = 30'000;
        if (!QTest::qWaitForWindowExposed(&window, limit) ||
            !QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, limit)) {
            std::puts("the lookup window never became active");
            std::fflush(stdout);
            return;
        }
        std::puts("choosing Exit");
        std::fflush(stdout);
        QTest::keyClick(window.windowHandle(), Qt::Key_I, Qt::AltModifier);
        QTest::keyClick(window.windowHandle(), Qt::Key_X);
    }
};

class ExitByMenuPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ExitByMenuPlugin.json")

public:
    QObject* create(const QString& /*name*/, const QString& /*parameters*/) override
    {
        return new ExitByMenu;
    }
};

} // namespace

#include "ExitByMenuPlugin.moc"
