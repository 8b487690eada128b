// One follower a window: it learns of the window's screen from the window itself.
#include "ui/ScreenRatio.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace skyvarna {

namespace {

/// Runs the updates of a window's controls when the window is first shown, which puts
/// it on its screen, and whenever it moves to another screen. It looks at the window's
/// events only until that first showing, when the window's handle is there to tell of
/// every later move.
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

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            followScreen();
            updateAll();
        }
        return false;
    }

private:
    explicit ScreenRatioFollower(QWidget& window) : QObject(&window), window_(window)
    {
        if (window.isVisible())
            followScreen();
        else
            window.installEventFilter(this);
    }

    void followScreen()
    {
        connect(window_.windowHandle(), &QWindow::screenChanged, this,
                &ScreenRatioFollower::updateAll);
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

    QWidget& window_;
    std::vector<Update> updates_;
};

} // namespace

void followScreenRatio(QWidget& widget, std::function<void()> update)
{
    ScreenRatioFollower::of(*widget.window()).add(widget, std::move(update));
}

} // namespace skyvarna

#include "ScreenRatio.moc"
