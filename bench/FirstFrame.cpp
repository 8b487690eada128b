// The expose watch of the start-up twins.
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace skyvarna::bench {

namespace {

// Sees the expose before the window handles it; the quit is queued, so it runs after
// the window has painted.
class ExposeWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void showUntilFirstFrame(QWidget& window)
{
    window.winId(); // creates the native window, so that the watch is in place in time
    window.windowHandle()->installEventFilter(new ExposeWatch(&window));
    window.show();
}

} // namespace skyvarna::bench
