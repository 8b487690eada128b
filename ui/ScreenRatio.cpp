// A control learns of another screen from its own events.
#include "ui/ScreenRatio.h"

#include <QEvent>
#include <QWidget>

namespace skyvarna {

namespace {

class ScreenRatioFollower : public QObject
{
public:
    ScreenRatioFollower(QWidget& widget, std::function<void()> update)
        : QObject(&widget), update_(std::move(update))
    {
        widget.installEventFilter(this);
        update_();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt tells every control of a window that moves to another screen, and the
        // first showing puts the window on its screen.
        if (event->type() == QEvent::Show || event->type() == QEvent::ScreenChangeInternal)
            update_();
        return false;
    }

private:
    const std::function<void()> update_;
};

} // namespace

void followScreenRatio(QWidget& widget, std::function<void()> update)
{
    new ScreenRatioFollower(widget, std::move(update));
}

} // namespace skyvarna
