// Selection, scrolling, navigation keys, mouse and type-ahead of the result list.
#include "ui/controls/ResultListView.h"

#include "core/Windows1251.h"
#include "ui/controls/RowDelegate.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

namespace skyvarna {

ResultListView::ResultListView(QWidget* parent)
    : QListView(parent), delegate_(new RowDelegate(kRowHeight, this))
{
    setModel(&model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setUniformItemSizes(true);
    // The list scrolls only as the lookup logic and the user's moves say, never on its own.
    setAutoScroll(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll bar paints every one of its pixels, so that moving it repaints neither
    // the list's frame nor the window's background beneath it.
    verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
    setTextElideMode(Qt::ElideNone);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // A list box keeps its selection in the highlight while the focus is elsewhere, in
    // the search box above all; the item views draw a list without the focus in the
    // inactive colours, which on Windows are the window's grey.
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
}

int ResultListView::visibleRows() const
{
    return std::max(1, (height() - 2 * frameWidth()) / kRowHeight);
}

int ResultListView::lastTopRow() const
{
    return std::max(0, rowCount() - visibleRows());
}

void ResultListView::selectRow(int index)
{
    if (index == selected_)
        return;
    if (index < 0 || index >= rowCount()) {
        selected_ = -1;
        selectionModel()->clear();
        return;
    }
    selected_ = index;
    selectionModel()->setCurrentIndex(model_.index(index), QItemSelectionModel::ClearAndSelect);
    const int top = topRow();
    if (index < top)
        setTopRow(index);
    else if (index >= top + visibleRows())
        setTopRow(index - visibleRows() + 1);
}

int ResultListView::topRow() const
{
    return verticalScrollBar()->value();
}

void ResultListView::setTopRow(int index)
{
    verticalScrollBar()->setValue(std::clamp(index, 0, lastTopRow()));
}

void ResultListView::replaceRows(const Table& table)
{
    model_.setTable(table);
    delegate_->forgetRows();
    selected_ = -1;
    selectionModel()->clear();
    updateGeometries();
    verticalScrollBar()->setValue(0);
}

void ResultListView::updateGeometries()
{
    QListView::updateGeometries();
    // One scroll step a row, as far as the last row standing at the bottom; also while
    // the list is hidden and has not laid out its rows yet.
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, lastTopRow());
    bar->setSingleStep(1);
    bar->setPageStep(visibleRows());
}

void ResultListView::chooseRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    selectRow(index);
    emit selectedByUser();
}

std::optional<int> ResultListView::navigationTarget(int key) const
{
    const int current = selected_;
    const int top = topRow();
    // A page move keeps the row it starts from in view.
    const int page = visibleRows() - 1;
    int target = current;
    switch (key) {
    case Qt::Key_Up:
        target = current - 1;
        break;
    case Qt::Key_Down:
        target = current + 1;
        break;
    case Qt::Key_PageUp:
        target = current > top ? top : current - page;
        break;
    case Qt::Key_PageDown:
        target = current < top + page ? top + page : current + page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = rowCount() - 1;
        break;
    default:
        return std::nullopt;
    }
    return std::clamp(target, 0, std::max(0, rowCount() - 1));
}

void ResultListView::keyPressEvent(QKeyEvent* event)
{
    lastKeyAt_ = TypeAhead::Time(static_cast<TypeAhead::Time::rep>(event->timestamp()));
    if (const std::optional<int> target = navigationTarget(event->key())) {
        // A key that cannot move the row, Up on the first one, selects nothing.
        if (*target != selected_)
            chooseRow(*target);
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        typeByte(TypeAhead::kBackspace, lastKeyAt_);
        return;
    }
    // Alt with a letter is a menu's hot key, not typing; Delete types no character,
    // although the X keyboard gives it the text of DEL.
    if ((event->modifiers() & Qt::AltModifier) || event->key() == Qt::Key_Delete ||
        event->text().isEmpty()) {
        event->ignore();
        return;
    }
    typeText(event->text(), lastKeyAt_);
}

void ResultListView::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    // Qt tells a reader that the list has the focus after this handler, and the reader
    // then says the list alone: the row follows once Qt is done with the focus change.
    QMetaObject::invokeMethod(this, &ResultListView::presentCurrentRow, Qt::QueuedConnection);
}

void ResultListView::presentCurrentRow()
{
    if (!hasFocus() || selected_ < 0 || !QAccessible::isActive())
        return;
    // Qt tells a reader of the current row also while the search box has the focus, as
    // the answer to each letter; a reader does not repeat a row it is on already. Its
    // rows told afresh, the reader reads the row as one it comes to.
    QAccessibleTableModelChangeEvent rowsAfresh(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&rowsAfresh);
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(selected_);
    QAccessible::updateAccessibility(&event);
}

void ResultListView::inputMethodEvent(QInputMethodEvent* event)
{
    typeText(event->commitString(), lastKeyAt_);
    event->accept();
}

void ResultListView::typeText(const QString& text, TypeAhead::Time at)
{
    for (const char byte : toWindows1251(text.toStdU16String()))
        typeByte(byte, at);
}

void ResultListView::typeByte(char byte, TypeAhead::Time at)
{
    chooseRow(typeAhead_.type(byte, at, *this));
}

int ResultListView::rowAt(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    return index.isValid() ? index.row() : -1;
}

void ResultListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        chooseRow(rowAt(event->position().toPoint()));
}

void ResultListView::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held makes each row passed over current.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int row = rowAt(event->position().toPoint());
    if (row != selected_)
        chooseRow(row);
}

void ResultListView::mouseReleaseEvent(QMouseEvent* /*event*/)
{
}

void ResultListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    chooseRow(rowAt(event->position().toPoint()));
    emit doubleClickedByUser();
}

} // namespace skyvarna
