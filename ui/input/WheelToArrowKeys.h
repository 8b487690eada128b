// The application-wide filter that makes each turn of the mouse wheel one press of Up
// or Down at the focused control, so that the wheel steps the result list row by row
// instead of scrolling it.
#pragma once

#include <QObject>

class QWheelEvent;

namespace skyvarna {

class WheelToArrowKeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    /// A vertical wheel event becomes one plain Up (turned away from the user) or Down
    /// key press sent to the focus widget, and goes no further; so does a turn with Alt
    /// held, which arrives as a sideways one. Sideways wheel events (with Alt held they
    /// arrive as turns), those that carry no rotation at all and those while a menu is
    /// open pass unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Sends `receiver` the sideways tilt that `wheel` (with Alt held) stands for.
    void passOnSideways(QObject* receiver, const QWheelEvent& wheel);

    /// The sideways event being passed on, which the filter lets through.
    const QEvent* passingOn_ = nullptr;
};

} // namespace skyvarna
