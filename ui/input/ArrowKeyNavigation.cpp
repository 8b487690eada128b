// The arrow keys' focus moves.
#include "ui/input/ArrowKeyNavigation.h"

#include <QKeyEvent>

namespace skyvarna {

ArrowKeyNavigation::ArrowKeyNavigation(QList<QWidget*> order, QObject* parent) : QObject(parent)
{
    for (QWidget* widget : order)
        order_.append(widget);
}

void ArrowKeyNavigation::watch(QWidget& widget)
{
    widget.installEventFilter(this);
}

bool ArrowKeyNavigation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto& widget = *static_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveFocus(widget, true, false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveFocus(widget, false, false);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Qt's own Tab order knows only tab stops.
        if (widget.focusPolicy() & Qt::TabFocus)
            return false;
        moveFocus(widget, key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier),
                  true);
        return true;
    default:
        return false;
    }
}

void ArrowKeyNavigation::moveFocus(QWidget& from, bool forward, bool tabStopsOnly)
{
    const auto count = order_.size();
    const auto start = order_.indexOf(&from);
    if (start < 0)
        return;
    for (qsizetype step = 1; step < count; ++step) {
        const qsizetype at = (start + (forward ? step : count - step)) % count;
        QWidget* next = order_[at];
        if (next && next->isVisible() && next->isEnabled() &&
            (!tabStopsOnly || (next->focusPolicy() & Qt::TabFocus))) {
            // Arriving by the keyboard: a text box selects its text as under Tab.
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace skyvarna
