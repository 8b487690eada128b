// The focus change told to a screen reader after the events that are waiting.
#include "ui/forms/ScreenReaderFocus.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

namespace skyvarna {

void presentFocusAfterwards(QWidget& control)
{
    QMetaObject::invokeMethod(
        &control,
        [&control] {
            if (!QAccessible::isActive())
                return;
            QAccessibleEvent event(&control, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

} // namespace skyvarna
