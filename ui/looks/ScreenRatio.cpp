// One follower a window: it learns of the window's screen from the window itself.
#include "ui/looks/ScreenRatio.h"

#include "ui/looks/WindowHandle.h"

#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace skyvarna {

namespace {

/// Runs the updates of a window's controls when the window is first shown, which puts
/// it on its screen, and whenever it moves to another screen, as the window's handle
/// tells.
class ScreenRatioFollower : public QObject
{
    Q_OBJECT

public:
    /// The follower of `window`, made on first use; the window owns it.
    static ScreenRatioFollower& of(QWidget& window)
    {
        auto* follower =
            window.findChild<ScreenRatioFollower*>(QString(), Qt::FindDirectChildrenOnly);
        return follower ? *follower : *new ScreenRatioFollower(window);
    }

    void add(QWidget& widget, std::function<void()> update)
    {
        update();
        updates_.push_back({&widget, std::move(update)});
    }

private:
    explicit ScreenRatioFollower(QWidget& window) : QObject(&window)
    {
        withWindowHandle(window, [this](QWindow& handle) {
            connect(&handle, &QWindow::screenChanged, this, &ScreenRatioFollower::updateAll);
            updateAll(); // the first showing has put the window on its screen
        });
    }

    void updateAll()
    {
        for (const Update& update : updates_)
            if (update.widget)
                update.run();
    }

    struct Update
    {
        QPointer<QWidget> widget;
        std::function<void()> run;
    };

    std::vector<Update> updates_;
};

} // namespace

void followScreenRatio(QWidget& widget, std::function<void()> update)
{
    ScreenRatioFollower::of(*widget.window()).add(widget, std::move(update));
}

} // namespace skyvarna

#include "ScreenRatio.moc"
