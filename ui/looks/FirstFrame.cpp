// A watch on the window's expose events, which sees the first before the window handles
// it and queues the call, so that it comes after the window has painted.
#include "ui/looks/FirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace skyvarna {

namespace {

class ExposeWatch : public QObject
{
public:
    ExposeWatch(QWindow& window, std::function<void()> then)
        : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            QMetaObject::invokeMethod(window, then_, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    const std::function<void()> then_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then)
{
    window.winId();
    QWindow& handle = *window.windowHandle();
    if (handle.isExposed())
        QMetaObject::invokeMethod(&handle, std::move(then), Qt::QueuedConnection);
    else
        new ExposeWatch(handle, std::move(then));
}

} // namespace skyvarna
