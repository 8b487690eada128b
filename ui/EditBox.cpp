// Selecting on focus, and the caret keys.
#include "ui/EditBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace skyvarna {

void EditBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A click places the caret; a window coming back to the front or a closed menu
    // returns the focus as it was.
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        selectAll();
    }
}

void EditBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent caretKey(event->type(), event->key() == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right,
                       event->modifiers());
    QLineEdit::keyPressEvent(&caretKey);
    event->setAccepted(caretKey.isAccepted());
}

} // namespace skyvarna
