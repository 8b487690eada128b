// Wheel events into arrow keys.
#include "ui/input/WheelToArrowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace skyvarna {

namespace {

/// The control that takes the key press: the one with the focus; while no window of the
/// program is active, the one that has the focus in the window under the pointer, where
/// it goes on when that window comes to the front.
QWidget* keyTarget(QObject* watched, const QWheelEvent& wheel)
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    QWidget* under = qobject_cast<QWidget*>(watched);
    if (!under)
        under = QApplication::widgetAt(wheel.globalPosition().toPoint());
    return under ? under->window()->focusWidget() : nullptr;
}

} // namespace

void WheelToArrowKeys::passOnSideways(QObject* receiver, const QWheelEvent& wheel)
{
    QWheelEvent sideways(wheel.position(), wheel.globalPosition(), wheel.pixelDelta().transposed(),
                         wheel.angleDelta().transposed(), wheel.buttons(), wheel.modifiers(),
                         wheel.phase(), wheel.inverted(), wheel.source());
    sideways.setTimestamp(wheel.timestamp());
    passingOn_ = &sideways;
    QCoreApplication::sendEvent(receiver, &sideways);
    passingOn_ = nullptr;
}

bool WheelToArrowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || event == passingOn_)
        return QObject::eventFilter(watched, event);
    const auto& wheel = *static_cast<QWheelEvent*>(event);
    // With Alt held the window systems hand the wheel's axes over swapped (their way of
    // scrolling sideways with a plain wheel): a turn arrives as sideways, a sideways
    // tilt as a turn.
    const bool swapped = wheel.modifiers() & Qt::AltModifier;
    const int rotation = swapped ? wheel.angleDelta().x() : wheel.angleDelta().y();
    if (rotation == 0) {
        // A sideways event passes unchanged, and so does a touchpad's mark of where a
        // scroll begins or ends, which is no turn.
        if (!swapped || wheel.angleDelta().y() == 0)
            return false;
        // A sideways tilt with Alt held goes on as the sideways event it is, not as the
        // turn that would scroll the list without moving its row.
        passOnSideways(watched, wheel);
        return true;
    }
    // An open menu runs as a loop of its own in the desktop's eyes; the wheel is its own.
    if (QApplication::activePopupWidget())
        return false;
    if (QWidget* target = keyTarget(watched, wheel)) {
        QKeyEvent key(QEvent::KeyPress, rotation > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        key.setTimestamp(wheel.timestamp());
        QCoreApplication::sendEvent(target, &key);
    }
    return true;
}

} // namespace skyvarna
