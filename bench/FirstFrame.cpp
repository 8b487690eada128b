// The expose watch of the start-up twins.
#include "bench/FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace skyvarna::bench {

namespace {

// Sees the expose before the window handles it; the end is queued, so it comes after
// the window has painted.
class ExposeWatch : public QObject
{
public:
    ExposeWatch(FirstFrameEnd end, QObject* parent) : QObject(parent), end_(end) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            if (end_ == FirstFrameEnd::Quit)
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                          Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const FirstFrameEnd end_;
};

} // namespace

FirstFrameEnd firstFrameEnd(const char* argument)
{
    return argument && std::strcmp(argument, "exit") == 0 ? FirstFrameEnd::Exit
                                                          : FirstFrameEnd::Quit;
}

void showUntilFirstFrame(QWidget& window, FirstFrameEnd end)
{
    window.winId(); // creates the native window, so that the watch is in place in time
    window.windowHandle()->installEventFilter(new ExposeWatch(end, &window));
    window.show();
}

} // namespace skyvarna::bench
