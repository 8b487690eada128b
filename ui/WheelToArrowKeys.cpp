// Wheel events into arrow keys.
#include "WheelToArrowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QWidget>

namespace skyvarna {

bool WheelToArrowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    const auto* wheel = static_cast<QWheelEvent*>(event);
    // With Alt held Qt hands a turn of the wheel over as a sideways one, its way of
    // scrolling sideways with a plain wheel; it is still a turn.
    const QPoint angle = wheel->angleDelta();
    const bool altTurn = (wheel->modifiers() & Qt::AltModifier) && angle.y() == 0;
    const int rotation = altTurn ? angle.x() : angle.y();
    // Touchpads send wheel events without rotation to mark where a scroll begins and
    // ends; they are no turn of the wheel.
    if (rotation == 0)
        return false;
    // An open menu runs as a loop of its own in the desktop's eyes; the wheel is its own.
    if (QApplication::activePopupWidget())
        return false;
    if (QWidget* focus = QApplication::focusWidget()) {
        QKeyEvent key(QEvent::KeyPress, rotation > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        key.setTimestamp(wheel->timestamp());
        QCoreApplication::sendEvent(focus, &key);
    }
    return true;
}

} // namespace skyvarna
