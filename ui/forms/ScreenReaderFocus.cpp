// The focus change told to a screen reader after the events that are waiting.
#include "ui/forms/ScreenReaderFocus.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

namespace skyvarna {

namespace {

void presentAfterwards(QWidget& control, bool afresh)
{
    QMetaObject::invokeMethod(
        &control,
        [&control, afresh] {
            if (!QAccessible::isActive())
                return;
            // Qt makes the control a new accessible object, with a new identity, the
            // next time it is asked for one.
            if (afresh) {
                if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&control))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
            }
            QAccessibleEvent event(&control, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace

void presentFocusAfterwards(QWidget& control)
{
    presentAfterwards(control, false);
}

void presentAfreshAfterwards(QWidget& control)
{
    presentAfterwards(control, true);
}

} // namespace skyvarna
