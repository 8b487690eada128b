// Waiting for the first showing, then letting go of the window's events.
#include "ui/looks/WindowHandle.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace skyvarna {

namespace {

class FirstShowing : public QObject
{
public:
    FirstShowing(QWidget& window, std::function<void(QWindow&)> ready)
        : QObject(&window), ready_(std::move(ready))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window->windowHandle() != nullptr) {
            window->removeEventFilter(this);
            deleteLater();
            ready_(*window->windowHandle());
        }
        return false;
    }

private:
    const std::function<void(QWindow&)> ready_;
};

} // namespace

void withWindowHandle(QWidget& window, std::function<void(QWindow&)> ready)
{
    if (window.isVisible() && window.windowHandle() != nullptr)
        ready(*window.windowHandle());
    else
        new FirstShowing(window, std::move(ready));
}

} // namespace skyvarna
