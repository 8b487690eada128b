// Selecting on focus, the caret keys, and the second strike.
#include "ui/controls/EditBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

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

void EditBox::setSecondStrike(qreal offset)
{
    if (palette().color(QPalette::Base) != Qt::transparent) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        setPalette(palette);
    }
    if (offset == secondStrike_)
        return;
    secondStrike_ = offset;
    update();
}

void EditBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (secondStrike_ == 0 || inSecondStrike_)
        return;
    // The same painting once more, moved: text, selection and caret alike.
    QPainter painter(this);
    painter.translate(secondStrike_, 0);
    inSecondStrike_ = true;
    // The painting inside this one is the box's own doing: Qt would warn of a repaint
    // from inside a paint event, as it draws the box while this flag is set.
    setAttribute(Qt::WA_WState_InPaintEvent, false);
    render(&painter, QPoint(), event->region(), RenderFlags());
    setAttribute(Qt::WA_WState_InPaintEvent, true);
    inSecondStrike_ = false;
}

void EditBox::hideSelectionWhileInactive()
{
    selectionHiddenWhileInactive_ = true;
    QPalette colours = palette();
    const auto hide = [&](QPalette::ColorRole role, QPalette::ColorRole shownAs) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Inactive, shownAs));
    };
    hide(QPalette::Highlight, QPalette::Base);
    hide(QPalette::HighlightedText, QPalette::Text);
    if (colours != palette() || colours.resolveMask() != palette().resolveMask())
        setPalette(colours);
}

void EditBox::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // The box's colours come from the palette in force: a new one brings them anew.
    if (event->type() == QEvent::PaletteChange && selectionHiddenWhileInactive_)
        hideSelectionWhileInactive();
}

} // namespace skyvarna
